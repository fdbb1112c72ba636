#include "app/commands/SelectLanguageCommand.hpp"

#include "app/domain/Languages.hpp"
#include "foundation/extensions/SettingsExtension.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

namespace {

// The stored code; a failing settings store counts as nothing stored.
std::string readStoredCode() {
    try {
        return foundation::SettingsExtension::instance()->getSettingsValueByID(SelectLanguageCommand::SETTINGS_KEY);
    } catch (...) {
        return {};
    }
}

// Stores the code; a failing settings store leaves the choice for this run only.
void storeCode(const std::string& code) {
    try {
        foundation::SettingsExtension::instance()->setSettingsValueByID(SelectLanguageCommand::SETTINGS_KEY, code);
    } catch (...) {
    }
}

}  // namespace

SelectLanguageCommand::Presenter& SelectLanguageCommand::presenter_() {
    static Presenter presenter;
    return presenter;
}

SelectLanguageCommand::SelectLanguageCommand(std::string id, std::shared_ptr<foundation::CommandDataVO> data)
    : AbstractStepCommand(std::move(id), std::move(data)) {}

void SelectLanguageCommand::execute() {
    appConfigController_ = foundation::Injector::getInstance().injectById<AppConfigController>(AppConfigController::ID);
    container_ = data() ? data()->getPropertyByID(CONTAINER) : std::any();

    const std::string stored = Languages::normalise(readStoredCode());
    if (!stored.empty()) {
        if (appConfigController_) appConfigController_->setCurrentLanguage(stored);
        complete();
        return;
    }
    if (!presenter_()) {
        // Without a view layer there is nobody to ask: run in the default language, store nothing.
        warn("no language stored and no language selection to show; using \"" + DEFAULT_LANGUAGE + "\"");
        if (appConfigController_) appConfigController_->setCurrentLanguage(DEFAULT_LANGUAGE);
        complete();
        return;
    }
    waiting_ = true;
    std::weak_ptr<SelectLanguageCommand> weak = weakAs<SelectLanguageCommand>();
    Remover remover = presenter_()(container_, [weak](const std::string& code) {
        if (auto self = weak.lock()) self->onLanguageSelected(code);
    });
    if (waiting_) {
        remover_ = std::move(remover);
    } else if (remover) {
        remover();  // the presenter confirmed at once
    }
}

void SelectLanguageCommand::onLanguageSelected(const std::string& code) {
    if (!waiting_ || !running()) return;
    auto keep = sharedSelf();  // completing may let the boot destroy this step
    waiting_ = false;
    std::string chosen = Languages::normalise(code);
    if (chosen.empty()) chosen = DEFAULT_LANGUAGE;
    storeCode(chosen);
    if (appConfigController_) appConfigController_->setCurrentLanguage(chosen);
    removeSelection();
    complete();
}

void SelectLanguageCommand::removeSelection() {
    Remover remover = std::move(remover_);
    remover_ = nullptr;
    if (remover) remover();
}

void SelectLanguageCommand::destroy() {
    auto keep = sharedSelf();
    waiting_ = false;
    removeSelection();
    AbstractStepCommand::destroy();
    appConfigController_.reset();
    container_.reset();
}

}  // namespace vesk::app
