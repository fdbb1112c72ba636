/*
 * Queues the one style sheet of the current language and completes from the progress callback of
 * the asset manager, not from execute itself. Reading the sheet's content is left to
 * ParseStylesCommand; here only the end of the load counts.
 */
#include "app/commands/LoadCssCommand.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void LoadCssCommand::execute() {
    clearFailure();
    auto& injector = foundation::Injector::getInstance();
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    appConfigController_ = injector.injectById<AppConfigController>(AppConfigController::ID);
    const auto assets = assetsController_ ? assetsController_->assets() : nullptr;
    if (!assets) {
        warn("no asset manager to load the style sheet from");
        fail(BootFailure::STEP_FAILED);
        return;
    }
    // Without a config service the code is empty, which stylePath maps to the common sheet.
    assets->enqueue(stylePath(appConfigController_ ? appConfigController_->currentLanguage() : std::string()));
    const unsigned run = ++run_;
    auto weak = weakAs<LoadCssCommand>();
    assets->loadQueue([weak, run](double ratio) {
        auto self = weak.lock();
        // A ratio of 0.5 is mere progress; 1.0 completes the step if it still exists, is running
        // and is in the same run.
        if (!self || self->run_ != run || !self->running() || ratio < 1.0) return;
        self->complete();
    });
}

void LoadCssCommand::destroy() {
    AbstractStepCommand::destroy();
    assetsController_.reset();
    appConfigController_.reset();
}

}  // namespace vesk::app
