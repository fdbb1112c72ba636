#pragma once

#include <string>
#include <vector>

#include "app/commands/AbstractLoadStepCommand.hpp"

namespace vesk::app {

// Step "load_language": loads the current language's folder and the acknowledgements file.
// Fails only when there is no asset manager; a file that cannot be read is left to "parse_language".
class LoadLanguageCommand : public AbstractLoadStepCommand {
public:
    explicit LoadLanguageCommand(std::string id) : AbstractLoadStepCommand(std::move(id)) {}

    // The folder of a language's files.
    static std::string languageFolder(const std::string& code) { return "content/language/" + code; }
    // The acknowledgements file, the same for every language.
    static inline const std::string ACKNOWLEDGEMENTS_PATH = "content/language/acknowledgements.xml";

protected:
    // The language's folder, then the acknowledgements.
    std::vector<std::string> pathsFor(const std::string& code) const override {
        return {languageFolder(code), ACKNOWLEDGEMENTS_PATH};
    }
    // The language's folder.
    std::string describe(const std::string& code) const override { return languageFolder(code); }
};

}  // namespace vesk::app
