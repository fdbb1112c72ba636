#pragma once

#include <memory>

#include "game/service/CurrentGameModel.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ListView.hpp"
#include "platform/ui/TextInput.hpp"
#include "screens/game/components/ArrayListCollection.hpp"
#include "screens/game/components/TabPanel.hpp"

namespace vesk::screens::game {

// The side panel of the chat: the shared chat list, oldest line at the top, and under it a one-line input with a
// send button. Sending does not touch the list: the panel raises "TabMenuPanelEvent.INBOX_PANEL_SEND" with the
// text as typed, and the screen's presenter adds the line to the list.
class InboxTabPanel : public TabPanel {
public:
    using MessageList = vesk::game::CurrentGameModel::MessageList;

    static constexpr double ROW_GAP = 5.0;
    static constexpr double BUTTON_GAP = 5.0;

    InboxTabPanel();

    // The chat list shown; once the list exists it shows a new collection at once.
    const std::shared_ptr<MessageList>& msgList() const { return msgList_; }
    void setMsgList(std::shared_ptr<MessageList> list);
    // Lays the list out at once and scrolls it to its end; nothing before the list exists.
    void scrollToEnd();

    // The parts, for the owner's and the tutorial's checks (null until built).
    const std::shared_ptr<platform::ListView>& list() const { return list_; }
    const std::shared_ptr<platform::TextInput>& input() const { return input_; }
    const std::shared_ptr<platform::Button>& sendButton() const { return sendButton_; }

    void dispose() override;

protected:
    // The send button, the input and the list, then finalised at once.
    void addContent() override;

private:
    // The send button is enabled exactly when the input holds text (blanks count).
    void onInputChange(platform::Event& event);
    void onSend(platform::Event& event);
    // The list shows the stored chat list.
    void showMsgList();

    std::shared_ptr<MessageList> msgList_;
    std::shared_ptr<ArrayListCollection<vesk::game::ChatEntryPtr>> shown_;
    std::shared_ptr<platform::ListView> list_;
    std::shared_ptr<platform::TextInput> input_;
    std::shared_ptr<platform::Button> sendButton_;
};

}  // namespace vesk::screens::game
