#pragma once

#include <memory>
#include <string>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"

namespace vesk::app {

// Step "load_style": loads the style sheet of the current language. Fails only when there is no asset manager.
class LoadCssCommand : public AbstractStepCommand {
public:
    explicit LoadCssCommand(std::string id) : AbstractStepCommand(std::move(id)) {}

    // The sheet of the language: the Russian one for "ru", the common one for the others.
    static std::string stylePath(const std::string& code) {
        return code == "ru" ? "content/css/ru/style.css" : "content/css/style.css";
    }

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
