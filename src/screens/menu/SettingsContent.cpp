/*
 * Builds the language form when it reaches the stage and carries a choice through to the reload
 * request. The picker's rows follow the order of the language list, so a row index and a language
 * index mean the same thing. A change updates the configuration, the settings store and the flag,
 * then takes the dialog off the screen, and dispatches the reload last. The services are optional
 * in most steps: without them the form still builds, with an empty label or no stored choice.
 */
#include "screens/menu/SettingsContent.hpp"

#include <cmath>
#include <exception>

#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/domain/Languages.hpp"
#include "app/domain/SystemEvent.hpp"
#include "app/view/AbstractPopup.hpp"
#include "app/theme/TextFormats.hpp"
#include "app/view/ShellPictures.hpp"
#include "foundation/extensions/SettingsExtension.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::screens::menu {

namespace {
const std::string SETTINGS_KEY = "languageCode";

// A code that is not in the language list, the empty one included, falls back to the LV flag, so
// the name belongs to a listed language.
std::string flagOf(const std::string& code) {
    return "flag_" + (app::Languages::hasLanguage(code) ? code : app::Languages::LV);
}
}  // namespace

SettingsContent::SettingsContent() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &SettingsContent::onAddedToStage);
}

void SettingsContent::onAddedToStage(platform::Event& event) {
    if (event.target() != this) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &SettingsContent::onAddedToStage);
    build();
}

// Runs once. ready() comes last because reportSize() reads the picker's final position and size.
void SettingsContent::build() {
    if (built_ || disposed()) return;
    built_ = true;
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    styleController_ = injector.injectById<app::StyleController>(app::StyleController::ID);
    assetsController_ = injector.injectById<app::AssetsController>(app::AssetsController::ID);
    appConfig_ = injector.injectById<app::AppConfigController>(app::AppConfigController::ID);

    items_ = std::make_shared<platform::ListCollection>();
    // Rows must stay in the order of LANGUAGES: the initial selection below is set by language
    // index.
    for (const auto& code : app::Languages::LANGUAGES) {
        auto flag = app::ShellPictures::find(assetsController_.get(), flagOf(code), "flag picture");
        items_->addItem(platform::DataRecord::make(
            {{"id", code}, {"text", app::Languages::getLanguageLabelByID(code)}, {"thumbnail", flag}}));
    }

    label_ = std::make_shared<platform::Label>();
    label_->setText(languageController_ ? languageController_->getTextById("language_text", "settings") : "");
    label_->setTextFormat(app::TextFormats::byStyleId(styleController_.get(), "labelRight"));
    addChild(label_);
    label_->validate();
    // The width is fixed at the measured one plus 1, so a label measured at 80 becomes 81. The
    // second validate() applies it before actualWidth() is used to place the picker.
    label_->setWidth(label_->actualWidth() + 1.0);
    label_->validate();

    picker_ = std::make_shared<platform::PickerList>();
    picker_->setDataProvider(items_);
    picker_->setLabelField("text");
    const std::string current = appConfig_ ? appConfig_->currentLanguage() : std::string();
    picker_->setSelectedIndex(app::Languages::getLanguageIndex(current));
    addChild(picker_);
    picker_->validate();
    showFlag(current);
    picker_->validate();
    // Attached only after the initial selection is set, so opening the dialog does not count as a
    // choice and start a reload.
    picker_->addEventListener(platform::Event::CHANGE, this, &SettingsContent::onPickerChange);

    picker_->setPosition(label_->actualWidth() + MARGIN_LEFT, 0.0);
    // Centres the label on the picker in whole points: a picker 40 high and a label 17 high give
    // 20 - 8.5 = 11.5, cut to 11.
    label_->setY(std::floor(picker_->actualHeight() / 2.0 - label_->actualHeight() / 2.0));
    ready();
}

void SettingsContent::reportSize() {
    // Before build() has made the picker, or after disposal, there is nothing to measure.
    if (!picker_) return;
    saveMeasurements(picker_->x() + picker_->actualWidth(), picker_->y() + picker_->actualHeight());
}

void SettingsContent::showFlag(const std::string& code) {
    if (!picker_ || !picker_->button()) return;
    auto flag = app::ShellPictures::find(assetsController_.get(), flagOf(code), "flag picture");
    // The old icon is fetched before it is replaced and disposed only afterwards, so the button
    // does not hold a disposed image. When no picture is found, the button is left without an
    // icon.
    auto previous = picker_->button()->defaultIcon();
    picker_->button()->setDefaultIcon(flag ? std::make_shared<platform::Image>(flag) : nullptr);
    if (previous) {
        previous->removeFromParent();
        previous->dispose();
    }
    // The icon widens the button: the picker measures itself again, so the form holds all of it.
    picker_->invalidate(platform::Control::INVALIDATION_FLAG_SIZE);
    picker_->validate();
}

void SettingsContent::onPickerChange(platform::Event&) {
    if (!picker_ || !items_) return;
    const int index = picker_->selectedIndex();
    // No selection gives a negative index, which the cast below would turn into a huge position.
    if (index < 0) return;
    auto record = items_->itemAs<std::shared_ptr<platform::DataRecord>>(static_cast<std::size_t>(index));
    if (!record) return;
    const std::string code = record->getAs<std::string>("id");
    if (appConfig_) appConfig_->setCurrentLanguage(code);
    try {
        // A store that throws must not stop the steps below; the configuration already has the new
        // language by now.
        if (auto store = foundation::SettingsExtension::instance()) store->setSettingsValueByID(SETTINGS_KEY, code);
    } catch (const std::exception&) {
        // Without a working store the language still changes for this run.
    }
    showFlag(code);

    // The dialog leaves the screen now; it is disposed once this handler (and the picker's dispatch) has
    // returned, so that the reload request still carries a live form.
    auto keep = std::static_pointer_cast<SettingsContent>(sharedSelf());
    if (auto popup = parentPopup.lock()) {
        platform::PopUpManager::instance().removePopUp(popup.get(), false);
        // The delayed call holds the dialog weakly, so it neither keeps it alive nor disposes it a
        // second time if the reload got there first.
        std::weak_ptr<app::AbstractPopup> weak = popup;
        platform::Clock::main().callLater(0.0, [weak] {
            if (auto p = weak.lock(); p && !p->disposed()) p->dispose();
        });
    }
    // The form is passed as a raw pointer; the local reference taken above keeps it alive until
    // the dispatch returns, even if a listener drops the dialog.
    centralDispatcher()->dispatch(app::SystemEvent::RELOAD_LANGUAGE, this);
}

void SettingsContent::dispose() {
    if (picker_) {
        // Listeners go first, so that nothing the picker sends while it is taken apart reaches
        // onPickerChange().
        picker_->removeEventListenersOf(this);
        picker_->removeFromParent();
        picker_->dispose();
        picker_.reset();
    }
    if (label_) {
        label_->removeFromParent();
        label_->dispose();
        label_.reset();
    }
    // The collection is emptied only after the picker has been disposed, so a live picker does not
    // see its rows vanish.
    if (items_) items_->removeAll();
    items_.reset();
    languageController_.reset();
    styleController_.reset();
    assetsController_.reset();
    appConfig_.reset();
    parentPopup.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::menu
