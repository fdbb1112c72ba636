#pragma once

#include <memory>
#include <string>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"

namespace vesk::app {

// Step "clean_assets": empties the language and style services before a reload fills them again. Never fails.
class CleanAssetsForReload : public AbstractStepCommand {
public:
    explicit CleanAssetsForReload(std::string id) : AbstractStepCommand(std::move(id)) {}

    // Drops the services.
    void destroy() override;

protected:
    void execute() override;

private:
    std::shared_ptr<LanguageController> languageController_;  // the texts to empty
    std::shared_ptr<StyleController> styleController_;  // the styles to empty
};

}  // namespace vesk::app
