#pragma once

#include <memory>
#include <string>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"

namespace vesk::app {

// Step "load_language": loads the current language's folder and the acknowledgements file.
// Fails only when there is no asset manager; a file that cannot be read is left to "parse_language".
class LoadLanguageCommand : public AbstractStepCommand {
public:
    explicit LoadLanguageCommand(std::string id) : AbstractStepCommand(std::move(id)) {}

    // The folder of a language's files.
    static std::string languageFolder(const std::string& code) { return "content/language/" + code; }
    // The acknowledgements file, the same for every language.
    static inline const std::string ACKNOWLEDGEMENTS_PATH = "content/language/acknowledgements.xml";

    // Drops the services.
    void destroy() override;

protected:
    void execute() override;

private:
    std::shared_ptr<AssetsController> assetsController_;
    std::shared_ptr<AppConfigController> appConfigController_;
    unsigned run_ = 0;
};

}  // namespace vesk::app
