/*
 * Builds a column of tab buttons and their panels once, on the first arrival on the stage, and
 * keeps at most one panel open. Button presses and showPanelByID() both end in togglePanel(),
 * which tracks the open panel in currentPanel_. The panels live in a separate container, so the
 * menu places each one when it reports ready and disposes them itself. The chat list and the
 * blocked state may be set before the build and are applied during it; log messages, the game type
 * and the round count have no effect until the panels exist.
 */
#include "screens/game/components/TabMenu.hpp"

#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "screens/game/components/TabMenuEvent.hpp"
#include "screens/game/components/TabMenuPanelEvent.hpp"

namespace vesk::screens::game {

namespace {

const std::string kLogButton = "LOG_BUTTON";
const std::string kInboxButton = "INBOX_BUTTON";
const std::string kInfoButton = "INFO_BUTTON";

}  // namespace

TabMenu::TabMenu() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &TabMenu::onAddedToStage); }

void TabMenu::onAddedToStage(platform::Event&) {
    // Only the first arrival builds the menu; being taken off the stage and added again leaves the
    // parts as they are.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TabMenu::onAddedToStage);
    if (!built_ && !disposed()) build();
}

void TabMenu::build() {
    built_ = true;
    const double stageHeight = app::AppConstants::stageHeight();

    logButton_ = std::make_shared<platform::Button>();
    logButton_->setStyleName(app::VeskThemeBase::TAB_LOG_BUTTON);
    inboxButton_ = std::make_shared<InboxTabButton>();
    infoButton_ = std::make_shared<platform::Button>();
    infoButton_->setStyleName(app::VeskThemeBase::TAB_INFO_BUTTON);
    // Parallel to owned below: the same index must mean the same button in both, and the order is
    // the column's order from top to bottom.
    const std::pair<platform::Button*, const std::string*> buttons[] = {
        {logButton_.get(), &kLogButton}, {inboxButton_.get(), &kInboxButton}, {infoButton_.get(), &kInfoButton}};
    const std::shared_ptr<platform::Button> owned[] = {logButton_, inboxButton_, infoButton_};
    // The column starts 10 below the middle of the stage: a stage 600 high gives y 310.
    double y = std::floor(stageHeight / 2.0) + 10.0;
    for (std::size_t i = 0; i < 3; ++i) {
        auto& button = owned[i];
        button->setName(*buttons[i].second);
        // Applies a block that was set before the buttons existed.
        button->setIsEnabled(!blocked_);
        addChild(button);
        // The button must have its size before actualHeight() is read for the next position: one
        // 40 high at 310 puts the next at 352.
        button->validate();
        button->addEventListener(platform::Event::TRIGGERED, this, &TabMenu::onButton);
        button->setPosition(0.0, y);
        y += BUTTON_GAP + button->actualHeight();
    }

    logPanel_ = std::make_shared<LogTabPanel>();
    inboxPanel_ = std::make_shared<InboxTabPanel>();
    infoPanel_ = std::make_shared<InfoTabPanel>();
    inboxPanel_->setMsgList(messageList_);
    const std::pair<std::shared_ptr<TabPanel>, const std::string*> panels[] = {
        {logPanel_, &LOG_PANEL}, {inboxPanel_, &INBOX_PANEL}, {infoPanel_, &INFO_PANEL}};
    for (const auto& [panel, id] : panels) {
        panel->setVisible(false);
        panel->setName(*id);
        // Uses the width of the panel's own button: a button 40 wide gives a margin of 41.
        panel->setMarginLeft(buttonOf(panel.get())->actualWidth() + PANEL_GAP);
        panel->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &TabMenu::onPanelReady);
    }
    inboxPanel_->addEventListener(TabMenuPanelEvent::INBOX_PANEL_SEND, this, &TabMenu::onChatSend);
    infoPanel_->addEventListener(TabMenuPanelEvent::INFO_PANEL_SHOW_HELP, this, &TabMenu::onShowHelp);
    // The panels are added last, with their listeners, margins and chat list in place, since
    // adding one may make it ready at once. A container set after the build receives no panels.
    if (panelContainer_) {
        for (const auto& [panel, id] : panels) panelContainer_->addChild(panel);
    }
}

// Falls back to the log button for a panel that is neither info nor chat.
platform::Button* TabMenu::buttonOf(const TabPanel* panel) const {
    if (panel == infoPanel_.get()) return infoButton_.get();
    if (panel == inboxPanel_.get()) return inboxButton_.get();
    return logButton_.get();
}

void TabMenu::onPanelReady(platform::Event& event) {
    auto* panel = dynamic_cast<TabPanel*>(event.target());
    // The info button is the anchor for every panel's position, so nothing can be placed once it
    // has been dropped.
    if (!panel || !infoButton_) return;
    panel->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &TabMenu::onPanelReady);
    const double infoBottom = infoButton_->y() + infoButton_->actualHeight();
    const double height = panel->panelHeight();
    // A panel clearly shorter than the distance from the top to the info button's bottom ends
    // level with that button: bottom 440 and height 300 give y 140. A taller one is centred on the
    // stage: height 500 on a stage of 600 gives y 50.
    if (height < infoBottom - 5.0) {
        panel->setY(infoBottom - height);
    } else {
        panel->setY(std::floor(app::AppConstants::stageHeight() / 2.0) - std::floor(height / 2.0));
    }
    panel->setX(infoButton_->actualWidth());
    const platform::Button* button = buttonOf(panel);
    // The pointer aims at the vertical middle of the panel's button. The point is passed in global
    // coordinates because the panel is not a child of the menu.
    panel->positionPointer(
        localToGlobal(platform::Point{button->x(), button->y() + std::floor(button->actualHeight() / 2.0)}));
}

void TabMenu::onButton(platform::Event& event) {
    const auto* button = dynamic_cast<platform::Button*>(event.target());
    if (!button) return;
    // Buttons are told apart by the names given in build(), so those names must stay distinct; any
    // other name opens the log.
    if (button->name() == kInfoButton) {
        togglePanel(infoPanel_.get());
    } else if (button->name() == kInboxButton) {
        togglePanel(inboxPanel_.get());
    } else {
        togglePanel(logPanel_.get());
    }
}

void TabMenu::showPanelByID(const std::string& id) {
    // Before the build there are no panels to toggle, and the request is not kept for later.
    if (!built_) return;
    if (id == INFO_PANEL) {
        togglePanel(infoPanel_.get());
    } else if (id == INBOX_PANEL) {
        togglePanel(inboxPanel_.get());
    } else {
        togglePanel(logPanel_.get());
    }
}

void TabMenu::togglePanel(TabPanel* panel) {
    if (!panel) return;
    // Asking for the open panel closes it, so showPanelByID() called twice with the same id leaves
    // nothing open.
    if (panel == currentPanel_) {
        panel->setVisible(false);
        currentPanel_ = nullptr;
        return;
    }
    if (currentPanel_) currentPanel_->setVisible(false);
    currentPanel_ = panel;
    // Opening the chat clears its unread mark; closing it leaves the mark alone.
    if (panel == inboxPanel_.get() && inboxButton_) inboxButton_->hideMessageIcon();
    panel->setVisible(true);
}

void TabMenu::closeCurrentPanel() {
    if (currentPanel_) currentPanel_->setVisible(false);
    currentPanel_ = nullptr;
}

void TabMenu::onChatSend(platform::Event& event) {
    // Passes the typed text on under the menu's own event type, so listeners need not know the
    // chat panel.
    dispatchEventWith(TabMenuEvent::ADD_MESSAGE, false, event.dataAs<std::string>());
}

void TabMenu::onShowHelp(platform::Event&) { dispatchEventWith(TabMenuPanelEvent::INFO_PANEL_SHOW_HELP); }

void TabMenu::blockHelpButton() {
    if (infoPanel_) infoPanel_->blockHelpButton();
}

void TabMenu::unblockHelpButton() {
    if (infoPanel_) infoPanel_->unblockHelpButton();
}

void TabMenu::setCurrentGameType(const std::string& type) {
    if (infoPanel_) infoPanel_->setGameType(type);
}

void TabMenu::addLogMessage(const std::string& msg) {
    if (logPanel_) logPanel_->addLogMessage(msg);
}

void TabMenu::setPlayedRounds(int rounds) {
    // The log is emptied on every call, even when the count has not changed.
    clearLog();
    // The count is stored as unsigned: a negative count wraps as the system's uint does.
    if (infoPanel_) infoPanel_->setPlayedRounds(static_cast<unsigned>(rounds));
}

void TabMenu::clearLog() {
    if (logPanel_) logPanel_->clearLog();
}

void TabMenu::setMessageList(std::shared_ptr<MessageList> list) {
    messageList_ = std::move(list);
    if (inboxPanel_) inboxPanel_->setMsgList(messageList_);
}

void TabMenu::setBlocked(bool value) {
    blocked_ = value;
    // The cast gives the list a single pointer type. Buttons not yet built are null and skipped;
    // build() reads blocked_ for them.
    for (auto* button : {logButton_.get(), static_cast<platform::Button*>(inboxButton_.get()), infoButton_.get()}) {
        if (button) button->setIsEnabled(!blocked_);
    }
}

void TabMenu::showInboxIcon() {
    if (!inboxPanel_) return;
    // Opening the chat is what clears the mark, so it is not raised while the chat is already
    // open.
    if (currentPanel_ != inboxPanel_.get() && inboxButton_) inboxButton_->showMessageIcon();
    inboxPanel_->scrollToEnd();
}

void TabMenu::dispose() {
    // The panels are not the menu's children, so they are detached from their container and
    // disposed here. Listeners go first, so nothing a panel raises while closing down reaches the
    // menu.
    for (const auto& panel : {std::static_pointer_cast<TabPanel>(logPanel_), std::static_pointer_cast<TabPanel>(inboxPanel_),
                              std::static_pointer_cast<TabPanel>(infoPanel_)}) {
        if (!panel) continue;
        panel->removeEventListenersOf(this);
        panel->removeFromParent();
        panel->dispose();
    }
    foundation::ExtendedSprite::dispose();
    logButton_.reset();
    inboxButton_.reset();
    infoButton_.reset();
    logPanel_.reset();
    inboxPanel_.reset();
    infoPanel_.reset();
    // This pointer does not own its panel and must not outlive the references released above.
    currentPanel_ = nullptr;
    messageList_.reset();
    panelContainer_.reset();
}

}  // namespace vesk::screens::game
