/*
 * Builds the chat panel and keeps its list on the current message list. A message list given early
 * is only stored, and addContent shows it once the list view exists; a later one is shown at once.
 * Typing switches the send button, and onSend passes the text out as an event and then clears the
 * input.
 */
#include "screens/game/components/InboxTabPanel.hpp"

#include <algorithm>

#include "app/controller/LanguageController.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/ui/UIEventType.hpp"
#include "screens/game/components/ListInboxRenderer.hpp"
#include "screens/game/components/PanelList.hpp"
#include "screens/game/components/TabMenuPanelEvent.hpp"

namespace vesk::screens::game {

InboxTabPanel::InboxTabPanel() { addStyleName(app::VeskThemeBase::TAB_PANEL_INBOX); }

void InboxTabPanel::addContent() {
    const auto language =
        foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);

    // The button is built and validated first because its measured size decides the size of the
    // input and of the list.
    sendButton_ = std::make_shared<platform::Button>();
    sendButton_->setLabel(language ? language->getTextById("ok_txt", "general") : std::string());
    sendButton_->setIsEnabled(false);
    addChild(sendButton_);
    sendButton_->validate();
    sendButton_->addEventListener(platform::Event::TRIGGERED, this, &InboxTabPanel::onSend);

    input_ = std::make_shared<platform::TextInput>();
    // Content 300 wide with a button of 60 leaves 300 - 60 - 5 = 235 for the input; max keeps a
    // narrow panel from giving a negative width.
    input_->setSize(std::max(0.0, contentWidth_ - sendButton_->actualWidth() - BUTTON_GAP), sendButton_->actualHeight());
    addChild(input_);
    input_->addEventListener(platform::Event::CHANGE, this, &InboxTabPanel::onInputChange);
    input_->addEventListener(platform::UIEventType::FOCUS_OUT, this, &InboxTabPanel::onInputChange);

    // The list takes what the bottom row leaves: content 400 high with a button of 30 gives 365,
    // and the input then starts 370 below contentY_.
    list_ = PanelList::make<ListInboxRenderer>(contentWidth_,
                                               std::max(0.0, contentHeight_ - ROW_GAP - sendButton_->actualHeight()));
    list_->setPosition(contentX_, contentY_);
    addChild(list_);
    showMsgList();

    input_->setPosition(contentX_, list_->y() + list_->explicitHeight().value_or(0.0) + ROW_GAP);
    sendButton_->setPosition(input_->x() + input_->explicitWidth().value_or(0.0) + BUTTON_GAP, input_->y());
    finalizeTab();
}

void InboxTabPanel::setMsgList(std::shared_ptr<MessageList> list) {
    msgList_ = std::move(list);
    if (list_) showMsgList();
}

void InboxTabPanel::showMsgList() {
    // The former collection is detached before a new one follows the message list, so changes no
    // longer reach it.
    if (shown_) shown_->detach();
    shown_ = msgList_ ? ArrayListCollection<vesk::game::ChatEntryPtr>::follow(msgList_) : nullptr;
    list_->setDataProvider(shown_);
}

void InboxTabPanel::scrollToEnd() {
    if (!list_) return;
    // Rows added since the last layout have to be laid out before the list can scroll to them. The
    // index counts from 0, so 12 lines scroll to 11, and an empty list does not scroll.
    list_->validate();
    const auto n = shown_ ? shown_->length() : 0;
    if (n > 0) list_->scrollToDisplayIndex(n - 1);
}

void InboxTabPanel::onInputChange(platform::Event&) {
    if (!sendButton_ || !input_) return;
    sendButton_->setIsEnabled(!input_->text().empty());
}

void InboxTabPanel::onSend(platform::Event&) {
    if (!sendButton_ || !input_ || !sendButton_->isEnabled()) return;
    // Disabled before the event goes out, so a second trigger during the dispatch stops at the
    // check above.
    sendButton_->setIsEnabled(false);
    sendButton_->validate();
    // A copy, so the listeners' text does not depend on what happens to the input.
    const std::string text = input_->text();
    dispatchEventWith(TabMenuPanelEvent::INBOX_PANEL_SEND, false, text);
    // Checked again because a listener may dispose the panel during the dispatch, which resets
    // input_.
    if (input_) input_->setText("");
}

void InboxTabPanel::dispose() {
    // The message list is shared and can outlive the panel, so the collection stops following it
    // first.
    if (shown_) shown_->detach();
    shown_.reset();
    TabPanel::dispose();
    list_.reset();
    input_.reset();
    sendButton_.reset();
    msgList_.reset();
}

}  // namespace vesk::screens::game
