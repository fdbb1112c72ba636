#pragma once

#include <memory>

#include "game/service/CurrentGameController.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/support/FakeLanguage.hpp"
#include "game/vo/CardVO.hpp"
#include "platform/core/Random.hpp"

namespace vesk::game::test {

// The registry a seat looks its services up in: the deck (the 26 cards in card-data order), the message
// routing service, the chat-and-log service and a language service with the "log" texts. It also resets the
// manual clock and installs the given random source; everything is put back when it goes.
class TestRegistry {
public:
    explicit TestRegistry(std::shared_ptr<platform::Random> random);
    ~TestRegistry();
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

    std::shared_ptr<GameAssetsController> deck;
    std::shared_ptr<GameMessageController> messages;
    std::shared_ptr<CurrentGameController> currentGame;
    std::shared_ptr<FakeLanguage> language;

    // The deck list itself, as the deck service holds it.
    CardVector& cards() { return *deck->cardInfoList(); }

private:
    std::shared_ptr<platform::Random> previousRandom_;
};

}  // namespace vesk::game::test
