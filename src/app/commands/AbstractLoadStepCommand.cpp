/*
 * Runs one loading step: queues the paths that pathsFor gives for the current language, then
 * completes when the asset manager reports a full load. Without an asset manager the step fails at
 * once.
 */
#include "app/commands/AbstractLoadStepCommand.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void AbstractLoadStepCommand::execute() {
    clearFailure();
    auto& injector = foundation::Injector::getInstance();
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    appConfigController_ = injector.injectById<AppConfigController>(AppConfigController::ID);
    const std::string code = appConfigController_ ? appConfigController_->currentLanguage() : std::string();
    const auto assets = assetsController_ ? assetsController_->assets() : nullptr;
    if (!assets) {
        warn("no asset manager to load " + describe(code) + " from");
        fail(BootFailure::STEP_FAILED);
        return;
    }
    for (const auto& path : pathsFor(code)) assets->enqueue(path);
    // Numbers this run: if execute() is called again while run 1 loads, run_ becomes 2 and run 1's
    // late progress is ignored.
    const unsigned run = ++run_;
    // Held weakly, so the pending load does not keep the command alive.
    auto weak = weakAs<AbstractLoadStepCommand>();
    assets->loadQueue([weak, run](double ratio) {
        auto self = weak.lock();
        if (!self || self->run_ != run || !self->running() || ratio < 1.0) return;
        self->complete();
    });
}

void AbstractLoadStepCommand::destroy() {
    AbstractStepCommand::destroy();
    assetsController_.reset();
    appConfigController_.reset();
}

}  // namespace vesk::app
