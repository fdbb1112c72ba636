/*
 * Loops messages back within one process: onSend listens to the routing service's dispatcher and
 * hands a message straight back to that service when its addressee is in the game's user list.
 */
#include "game/support/TestTransport.hpp"

#include "game/service/GameMessageControllerEvent.hpp"
#include "game/vo/UserMessageVO.hpp"

namespace vesk::game::test {

TestTransport::TestTransport(std::shared_ptr<GameMessageController> messages, GamePtr game)
    : messages_(std::move(messages)), game_(std::move(game)) {}

TestTransport::~TestTransport() { disconnect(); }

void TestTransport::connect() { messages_->dispatcher()->add(this, &TestTransport::onSend); }

void TestTransport::disconnect() {
    if (messages_) messages_->dispatcher()->remove(this, &TestTransport::onSend);
}

void TestTransport::onSend(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id != GameMessageControllerEvent::SEND_MESSAGE_TO_USER) return;
    const auto* record = dataCast<std::shared_ptr<UserMessageVO>>(&data);
    if (record == nullptr || !*record || !(*record)->msg) return;
    const auto& [userID, msg] = **record;
    for (const auto& user : *game_->userList()) {
        if (user && user->userID() == userID) {
            msg->setReciever(userID);
            // Recorded before delivery, so a reply sent while this message is being received comes
            // after it in carried_.
            carried_.push_back(msg);
            messages_->recievedMessage(msg);
            // A repeat delivers the same record again but adds no second entry to carried_.
            if (twice_ && twice_(*msg)) messages_->recievedMessage(msg);
            return;
        }
    }
    ++dropped_;
}

}  // namespace vesk::game::test
