/*
 * Exercises the routing, game, player and current-game services as the shared Injector hands them
 * out. Incoming messages enter at recievedMessage and are held while the receiver is inactive;
 * getSavedMessages delivers the held ones after activation. Outgoing messages go through
 * sendMessageToUser, which addresses the message, calls the router if one is set and then tells
 * the signal. Listeners append what they hear to vectors, so a test can compare the whole
 * sequence, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/injection/Injector.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/CurrentGameControllerEvent.hpp"
#include "game/service/GameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/service/LogEvent.hpp"
#include "game/service/PlayerController.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/utils/GameMessageCreator.hpp"
#include "game/vo/UserMessageVO.hpp"

namespace vesk::game {
namespace {

// ---- fixtures ----------------------------------------------------------------------------------------------

class ServicesTest : public ::testing::Test {
protected:
    // The registry member is constructed before SetUp runs, so the lookups by id come after it. A
    // failed assertion here makes the framework skip the test body, which uses these pointers
    // unchecked.
    void SetUp() override {
        auto& injector = foundation::Injector::getInstance();
        games = injector.injectById<GameController>(GameController::ID);
        players = injector.injectById<PlayerController>(PlayerController::ID);
        current = injector.injectById<CurrentGameController>(CurrentGameController::ID);
        routing = injector.injectById<GameMessageController>(GameMessageController::ID);
        ASSERT_TRUE(games && players && current && routing);
    }
    // The injector is shared by the whole process. The reset keeps held messages, listeners and
    // records of one test from reaching the next.
    void TearDown() override { foundation::Injector::getInstance().reset(); }

    // Records every id on a signal, with the user id of a message's data where there is one.
    void record(const std::shared_ptr<platform::Signal>& signal) {
        // The pointer form of dataCast gives null for data of another type, so one listener serves
        // every signal. A chat message "C" is logged as its event id plus ":C", a string as id
        // plus the string, and other data as the bare id.
        signal->add("test", [this](const std::string& id, platform::Object*, const platform::Data& data) {
            std::string entry = id;
            if (const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&data)) {
                entry += ":" + (*msg)->dataValue("txt");
            }
            if (const auto* text = dataCast<std::string>(&data)) entry += ":" + *text;
            heard.push_back(entry);
        });
    }

    // The receiver starts inactive, so a test can queue messages first and choose when to activate
    // it.
    test::TestRegistry registry{{.activateReciever = false}};
    std::shared_ptr<GameController> games;
    std::shared_ptr<PlayerController> players;
    std::shared_ptr<CurrentGameController> current;
    std::shared_ptr<GameMessageController> routing;
    std::vector<std::string> heard;
    GameMessageCreator factory{"player_1"};
};

const std::string RECEIVED = GameMessageControllerEvent::RECIEVED_MESSAGE;

// ---- routing service ---------------------------------------------------------------------------------------

TEST_F(ServicesTest, HeldMessagesComeNewestFirstAfterActivation) {
    record(routing->dispatcher());
    for (const char* text : {"A", "B", "C"}) routing->recievedMessage(factory.createSMSMessage(text));
    EXPECT_TRUE(heard.empty());
    routing->activateReciever();
    EXPECT_TRUE(heard.empty());  // activation alone delivers nothing
    // Delivery also empties the store. The second call adds nothing, so the log stays at three
    // entries.
    routing->getSavedMessages("human_user");
    EXPECT_EQ(heard, (std::vector<std::string>{RECEIVED + ":C", RECEIVED + ":B", RECEIVED + ":A"}));
    EXPECT_EQ(routing->heldCount(), 0u);
    routing->getSavedMessages("human_user");
    EXPECT_EQ(heard.size(), 3u);
    // Active: delivered as it arrives.
    routing->recievedMessage(factory.createSMSMessage("D"));
    EXPECT_EQ(heard.back(), RECEIVED + ":D");
}

TEST_F(ServicesTest, AMessageSentDuringDeliveryOvertakesOlderHeldOnes) {
    for (const char* text : {"A", "B"}) routing->recievedMessage(factory.createSMSMessage(text));
    record(routing->dispatcher());
    routing->dispatcher()->add("answer", [this](const std::string& id, platform::Object*, const platform::Data& data) {
        const auto& msg = dataCast<const std::shared_ptr<CommunicationMessage>&>(data);
        // The test on "B" ends the chain: the reply passes through this same listener and must not
        // cause another one. The receiver is already active, so the reply goes out at once, inside
        // the delivery of B, while A is still waiting its turn.
        if (id == RECEIVED && msg->dataValue("txt") == "B") routing->recievedMessage(factory.createSMSMessage("reply"));
    });
    routing->activateReciever();
    routing->getSavedMessages();
    EXPECT_EQ(heard, (std::vector<std::string>{RECEIVED + ":B", RECEIVED + ":reply", RECEIVED + ":A"}));
}

TEST_F(ServicesTest, CleanDropsHeldMessagesUndelivered) {
    record(routing->dispatcher());
    routing->recievedMessage(factory.createSMSMessage("A"));
    // Cleaning comes before activation, so a message that survived it would show up in the log on
    // the next getSavedMessages.
    routing->clean();
    routing->activateReciever();
    routing->getSavedMessages();
    EXPECT_TRUE(heard.empty());
    routing->deactivateReciever();
    routing->recievedMessage(factory.createSMSMessage("B"));
    // A null message is not stored: after it the held count is 1, for "B" alone.
    routing->recievedMessage(nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(routing->heldCount(), 1u);
}

TEST_F(ServicesTest, SendToUserAddressesTheMessage) {
    std::vector<std::shared_ptr<UserMessageVO>> sent;
    routing->dispatcher()->add("send", [&sent](const std::string& id, platform::Object*, const platform::Data& data) {
        if (id == GameMessageControllerEvent::SEND_MESSAGE_TO_USER) {
            sent.push_back(dataCast<std::shared_ptr<UserMessageVO>>(data));
        }
    });
    auto msg = factory.createCommandMessage("GameCommand.DEAL");
    // An empty user id or a null message stops the send before anything happens: no event goes
    // out, and the message keeps its empty receiver.
    routing->sendMessageToUser("", msg);
    routing->sendMessageToUser("player_2", nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(msg->reciever(), "");
    routing->sendMessageToUser("player_2", msg);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->userID, "player_2");
    // Compares pointers: listeners get the very message that was passed in, so the receiver set on
    // it is visible to the sender too.
    EXPECT_EQ(sent[0]->msg, msg);
    EXPECT_EQ(msg->reciever(), "player_2");
}


// The transport's router gets each send before the signal's listeners, even those added before it; a second
// router replaces the first, and only the one who set it can take it away.
TEST_F(ServicesTest, TheRouterGetsEachSendFirstAndOnlyItsOwnerRemovesIt) {
    std::vector<std::string> order;
    routing->dispatcher()->add("send", [&order](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == GameMessageControllerEvent::SEND_MESSAGE_TO_USER) order.push_back("signal");
    });
    // Only the addresses matter, as keys for who set a router. Both ints hold 0, yet they are
    // different owners.
    const int first = 0;
    const int second = 0;
    // Logs the message's own receiver next to the target id, which shows that the message is
    // already addressed when the router gets it.
    routing->setRouter(&first, [&order](const std::string& to, const std::shared_ptr<CommunicationMessage>& msg) {
        order.push_back("first:" + to + ":" + msg->reciever());
    });
    routing->sendMessageToUser("player_2", factory.createCommandMessage("GameCommand.DEAL"));
    routing->setRouter(&second, [&order](const std::string& to, const std::shared_ptr<CommunicationMessage>&) {
        order.push_back("second:" + to);
    });
    routing->removeRouter(&first);  // not the one set now
    routing->sendMessageToUser("human_user", factory.createCommandMessage("GameCommand.DEAL"));
    // With its owner removing it, no router is left: the first one doesn't come back, and the
    // third send reaches the signal alone.
    routing->removeRouter(&second);
    routing->sendMessageToUser("player_2", factory.createCommandMessage("GameCommand.DEAL"));
    EXPECT_EQ(order, (std::vector<std::string>{"first:player_2:player_2", "signal", "second:human_user", "signal",
                                               "signal"}));
}
// The service's signal tells of sends and deliveries from the first listener on; once the service drops its signal,
// the old listeners hear nothing and those of the fresh signal hear both again.
TEST_F(ServicesTest, SendsAndDeliveriesAreToldOnTheSignalOfTheMoment) {
    // Nobody has asked for the dispatcher yet in this test, so both calls must cope without a
    // listener. The message received here is not kept for later either.
    routing->activateReciever();
    routing->sendMessageToUser("player_2", factory.createSMSMessage("unheard"));
    routing->recievedMessage(factory.createSMSMessage("unheard"));
    // Holding the old signal keeps its memory in use, so the comparison with the fresh one can't
    // be confused by a reused address.
    const auto old = routing->dispatcher();
    record(old);
    routing->sendMessageToUser("player_2", factory.createSMSMessage("A"));
    routing->recievedMessage(factory.createSMSMessage("B"));
    routing->destroy();
    routing->sendMessageToUser("player_2", factory.createSMSMessage("C"));
    routing->recievedMessage(factory.createSMSMessage("D"));
    const auto fresh = routing->dispatcher();
    EXPECT_NE(fresh, old);
    record(fresh);
    routing->sendMessageToUser("player_2", factory.createSMSMessage("E"));
    // Heard without another activateReciever, so destroy drops the signal but leaves the receiver
    // active.
    routing->recievedMessage(factory.createSMSMessage("F"));
    fresh->removeAll();
    routing->sendMessageToUser("player_2", factory.createSMSMessage("G"));
    routing->recievedMessage(factory.createSMSMessage("H"));
    // Sends appear as the bare id because their data is a UserMessageVO, which the recorder
    // doesn't unpack. Only A, B, E and F fall in a time with listeners, hence four entries.
    const std::string SENT = GameMessageControllerEvent::SEND_MESSAGE_TO_USER;
    EXPECT_EQ(heard, (std::vector<std::string>{SENT, RECEIVED + ":B", SENT, RECEIVED + ":F"}));
}

// ---- game, player and current-game services ----------------------------------------------------------------

TEST_F(ServicesTest, GameServiceRegistersEachRecordOnceAndFindsByUserID) {
    auto a = std::make_shared<UserVO>("player_1", "B");
    // Equal in content but a separate record. Registration goes by identity, so adding the first
    // one twice counts once and this one counts as a second, giving 2. The lookup by their common
    // id returns the one added first.
    auto same = std::make_shared<UserVO>("player_1", "B");
    games->addUser(a);
    games->addUser(a);
    games->addUser(same);
    EXPECT_EQ(games->playerList()->length(), 2u);
    EXPECT_EQ(games->getUserByID("player_1"), a);
    // The lookup reads the record's present id, so a user renamed after registration is found
    // under the new one, and removal by that id takes out this record only.
    a->setUserID("10.0.0.3");
    EXPECT_EQ(games->getUserByID("10.0.0.3"), a);
    games->removeUserByID("10.0.0.3");
    EXPECT_EQ(games->playerList()->length(), 1u);

    auto game = std::make_shared<GameVO>("SINGLE_GAME");
    game->addUser(same);
    games->addGame(game);
    EXPECT_EQ(games->getGameByID("SINGLE_GAME"), game);
    // Removing a game also destroys it and its users, so a user object still held elsewhere loses
    // its dispatcher.
    games->removeGame(game);
    EXPECT_EQ(games->getGameByID("SINGLE_GAME"), nullptr);
    EXPECT_EQ(same->dispatcher(), nullptr);  // destroyed with its game
    games->removeGame(nullptr);
    games->clean();
    EXPECT_EQ(games->playerList()->length(), 0u);
}

TEST_F(ServicesTest, PlayerServiceIsPlayingOnlyInAFullGameWithTheUser) {
    auto me = std::make_shared<UserVO>("human_user", "Anna");
    players->setPlayerData(me);
    auto game = std::make_shared<GameVO>("SINGLE_GAME");
    game->addUser(me);
    // Set while the game has one user. The answer changes once two more join, so isPlaying looks
    // at the game at the time of the call and not at the time it was set.
    players->setCurrentGame(game);
    EXPECT_FALSE(players->isPlaying());
    game->addUser(std::make_shared<UserVO>("player_1", "B"));
    game->addUser(std::make_shared<UserVO>("player_2", "C"));
    EXPECT_TRUE(players->isPlaying());
    EXPECT_EQ(players->currentGame(), game);
    EXPECT_EQ(players->playerData(), me);
}

TEST_F(ServicesTest, CurrentGameLogAndChat) {
    record(current->dispatcher());
    current->addLogMessage("Anna deals");
    // The flag is off before the entry is added, and MESSAGE_ADDED comes all the same. Neither the
    // new entry nor clean turns it on again.
    current->setMessageUptade(false);
    current->messageList()->addItem(std::make_shared<ChatEntryVO>("Anna", "sveiki"));
    current->clean();
    EXPECT_EQ(heard, (std::vector<std::string>{LogEvent::ADD_LOG_MESSAGE + ":Anna deals",
                                               CurrentGameControllerEvent::MESSAGE_ADDED, LogEvent::CLEAR}));
    EXPECT_EQ(current->messageList()->length(), 0u);
    EXPECT_FALSE(current->messageUptade());
}

}  // namespace
}  // namespace vesk::game
