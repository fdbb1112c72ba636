/*
 * Queues the current language's folder together with the acknowledgements, loads both in one queue
 * and completes when the reported progress reaches 1.0. ParseLanguageCommand later takes the
 * documents from the asset manager by name.
 */
#include "app/commands/LoadLanguageCommand.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void LoadLanguageCommand::execute() {
    clearFailure();
    auto& injector = foundation::Injector::getInstance();
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    appConfigController_ = injector.injectById<AppConfigController>(AppConfigController::ID);
    const auto assets = assetsController_ ? assetsController_->assets() : nullptr;
    if (!assets) {
        warn("no asset manager to load " + languageFolder(appConfigController_ ? appConfigController_->currentLanguage() : "") + " from");
        fail(BootFailure::STEP_FAILED);
        return;
    }
    // SelectLanguageCommand must have set the code before: an empty one would queue the folder
    // content/language/ itself.
    const std::string code = appConfigController_ ? appConfigController_->currentLanguage() : std::string();
    assets->enqueue(languageFolder(code));
    assets->enqueue(ACKNOWLEDGEMENTS_PATH);
    const unsigned run = ++run_;
    // The callback holds the step weakly, so a load that ends after the step is gone does nothing.
    auto weak = weakAs<LoadLanguageCommand>();
    assets->loadQueue([weak, run](double ratio) {
        auto self = weak.lock();
        if (!self || self->run_ != run || !self->running() || ratio < 1.0) return;
        self->complete();
    });
}

void LoadLanguageCommand::destroy() {
    AbstractStepCommand::destroy();
    assetsController_.reset();
    appConfigController_.reset();
}

}  // namespace vesk::app
