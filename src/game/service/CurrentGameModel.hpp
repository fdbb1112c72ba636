#pragma once

#include <memory>
#include <string>

#include "foundation/baseutils/ArrayList.hpp"
#include "foundation/injection/IInjectable.hpp"
#include "game/vo/ChatEntryVO.hpp"

namespace vesk::game {

// The running game's chat list.
class CurrentGameModel : public foundation::IInjectable {
public:
    static inline const std::string ID = "CurrentGameModel.ID";  // registry id

    using MessageList = foundation::ArrayList<ChatEntryPtr>;  // the chat lines, oldest first

    CurrentGameModel();

    void initInject() override {}
    void destroy() override {}
    std::shared_ptr<platform::Signal> dispatcher() override { return dispatcher_; }

    // The chat list.
    const std::shared_ptr<MessageList>& messageList() const { return messageList_; }
    void setMessageList(std::shared_ptr<MessageList> value) { messageList_ = std::move(value); }
    // A flag that nothing but its writer uses.
    bool messageUptade = false;

private:
    std::shared_ptr<MessageList> messageList_;  // the chat entries
    std::shared_ptr<platform::Signal> dispatcher_;  // the own signal
};

}  // namespace vesk::game
