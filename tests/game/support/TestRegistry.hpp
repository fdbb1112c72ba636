#pragma once

#include <memory>
#include <utility>

#include "foundation/injection/Injector.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/support/FakeLanguage.hpp"
#include "game/support/TestDeck.hpp"
#include "game/vo/CardVO.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Random.hpp"
#include "tools/selfplay/GameServicesConfig.hpp"

namespace vesk::game::test {

// What a test needs of its registry beyond the defaults.
struct RegistryOptions {
    // Installed as the random source for the registry's life; none leaves the current one.
    std::shared_ptr<platform::Random> random = nullptr;
    // The deck the deck service holds (the 26 cards in card-data order unless a test brings its own records).
    CardVector deck = makeDeck();
    // Whether the message routing service delivers at once, as a seat in a running game expects.
    bool activateReciever = true;
};

// The registry a game looks its services up in: the game-state services as the selfplay command registers them,
// with the deck, plus a language service with the "log" texts. It also resets the manual clock and installs the
// random source of the options; everything is put back when it goes. Header-only so the computer players'
// tests share it.
class TestRegistry {
public:
    explicit TestRegistry(RegistryOptions options = {}) : language(std::make_shared<FakeLanguage>()) {
        platform::Clock::main().reset();
        if (options.random) {
            installedRandom_ = true;
            previousRandom_ = platform::Random::install(std::move(options.random));
        }

        auto config = std::make_shared<tools::GameServicesConfig>(std::move(options.deck));
        config->addInjectable("LanguageController.ID", language);
        auto& injector = foundation::Injector::getInstance();
        injector.reset();
        injector.init(config);
        deck = injector.injectById<GameAssetsController>(GameAssetsController::ID);
        messages = injector.injectById<GameMessageController>(GameMessageController::ID);
        currentGame = injector.injectById<CurrentGameController>(CurrentGameController::ID);
        if (options.activateReciever) messages->activateReciever();

        language->set("log", "deal_cards", "{USER_ID} deals the cards.");
        language->set("log", "user_pass", "{USER_ID} passes.");
        language->set("log", "all_passed_play_galds", "Everybody passed: the table game is played.");
        language->set("log", "user_plays_as_leader", "{User_Id} takes the table cards.");
        language->set("log", "user_plays_little_vesk", "{USER_ID} plays the little vesk.");
        language->set("log", "user_plays_vesk", "{USER_ID} plays vesk.");
    }
    ~TestRegistry() {
        platform::Clock::main().reset();
        foundation::Injector::getInstance().reset();
        if (installedRandom_) platform::Random::install(previousRandom_);
    }
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

    // The registered services a test reaches most.
    std::shared_ptr<GameAssetsController> deck;
    std::shared_ptr<GameMessageController> messages;
    std::shared_ptr<CurrentGameController> currentGame;
    std::shared_ptr<FakeLanguage> language;

    // The deck list itself, as the deck service holds it.
    CardVector& cards() { return *deck->cardInfoList(); }

private:
    bool installedRandom_ = false;
    std::shared_ptr<platform::Random> previousRandom_;
};

}  // namespace vesk::game::test
