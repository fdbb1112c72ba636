#pragma once

#include <memory>
#include <string>

#include "game/vo/CommunicationMessage.hpp"

namespace vesk::game {

// The data of "GameMessageControllerEvent.SEND_MESSAGE_TO_USER": the addressee and the message.
struct UserMessageVO {
    std::string userID;                        // the addressee's transport address
    std::shared_ptr<CommunicationMessage> msg;  // the message, its reciever already set
};

}  // namespace vesk::game
