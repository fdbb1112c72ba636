#pragma once

#include <memory>
#include <string>

namespace vesk::game {

// One line of the running game's chat list.
class ChatEntryVO {
public:
    ChatEntryVO(std::string nickValue, std::string msgValue) : nick(std::move(nickValue)), msg(std::move(msgValue)) {}
    virtual ~ChatEntryVO() = default;

    std::string nick;  // who wrote it
    std::string msg;   // what was written
};

// A shared chat line.
using ChatEntryPtr = std::shared_ptr<ChatEntryVO>;

}  // namespace vesk::game
