#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "game/service/CurrentGameModel.hpp"
#include "platform/ui/Button.hpp"
#include "screens/game/components/InboxTabButton.hpp"
#include "screens/game/components/InboxTabPanel.hpp"
#include "screens/game/components/InfoTabPanel.hpp"
#include "screens/game/components/LogTabPanel.hpp"

namespace vesk::screens::game {

// The column of the three tab buttons at the game screen's left edge (log, chat, info) and the owner of their
// panels, which it puts into a container that its owner gives it. At most one panel is open; a button opens its
// panel, closes it when it is open, or switches from the open one. Panels appear and disappear at once.
// The menu re-raises the chat's send request ("TabMenuEvent.ADD_MESSAGE") and the info panel's help request.
class TabMenu : public foundation::ExtendedSprite {
public:
    static inline const std::string LOG_PANEL = "LOG_PANEL";
    static inline const std::string INBOX_PANEL = "INBOX_PANEL";
    static inline const std::string INFO_PANEL = "INFO_PANEL";
    static constexpr double BUTTON_GAP = 2.0;
    static constexpr double PANEL_GAP = 1.0;

    using MessageList = InboxTabPanel::MessageList;

    // Waits for the first addition to the stage; panelContainer must be set (and on the stage) by then.
    TabMenu();

    // The container that receives the panels; not a child of the menu.
    const std::shared_ptr<platform::DisplayObjectContainer>& panelContainer() const { return panelContainer_; }
    void setPanelContainer(std::shared_ptr<platform::DisplayObjectContainer> container) {
        panelContainer_ = std::move(container);
    }

    // --- Panels ----------------------------------------------------------------------------------------------------
    // Toggles the panel of that id as its button does; an unknown id means the log panel.
    void showPanelByID(const std::string& id);
    // Hides the open panel, if any.
    void closeCurrentPanel();
    // The open panel, or null.
    TabPanel* currentPanel() const { return currentPanel_; }
    const std::shared_ptr<LogTabPanel>& logPanel() const { return logPanel_; }
    const std::shared_ptr<InboxTabPanel>& inboxPanel() const { return inboxPanel_; }
    const std::shared_ptr<InfoTabPanel>& infoPanel() const { return infoPanel_; }

    // --- What the presenters feed -----------------------------------------------------------------------------------
    void blockHelpButton();
    void unblockHelpButton();
    // The round's contract (a GameType value) for the info panel.
    void setCurrentGameType(const std::string& type);
    void addLogMessage(const std::string& msg);
    // Empties the log and sets the info panel's count of rounds played.
    void setPlayedRounds(int rounds);
    void clearLog();
    // The chat list; one set before the menu is built reaches the chat panel when it is built.
    const std::shared_ptr<MessageList>& messageList() const { return messageList_; }
    void setMessageList(std::shared_ptr<MessageList> list);
    // True disables the three buttons; an open panel stays open.
    bool blocked() const { return blocked_; }
    void setBlocked(bool value);
    // Shows the unread mark unless the chat is open; in both cases scrolls the chat to its last line.
    void showInboxIcon();

    // --- Parts, for the owner's layout and the tutorial -------------------------------------------------------------
    const std::shared_ptr<platform::Button>& logButton() const { return logButton_; }
    const std::shared_ptr<InboxTabButton>& inboxButton() const { return inboxButton_; }
    const std::shared_ptr<platform::Button>& infoButton() const { return infoButton_; }

    // Disposes the buttons and the panels and drops the lists, the open panel and the chat list.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void build();
    void onButton(platform::Event& event);
    // Places a panel once it has its size.
    void onPanelReady(platform::Event& event);
    void onChatSend(platform::Event& event);
    void onShowHelp(platform::Event& event);
    void togglePanel(TabPanel* panel);
    // The button of a panel.
    platform::Button* buttonOf(const TabPanel* panel) const;

    std::shared_ptr<platform::DisplayObjectContainer> panelContainer_;
    std::shared_ptr<platform::Button> logButton_;
    std::shared_ptr<InboxTabButton> inboxButton_;
    std::shared_ptr<platform::Button> infoButton_;
    std::shared_ptr<LogTabPanel> logPanel_;
    std::shared_ptr<InboxTabPanel> inboxPanel_;
    std::shared_ptr<InfoTabPanel> infoPanel_;
    TabPanel* currentPanel_ = nullptr;
    std::shared_ptr<MessageList> messageList_;
    bool blocked_ = false;
    bool built_ = false;
};

}  // namespace vesk::screens::game
