/*
 * Offers the language codes as list rows and reports the one confirmed. present() creates the
 * panel, subscribes the caller's callback and adds the panel to the container; reaching the stage
 * then runs build(). Selecting a row only stores its code, and the OK button sends the stored code
 * out as an event. The panel does not close itself: the function that present() returns takes it
 * away.
 */
#include "app/view/LanguageSelection.hpp"

#include <cmath>
#include <iostream>

#include "app/controller/AssetsController.hpp"
#include "app/domain/LanguageSelectionEvent.hpp"
#include "app/domain/Languages.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/ShellPictures.hpp"
#include "app/view/StageArea.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/ui/DataRecord.hpp"

namespace vesk::app {

namespace {

// The value must hold exactly one of these two pointer types: a shared pointer to a derived
// container does not match, because any_cast compares exact types. A mismatch or an expired weak
// pointer gives null instead of an exception.
std::shared_ptr<platform::DisplayObjectContainer> containerOf(const std::any& value) {
    if (const auto* weak = std::any_cast<std::weak_ptr<platform::DisplayObjectContainer>>(&value)) return weak->lock();
    if (const auto* strong = std::any_cast<std::shared_ptr<platform::DisplayObjectContainer>>(&value)) return *strong;
    return nullptr;
}

}  // namespace

LanguageSelection::LanguageSelection() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &LanguageSelection::onAddedToStage);
}

void LanguageSelection::onAddedToStage(platform::Event&) {
    // The listener serves one addition only; built_ guards build() a second time.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LanguageSelection::onAddedToStage);
    build();
}

void LanguageSelection::build() {
    if (built_ || disposed()) return;
    built_ = true;
    assetsController_ = foundation::Injector::getInstance().injectById<AssetsController>(AssetsController::ID);

    listData_ = std::make_shared<platform::ListCollection>();
    for (const auto& code : Languages::LANGUAGES) {
        // A code that Languages does not know borrows the flag of Languages::LV, while its row
        // keeps its own id.
        const std::string flag = "flag_" + (Languages::hasLanguage(code) ? code : Languages::LV);
        auto texture = ShellPictures::find(assetsController_.get(), flag, "flag picture");
        listData_->addItem(platform::DataRecord::make(
            {{"id", code}, {"text", Languages::getLanguageLabelByID(code)}, {"thumbnail", texture}}));
    }

    auto background =
        ShellPictures::findOr(assetsController_.get(), "alert_background", "picture", 60, 30, 0xff005c11);
    bg_ = std::make_shared<platform::Scale9Image>(background, platform::Rectangle(5, 5, 25, 10));
    bg_->setSize(BG_WIDTH, BG_HEIGHT);
    addChild(bg_);

    list_ = std::make_shared<platform::ListView>();
    list_->setStyleName(VeskThemeBase::LANGUAGE_LIST);
    list_->setSize(LIST_WIDTH, LIST_HEIGHT);
    // Centres the list: (300 - 250) / 2 gives a left edge of 25.
    list_->setPosition(std::floor((BG_WIDTH - LIST_WIDTH) / 2.0), 5.0);
    list_->setDataProvider(listData_);
    addChild(list_);
    list_->addEventListener(platform::Event::CHANGE, this, &LanguageSelection::onListChange);
    // The listener is already in place, so a change event raised by this first selection reaches
    // onListChange().
    list_->setSelectedIndex(DEFAULT_INDEX);

    confirm_ = std::make_shared<platform::Button>();
    confirm_->setStyleName(VeskThemeBase::LANGUAGE_SELECTION_CONFIRM_BUTTON);
    confirm_->setLabel("OK");
    addChild(confirm_);
    // The button is validated before its measured size is read, since its place depends on that
    // size. A button of 60 by 20 would land at 300 - 5 - 60 = 235 and 200 - 5 - 20 = 175.
    confirm_->validate();
    confirm_->setPosition(BG_WIDTH - 5.0 - confirm_->actualWidth(), BG_HEIGHT - 5.0 - confirm_->actualHeight());
    confirm_->addEventListener(platform::Event::TRIGGERED, this, &LanguageSelection::onConfirm);
}

void LanguageSelection::onListChange(platform::Event&) {
    if (!list_ || !listData_) return;
    const int index = list_->selectedIndex();
    if (index < 0) return;  // nothing selected: the previous choice holds
    auto record = listData_->itemAs<std::shared_ptr<platform::DataRecord>>(static_cast<std::size_t>(index));
    // A record without an "id" leaves the previous choice as it was.
    if (record) currentLanguage_ = record->getAs<std::string>("id", currentLanguage_);
}

void LanguageSelection::onConfirm(platform::Event&) {
    // A further press finds the button disabled and returns, so the choice is reported once.
    if (!confirm_ || !confirm_->isEnabled()) return;
    confirm_->setIsEnabled(false);
    if (list_) list_->setIsSelectable(false);
    // The listener removes and disposes this panel; nothing of it is touched after the dispatch.
    const std::string code = currentLanguage_;
    dispatchEventWith(LanguageSelectionEvent::SELECTED, false, code);
}

SelectLanguageCommand::Remover LanguageSelection::present(const std::any& container,
                                                          SelectLanguageCommand::Chosen chosen) {
    auto parent = containerOf(container);
    if (!parent) {
        std::cerr << "vesk: the language selection has no container to be shown in\n";
        return nullptr;
    }
    auto panel = std::make_shared<LanguageSelection>();
    // The listener captures the callback and not the panel, so the panel does not keep itself
    // alive through its own listener.
    panel->addEventListener(LanguageSelectionEvent::SELECTED, "chosen", [chosen](platform::Event& event) {
        if (chosen) chosen(event.dataAs<std::string>());
    });
    parent->addChild(panel);
    panel->validate();

    const platform::Rectangle area = StageArea::of(*panel);
    // Both halves are rounded down separately, which keeps the panel on whole points: on a width
    // of 667 the left edge is 333 - 150 = 183.
    panel->setPosition(std::floor(area.width / 2.0) - std::floor(BG_WIDTH / 2.0),
                       std::floor(area.height / 2.0) - std::floor(BG_HEIGHT / 2.0));

    // The remover holds the panel weakly, so calling it after the panel is gone does nothing.
    std::weak_ptr<LanguageSelection> weak = panel;
    return [weak] {
        if (auto shown = weak.lock()) {
            shown->removeFromParent();
            shown->dispose();
        }
    };
}

// The listeners go before their parts are disposed, so that tearing down the list or the button
// cannot call back into this panel. The records are emptied after the list that shows them is
// disposed.
void LanguageSelection::dispose() {
    if (list_) {
        list_->removeEventListenersOf(this);
        list_->dispose();
    }
    if (confirm_) {
        confirm_->removeEventListenersOf(this);
        confirm_->dispose();
    }
    if (listData_) listData_->removeAll();
    assetsController_.reset();
    platform::LayoutGroup::dispose();
}

}  // namespace vesk::app
