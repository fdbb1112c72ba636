/*
 * Sends requests over the shared notification bus and checks what the manager does with them:
 * which game becomes current in the player controller, and when the game screen is shown. The
 * screen is replaced by a counter, so a test sees both whether and how often it was shown.
 * Requests take effect inside the send, which is why results are checked on the next line.
 */
#include "game/manager/GameListManager.hpp"

#include <gtest/gtest.h>

#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/manager/GameListManagerEvent.hpp"
#include "game/manager/GameOptionsVO.hpp"
#include "game/service/PlayerController.hpp"
#include "game/support/TestRegistry.hpp"

namespace vesk::game {
namespace {

// ---- fixture: the manager on the bus, counting the game screens it shows ---------------------------------------

class GameListManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager->setShowGameScreen([this] { ++shown; });
        players = foundation::Injector::getInstance().injectById<PlayerController>(PlayerController::ID);
    }
    // The manager listens on a bus shared by the whole process, so it is taken off after each
    // test. One test has already destroyed it by then, so a second call must do no harm.
    void TearDown() override { manager->destroy(); }

    // Builds a game with users u0, u1 and so on; tests add the remaining users under other ids.
    static GamePtr gameWith(int users, const std::string& id = "SINGLE_GAME") {
        auto game = std::make_shared<GameVO>(id);
        for (int i = 0; i < users; ++i) {
            game->addUser(std::make_shared<UserVO>(std::string("u").append(std::to_string(i)), "nick"));
        }
        return game;
    }
    static void send(const std::string& id, const platform::Data& data) {
        foundation::Notification::mainNotification()->dispatch(id, nullptr, data);
    }

    // Declared before the manager, so it is built first and destroyed last. The fixed seed makes
    // the random part of a created game's id the same on each run.
    test::TestRegistry registry{{.random = std::make_shared<platform::SeededRandom>(3)}};
    std::shared_ptr<GameListManager> manager = std::make_shared<GameListManager>();
    std::shared_ptr<PlayerController> players;
    int shown = 0;
};

// ---- adding games ---------------------------------------------------------------------------------------------

TEST_F(GameListManagerTest, AGameShowsTheScreenOnceWhenItsThirdUserJoins) {
    const GamePtr game = gameWith(1);
    send(GameListManagerEvent::ADD_GAME, game);
    EXPECT_EQ(players->currentGame(), game);
    EXPECT_EQ(shown, 0);
    game->addUser(std::make_shared<UserVO>("player_1", "B"));
    EXPECT_EQ(shown, 0);
    game->addUser(std::make_shared<UserVO>("player_2", "C"));
    EXPECT_EQ(shown, 1);
    game->addUser(std::make_shared<UserVO>("player_3", "D"));  // refused by the game
    EXPECT_EQ(shown, 1);
}

TEST_F(GameListManagerTest, AdoptingAFullGameShowsTheScreenAtOnce) {
    // All three users are there already and no join will follow, so the count has to be checked on
    // adoption too.
    send(GameListManagerEvent::ADD_GAME, gameWith(3));
    EXPECT_EQ(shown, 1);
}

TEST_F(GameListManagerTest, OnlyTheCurrentGameShowsTheScreen) {
    const GamePtr first = gameWith(1, "first");
    send(GameListManagerEvent::ADD_GAME, first);
    // Replaces the first game as the current one. The first then reaches three users, but its
    // joins must no longer count.
    send(GameListManagerEvent::ADD_GAME, gameWith(1, "second"));
    first->addUser(std::make_shared<UserVO>("a", "A"));
    first->addUser(std::make_shared<UserVO>("b", "B"));
    EXPECT_EQ(shown, 0);
    // A game that was never adopted, like the tutorial's record.
    const GamePtr tutorial = gameWith(2, "tutorial_game");
    tutorial->addUser(std::make_shared<UserVO>("p3", "C"));
    EXPECT_EQ(shown, 0);
}

TEST_F(GameListManagerTest, ARequestWithoutAGameChangesNothing) {
    const GamePtr game = gameWith(1);
    send(GameListManagerEvent::ADD_GAME, game);
    // The payload is of another type, so no game can be read from it and the current one stays.
    send(GameListManagerEvent::ADD_GAME, std::string("not a game"));
    EXPECT_EQ(players->currentGame(), game);
}

TEST_F(GameListManagerTest, CreatingAGameMakesTheUserItsFirstUser) {
    const auto user = std::make_shared<UserVO>("human_user", "Anna");
    // Set before the request, because the new game's first user is the one the controller holds at
    // that moment.
    players->setPlayerData(user);
    send(GameListManagerEvent::CREATE_GAME, std::make_shared<GameOptionsVO>(GameOptionsVO{true, false}));
    const GamePtr game = players->currentGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->mazaVesk());
    EXPECT_FALSE(game->galds());
    ASSERT_EQ(game->userList()->size(), 1u);
    EXPECT_EQ((*game->userList())[0], user);
    const std::string& id = game->id();
    // Keeps size() - 5 from wrapping below zero and makes sure something stands before the suffix.
    // An id such as 417_game splits into 417 and _game.
    ASSERT_GT(id.size(), 5u);
    EXPECT_EQ(id.substr(id.size() - 5), "_game");
    // Throws, and so fails the test, if the part does not begin with a number.
    const double number = std::stod(id.substr(0, id.size() - 5));
    EXPECT_GE(number, 0.0);
    EXPECT_LT(number, 1000.0);
}

TEST_F(GameListManagerTest, ADestroyedManagerHearsNoMoreRequests) {
    manager->destroy();
    send(GameListManagerEvent::ADD_GAME, gameWith(3));
    EXPECT_EQ(players->currentGame(), nullptr);
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace vesk::game
