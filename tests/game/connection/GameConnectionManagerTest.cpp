/*
 * Tests how GameConnectionManager owns one transport at a time and links it to the rest of the
 * game. Requests arrive as CONNECT and DISCONNECT events on the main notification bus, outgoing
 * messages come from the routing service, and whatever the transport reports goes back to routing,
 * to the player record or to the bus. FakeConnection and FakeBot write into one shared journal, so
 * a single comparison checks both which calls happened and their order. The later tests use the
 * real LocalConnection, partly through the manager and partly alone, to check seating of computer
 * players and delivery by address.
 */
#include "game/manager/GameConnectionManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionEvent.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/connection/LocalConnection.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/GameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/service/PlayerController.hpp"
#include "game/support/TestRegistry.hpp"

namespace vesk::game {
namespace {

// ---- fixtures ----------------------------------------------------------------------------------------------

// A computer player that only records what the transport does with it, into a shared journal.
class FakeBot : public IVeskBot {
public:
    // Construction and init() are logged apart, which lets a test tell whether all bots were built
    // before the first was initialised.
    FakeBot(UserPtr user, std::vector<std::string>& journal) : user_(std::move(user)), journal_(journal) {
        journal_.push_back("made " + user_->userID());
    }
    void init(const GamePtr& game) override {
        // The user count is taken at the moment of the call, so it shows how many seats were
        // filled by then.
        journal_.push_back("init " + user_->userID() + " with " + std::to_string(game->userList()->size()) +
                           " users");
    }
    void recieveMessage(const std::shared_ptr<CommunicationMessage>&) override {}
    UserPtr user() const override { return user_; }
    std::shared_ptr<platform::Signal> dispatcher() const override { return nullptr; }
    void destroy() override {
        // Logs the first call only, so a journal comparison does not depend on how many owners
        // destroy the bot.
        if (destroyed_) return;
        destroyed_ = true;
        journal_.push_back("destroyed " + user_->userID());
    }

private:
    UserPtr user_;
    std::vector<std::string>& journal_;
    bool destroyed_ = false;
};

// A transport that records what it is asked to do.
class FakeConnection : public IGameConnection {
public:
    explicit FakeConnection(std::vector<std::string>& journal) : journal_(journal) {}
    std::shared_ptr<platform::Signal> dispatcher() const override { return signal_; }
    void setCentralDispatcher(std::shared_ptr<platform::Signal> bus) override { bus_ = std::move(bus); }
    std::shared_ptr<platform::Signal> centralDispatcher() const override { return bus_; }
    void connectToServer() override { journal_.push_back("connect"); }
    void disconnectFromServer() override {
        journal_.push_back("disconnect");
        // Raised inside the call, so listeners have reacted before disconnectFromServer() returns;
        // the journal entry comes first and keeps the order readable.
        signal_->dispatch(GameConnectionEvent::DISCONECTED, this);
    }
    void sendMessageToAll(const std::shared_ptr<CommunicationMessage>&) override { journal_.push_back("to all"); }
    void sendMessageToUser(const std::string& id, const std::shared_ptr<CommunicationMessage>&) override {
        journal_.push_back("to " + id);
    }
    // The signal keeps its listeners here. A report made after this call would still reach a
    // manager that had failed to unsubscribe, which is what the replacement test relies on.
    void destroy() override { journal_.push_back("destroyed"); }
    // Reports as the transport would.
    void report(const std::string& id, const platform::Data& data = {}) { signal_->dispatch(id, this, data); }

private:
    std::vector<std::string>& journal_;
    std::shared_ptr<platform::Signal> signal_ = std::make_shared<platform::Signal>();
    std::shared_ptr<platform::Signal> bus_;
};

// Wires the real game services around the manager and watches both ends: notices counts
// disconnects seen on the main bus, received lists the addressees of messages that came out of the
// routing service. Tests create the manager themselves, because some need the LocalConnection
// without one.
class GameConnectionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry member is constructed before SetUp() runs, so the services can already be
        // looked up here. The assertion below stops the test if one is absent, before a null
        // pointer is used.
        auto& injector = foundation::Injector::getInstance();
        games = injector.injectById<GameController>(GameController::ID);
        players = injector.injectById<PlayerController>(PlayerController::ID);
        routing = injector.injectById<GameMessageController>(GameMessageController::ID);
        ASSERT_TRUE(games && players && routing);
        bus = foundation::Notification::mainNotification();
        bus->add("test", [this](const std::string& id, platform::Object*, const platform::Data&) {
            if (id == GameConnectionEvent::DISCONECTED) ++notices;
        });
        // The registry was built with activateReciever off, so the routing service is switched on
        // by hand.
        routing->activateReciever();
        routing->dispatcher()->add("test", [this](const std::string& id, platform::Object*, const platform::Data& data) {
            if (id != GameMessageControllerEvent::RECIEVED_MESSAGE) return;
            const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&data);
            // A payload of another type, or a null message, is recorded as "?", so it shows up as
            // a mismatch in the comparison instead of crashing the listener.
            received.push_back(msg && *msg ? (*msg)->reciever() : "?");
        });
        // The factory is static and this lambda captures the fixture, so it has to be taken out
        // again in TearDown().
        LocalConnection::setBotFactory([this](const UserPtr& user) { return std::make_shared<FakeBot>(user, journal); });
    }
    void TearDown() override {
        // The manager goes first, while the bus and the services it talks to still exist. It is
        // null in tests that drive a transport directly.
        if (manager) manager->destroy();
        // The main bus is not owned by the fixture, and the listener holds a pointer to it; left
        // in place, it would be called on a dead object.
        bus->remove("test");
        LocalConnection::setBotFactory({});
        foundation::Injector::getInstance().reset();
    }

    // The game the new-game dialog sets up: three registered users, the user in the game.
    GamePtr singleGame() {
        human = std::make_shared<UserVO>("human_user", "Me");
        games->addUser(human);
        games->addUser(std::make_shared<UserVO>("player_1", "One"));
        games->addUser(std::make_shared<UserVO>("player_2", "Two"));
        auto game = std::make_shared<GameVO>("SINGLE_GAME", true, true);
        games->addGame(game);
        // Only the human joins the game. player_1 and player_2 are merely registered, so a list
        // growing from one user to three proves that the transport seated them.
        game->addUser(human);
        players->setPlayerData(human);
        players->setCurrentGame(game);
        return game;
    }

    // The addressee is left empty, so a message that nobody addresses later appears in received as
    // "".
    std::shared_ptr<CommunicationMessage> message(const std::string& sender) {
        auto msg = std::make_shared<CommunicationMessage>();
        msg->setSender(sender);
        return msg;
    }

    // Declared before the service pointers, so it is built before them and destroyed after them.
    test::TestRegistry registry{{.activateReciever = false}};
    std::shared_ptr<GameController> games;
    std::shared_ptr<PlayerController> players;
    std::shared_ptr<GameMessageController> routing;
    std::shared_ptr<platform::Signal> bus;
    std::shared_ptr<GameConnectionManager> manager;
    UserPtr human;
    std::vector<std::string> journal;
    std::vector<std::string> received;
    int notices = 0;
};

// ---- the connection manager ---------------------------------------------------------------------------------

TEST_F(GameConnectionManagerTest, ConnectTypesWithoutATransportChangeNothing) {
    manager = std::make_shared<GameConnectionManager>();
    auto first = std::make_shared<FakeConnection>(journal);
    manager->addConnection(first);
    for (const std::string& type : {GameConnectionType::GAME_CENTER, GameConnectionType::GOOGLE_PLAY,
                                   std::string("GameConnectionType.NONSENSE")}) {
        // The type is recognised but has no transport, or is unknown; either way the active
        // connection must survive the request.
        bus->dispatch(GameConnectionManagerEvent::CONNECT, nullptr, type);
        EXPECT_EQ(manager->connection(), first) << type;
    }
    bus->dispatch(GameConnectionManagerEvent::CONNECT, nullptr, 42);  // malformed data
    EXPECT_EQ(manager->connection(), first);
    // A single "connect" shows that the refused requests neither restarted nor destroyed the first
    // transport.
    EXPECT_EQ(journal, (std::vector<std::string>{"connect"}));
    EXPECT_EQ(notices, 0);
}

TEST_F(GameConnectionManagerTest, DisconnectWithoutATransportDoesNothing) {
    manager = std::make_shared<GameConnectionManager>();
    bus->dispatch(GameConnectionManagerEvent::DISCONNECT);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameConnectionManagerTest, ASecondTransportReplacesTheFirstSilently) {
    manager = std::make_shared<GameConnectionManager>();
    auto first = std::make_shared<FakeConnection>(journal);
    auto second = std::make_shared<FakeConnection>(journal);
    manager->addConnection(first);
    manager->addConnection(second);
    // The old transport is destroyed before the new one connects, so two are never live together.
    EXPECT_EQ(journal, (std::vector<std::string>{"connect", "destroyed", "connect"}));
    // The replaced one is no longer heard.
    first->report(GameConnectionEvent::DISCONECTED);
    EXPECT_EQ(manager->connection(), second);
    // Being replaced does not count as a disconnect, so the bus hears nothing, even when the old
    // transport reports one afterwards.
    EXPECT_EQ(notices, 0);
}

TEST_F(GameConnectionManagerTest, DisconnectDestroysTheTransportAndNoticesOnce) {
    manager = std::make_shared<GameConnectionManager>();
    manager->addConnection(std::make_shared<FakeConnection>(journal));
    bus->dispatch(GameConnectionManagerEvent::DISCONNECT);
    // The manager asks the transport to disconnect and destroys it once that is reported. The
    // report reaches the bus as one notice, not as a second one for the destruction.
    EXPECT_EQ(journal, (std::vector<std::string>{"connect", "disconnect", "destroyed"}));
    EXPECT_EQ(manager->connection(), nullptr);
    EXPECT_EQ(notices, 1);
}

TEST_F(GameConnectionManagerTest, RoutingSendsReachTheTransportOnlyWhenOneIsActive) {
    manager = std::make_shared<GameConnectionManager>();
    routing->sendMessageToUser("player_1", message("human_user"));  // no transport: dropped
    routing->sendMessageToAll(message("human_user"));
    EXPECT_TRUE(journal.empty());
    auto transport = std::make_shared<FakeConnection>(journal);
    manager->addConnection(transport);
    routing->sendMessageToUser("player_1", message("human_user"));
    routing->sendMessageToAll(message("human_user"));
    EXPECT_EQ(journal, (std::vector<std::string>{"connect", "to player_1", "to all"}));
    // What the transport delivers goes back to the routing service.
    auto incoming = message("player_2");
    incoming->setReciever("human_user");
    // The event carries the shared pointer itself, the type that both the manager and the listener
    // in SetUp() cast to.
    transport->report(GameConnectionEvent::MESSAGE_RECIEVED, incoming);
    EXPECT_EQ(received, (std::vector<std::string>{"human_user"}));
}

TEST_F(GameConnectionManagerTest, TheReportedAddressBecomesTheUsersIdOnlyWhenThereIsAUser) {
    manager = std::make_shared<GameConnectionManager>();
    auto transport = std::make_shared<FakeConnection>(journal);
    manager->addConnection(transport);
    transport->report(GameConnectionEvent::CONNECTED, std::string("peer-7"));  // no user record: nothing
    auto user = std::make_shared<UserVO>("local", "Me");
    players->setPlayerData(user);
    // The same report as before, but a player record now exists, so its id changes from "local" to
    // "peer-7".
    transport->report(GameConnectionEvent::CONNECTED, std::string("peer-7"));
    EXPECT_EQ(user->userID(), "peer-7");
}

// ---- the in-process transport -------------------------------------------------------------------------------

TEST_F(GameConnectionManagerTest, LocalConnectSeatsBothComputerPlayersInOrder) {
    const auto game = singleGame();
    manager = std::make_shared<GameConnectionManager>();
    bus->dispatch(GameConnectionManagerEvent::CONNECT, nullptr, GameConnectionType::LOCAL);
    EXPECT_EQ(human->userID(), "human_user");
    // Both bots are made before either is initialised, and each init already sees three users.
    // Initialising a bot as soon as it was made would show in the order of this list.
    EXPECT_EQ(journal, (std::vector<std::string>{"made player_1", "made player_2", "init player_1 with 3 users",
                                                 "init player_2 with 3 users"}));
    const auto& users = *game->userList();
    // Fatal on purpose: the indexing below would run past the end of a shorter list.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1]->userID(), "player_1");
    EXPECT_EQ(users[2]->userID(), "player_2");

    journal.clear();
    bus->dispatch(GameConnectionManagerEvent::DISCONNECT);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroyed player_1", "destroyed player_2"}));
    EXPECT_EQ(notices, 1);
    // Disconnecting the in-process transport also clears up the controller: the game and the
    // computer players' user records are gone, so the same ids can be registered anew.
    EXPECT_EQ(games->getGameByID("SINGLE_GAME"), nullptr);
    EXPECT_EQ(games->getUserByID("player_1"), nullptr);
}

TEST_F(GameConnectionManagerTest, LocalDeliveryByAddress) {
    const auto game = singleGame();
    auto transport = std::make_shared<LocalConnection>(game);
    std::vector<std::string> delivered;
    transport->dispatcher()->add("test", [&](const std::string& id, platform::Object*, const platform::Data& data) {
        const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&data);
        if (id == GameConnectionEvent::MESSAGE_RECIEVED && msg) delivered.push_back((*msg)->reciever());
    });
    transport->connectToServer();
    transport->sendMessageToUser("player_2", message("human_user"));
    // An id outside the game is dropped without an event, which leaves one delivery in the list.
    transport->sendMessageToUser("stranger", message("human_user"));  // no such user: dropped
    EXPECT_EQ(delivered, (std::vector<std::string>{"player_2"}));

    delivered.clear();
    // The sender is skipped by comparing ids. With human_user, player_1 and player_2 seated,
    // player_1 reaches two, while an unknown sender matches nobody and reaches three.
    transport->sendMessageToAll(message("player_1"));  // one of the three: the two others
    EXPECT_EQ(delivered.size(), 2u);
    delivered.clear();
    transport->sendMessageToAll(message("somebody"));  // none of them: all three
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_TRUE(delivered.front().empty()) << "sending to all does not address the message";
    // No manager owns this transport, so TearDown() would not destroy it.
    transport->destroy();
}

// The manager takes the in-process transport's arrivals straight: each reaches the routing service once, the
// transport's own listeners still hear it, and a replaced transport reaches nobody.
TEST_F(GameConnectionManagerTest, LocalArrivalsReachTheRoutingOnceAndStopWithTheTransport) {
    const auto game = singleGame();
    manager = std::make_shared<GameConnectionManager>();
    auto transport = std::make_shared<LocalConnection>(game);
    int heardOnSignal = 0;
    transport->dispatcher()->add("test", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == GameConnectionEvent::MESSAGE_RECIEVED) ++heardOnSignal;
    });
    manager->addConnection(transport);
    transport->sendMessageToUser("player_1", message("human_user"));
    transport->sendMessageToAll(message("player_1"));
    // One direct message keeps its address; the message to all from player_1 arrives twice with an
    // empty one. That makes three in total, and a doubled route to the service would give six.
    EXPECT_EQ(received, (std::vector<std::string>{"player_1", "", ""}));
    EXPECT_EQ(heardOnSignal, 3);

    received.clear();
    manager->addConnection(std::make_shared<FakeConnection>(journal));
    // The test still holds the replaced transport and sends through it, so an empty list means
    // that its link to the manager was cut.
    transport->sendMessageToUser("player_1", message("human_user"));
    EXPECT_TRUE(received.empty());
}

TEST_F(GameConnectionManagerTest, WithoutComputerPlayersInstalledTheGameStaysOpen) {
    // Overrides the factory from SetUp(). Without one no bots are made and no seats are filled, so
    // the human stays the only user.
    LocalConnection::setBotFactory({});
    const auto game = singleGame();
    auto transport = std::make_shared<LocalConnection>(game);
    transport->connectToServer();
    EXPECT_TRUE(transport->botList().empty());
    EXPECT_EQ(game->userList()->size(), 1u);
    transport->destroy();
}

}  // namespace
}  // namespace vesk::game
