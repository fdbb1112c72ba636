/*
 * Checks how a game keeps its users: which ones it accepts, how it finds and removes them, how
 * their updates reach its listeners and what `destroy` leaves behind. A small log on the game's
 * dispatcher records the user named in each update, so the tests can also see that a refused user
 * causes none.
 */
#include "game/vo/GameVO.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/baseutils/WatcherEvent.hpp"

namespace vesk::game {
namespace {

// Counts "WatcherEvent.UPDATE" on the game's signal and keeps the users reported.
struct UpdateLog {
    // The handler captures `this`, so the log has to stay where it was built while the game
    // dispatches. Data that is not a user, or a null user, is logged as "?" and not dropped.
    explicit UpdateLog(GameVO& game) {
        game.dispatcher()->add("log", [this](const std::string& id, platform::Object*, const platform::Data& data) {
            if (id != foundation::WatcherEvent::UPDATE) return;
            const auto* user = dataCast<UserPtr>(&data);
            users.push_back(user != nullptr && *user ? (*user)->id() : "?");
        });
    }
    std::vector<std::string> users;
};

TEST(GameVOTest, HoldsThreeUsersUniqueByUserID) {
    auto game = std::make_shared<GameVO>("SINGLE_GAME");
    EXPECT_FALSE(game->mazaVesk());
    EXPECT_TRUE(game->galds());
    UpdateLog log(*game);
    auto a = std::make_shared<UserVO>("human_user", "Anna");
    auto twin = std::make_shared<UserVO>("other", "Twin");
    // The twin's id stays "other"; only the userID clashes. `a` never had a userID set, so its id
    // must have served as one.
    twin->setUserID("human_user");
    game->addUser(a);
    game->addUser(twin);  // same userID: refused
    game->addUser(std::make_shared<UserVO>("player_1", "B"));
    game->addUser(std::make_shared<UserVO>("player_2", "C"));
    game->addUser(std::make_shared<UserVO>("player_3", "D"));  // fourth: refused
    ASSERT_EQ(game->userList()->size(), 3u);
    EXPECT_EQ(log.users, (std::vector<std::string>{"human_user", "player_1", "player_2"}));
}

TEST(GameVOTest, LookupsMatchTheUserIDNotTheId) {
    GameVO game("g");
    auto user = std::make_shared<UserVO>("human_user", "Anna");
    user->setUserID("10.0.0.2");
    game.addUser(user);
    EXPECT_EQ(game.getUserById("10.0.0.2"), user);
    EXPECT_EQ(game.getUserById("human_user"), nullptr);
    // Removal goes by the same key as the lookup, so the plain id finds nothing and the user stays
    // in the list for the next call.
    EXPECT_EQ(game.removeUserById("human_user"), nullptr);
    EXPECT_EQ(game.removeUser(user), user);
    EXPECT_TRUE(game.userList()->empty());
}

TEST(GameVOTest, UpdatesOfAWatchedUserReachTheGamesListeners) {
    auto game = std::make_shared<GameVO>("g");
    auto user = std::make_shared<UserVO>("player_1", "B");
    game->addUser(user);
    // Attached after the user was added, so the log misses that update and its one entry is the
    // one passed on from the user.
    UpdateLog log(*game);
    user->dispatcher()->dispatch(foundation::WatcherEvent::UPDATE, user.get(), UserPtr(user));
    EXPECT_EQ(log.users, (std::vector<std::string>{"player_1"}));
}

TEST(GameVOTest, DestroyDestroysTheUsersAndIsHarmlessTwice) {
    auto game = std::make_shared<GameVO>("g");
    auto user = std::make_shared<UserVO>("player_1", "B");
    game->addUser(user);
    // Keeps the old list alive, so the new one cannot get the same address and the comparison
    // below is reliable.
    const auto heldList = game->userList();
    game->destroy();
    EXPECT_EQ(user->dispatcher(), nullptr);
    EXPECT_EQ(user->id(), "player_1");
    EXPECT_TRUE(game->userList()->empty());
    EXPECT_NE(game->userList(), heldList);
    game->destroy();
    EXPECT_EQ(game->removeUser(user), nullptr);
    EXPECT_EQ(game->id(), "g");
}

}  // namespace
}  // namespace vesk::game
