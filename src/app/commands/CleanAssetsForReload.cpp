/*
 * Empties the texts and styles in one go and completes inside execute, so the parse steps that
 * follow in the reload add to empty services; a service that injection does not supply is skipped.
 */
#include "app/commands/CleanAssetsForReload.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void CleanAssetsForReload::execute() {
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<LanguageController>(LanguageController::ID);
    styleController_ = injector.injectById<StyleController>(StyleController::ID);
    if (languageController_) languageController_->removeAllItems();
    if (styleController_) styleController_->removeAllItems();
    complete();
}

void CleanAssetsForReload::destroy() {
    AbstractStepCommand::destroy();
    languageController_.reset();
    styleController_.reset();
}

}  // namespace vesk::app
