#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/service/GameMessageController.hpp"
#include "game/vo/CommunicationMessage.hpp"
#include "game/vo/GameVO.hpp"
#include "platform/core/Object.hpp"

namespace vesk::game::test {

// The in-process transport of the tests: every message the routing service sends to a user of the game comes
// back to it as received, synchronously; messages to anyone else are dropped. It keeps what it carried.
class TestTransport : public platform::Object {
public:
    TestTransport(std::shared_ptr<GameMessageController> messages, GamePtr game);
    ~TestTransport() override;

    // Starts carrying (call once it is owned by a shared_ptr).
    void connect();
    // Stops carrying.
    void disconnect();
    // Carries every message for which `twice` holds a second time, right after the first, as a peer that
    // repeats itself would; none by default.
    void repeat(std::function<bool(const CommunicationMessage&)> twice) { twice_ = std::move(twice); }

    // Every message carried, in order of sending.
    const std::vector<std::shared_ptr<CommunicationMessage>>& carried() const { return carried_; }
    // Number of messages dropped for want of an addressee.
    std::size_t dropped() const { return dropped_; }

private:
    void onSend(const std::string& id, platform::Object* target, const platform::Data& data);

    std::shared_ptr<GameMessageController> messages_;
    GamePtr game_;
    std::vector<std::shared_ptr<CommunicationMessage>> carried_;
    std::size_t dropped_ = 0;
    std::function<bool(const CommunicationMessage&)> twice_;
};

}  // namespace vesk::game::test
