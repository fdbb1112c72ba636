/*
 * Builds up and tears down the shared state a game test runs on: the main clock, the random source
 * and the singleton injector. The constructor creates the services it exposes, registers those
 * same pointers under their IDs, and only then fills the deck and turns message receiving on. The
 * destructor resets the clock and the injector and puts the earlier random source back. As this
 * state is global, two registries alive at once would overwrite each other's.
 */
#include "game/support/TestRegistry.hpp"

#include "foundation/injection/AbstractInjectConfig.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/service/CurrentGameModel.hpp"
#include "game/service/GameAssetsModel.hpp"
#include "game/service/GameMessageModel.hpp"
#include "game/service/PlayerController.hpp"
#include "game/service/PlayerModel.hpp"
#include "game/support/TestDeck.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::game::test {

TestRegistry::TestRegistry(std::shared_ptr<platform::Random> random)
    : deck(std::make_shared<GameAssetsController>()),
      messages(std::make_shared<GameMessageController>()),
      currentGame(std::make_shared<CurrentGameController>()),
      language(std::make_shared<FakeLanguage>()) {
    platform::Clock::main().reset();
    previousRandom_ = platform::Random::install(std::move(random));

    // The deck, message, current-game and language services are registered through the pointers
    // the members hold, so a test and the injector share one instance of each.
    auto config = std::make_shared<foundation::AbstractInjectConfig>();
    config->addInjectable(GameAssetsModel::ID, std::make_shared<GameAssetsModel>());
    config->addInjectable(GameAssetsController::ID, deck);
    config->addInjectable(GameMessageModel::ID, std::make_shared<GameMessageModel>());
    config->addInjectable(GameMessageController::ID, messages);
    config->addInjectable(PlayerModel::ID, std::make_shared<PlayerModel>());
    config->addInjectable(PlayerController::ID, std::make_shared<PlayerController>());
    config->addInjectable(CurrentGameModel::ID, std::make_shared<CurrentGameModel>());
    config->addInjectable(CurrentGameController::ID, currentGame);
    config->addInjectable("LanguageController.ID", language);
    foundation::Injector::getInstance().reset();
    foundation::Injector::getInstance().init(config);

    // makeDeck() gives new records each time, so changes one test makes to its cards do not reach
    // the next registry.
    deck->setCardInfoList(std::make_shared<CardVector>(makeDeck()));
    messages->activateReciever();

    language->set("log", "deal_cards", "{USER_ID} deals the cards.");
    language->set("log", "user_pass", "{USER_ID} passes.");
    language->set("log", "all_passed_play_galds", "Everybody passed: the table game is played.");
    language->set("log", "user_plays_as_leader", "{User_Id} takes the table cards.");
    language->set("log", "user_plays_little_vesk", "{USER_ID} plays the little vesk.");
    language->set("log", "user_plays_vesk", "{USER_ID} plays vesk.");
}

TestRegistry::~TestRegistry() {
    platform::Clock::main().reset();
    foundation::Injector::getInstance().reset();
    platform::Random::install(previousRandom_);
}

}  // namespace vesk::game::test
