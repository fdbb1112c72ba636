#pragma once

#include <string>
#include <vector>

#include "app/commands/AbstractLoadStepCommand.hpp"

namespace vesk::app {

// Step "load_style": loads the style sheet of the current language. Fails only when there is no asset manager.
class LoadCssCommand : public AbstractLoadStepCommand {
public:
    explicit LoadCssCommand(std::string id) : AbstractLoadStepCommand(std::move(id)) {}

    // The sheet of the language: the Russian one for "ru", the common one for the others.
    static std::string stylePath(const std::string& code) {
        return code == "ru" ? "content/css/ru/style.css" : "content/css/style.css";
    }

protected:
    // The language's sheet.
    std::vector<std::string> pathsFor(const std::string& code) const override { return {stylePath(code)}; }
    // "the style sheet".
    std::string describe(const std::string&) const override { return "the style sheet"; }
};

}  // namespace vesk::app
