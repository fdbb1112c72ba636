/*
 * Puts one manager in the seat of player_1 and checks the traffic both ways. Outgoing messages
 * leave through the shared message service, where the fixture records them in place of a
 * transport. Incoming ones are handed to the same service by arrive, and the manager passes on or
 * counts those addressed to its user. Confirmations tie both directions together: a registered
 * count is worked off by answers and then reported once. The service is shared state, so
 * activating, deactivating or destroying affects messages still held there.
 */
#include "game/manager/GameMessageManager.hpp"

#include <gtest/gtest.h>

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/manager/GameMessageManagerEvent.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/utils/GameMessageCreator.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserMessageVO.hpp"

namespace vesk::game {
namespace {

// ---- fixture: the seat of "player_1" in a game of three, and what it sends -------------------------------------

class GameMessageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of joining matters: copies for the other players go out in this order, without
        // player_1.
        for (const char* id : {"human_user", "player_1", "player_2"}) game->addUser(std::make_shared<UserVO>(id, id));
        registry.messages->dispatcher()->add("out", [this](const std::string& id, platform::Object*, const platform::Data& d) {
            if (id != GameMessageControllerEvent::SEND_MESSAGE_TO_USER) return;
            const auto record = dataCast<std::shared_ptr<UserMessageVO>>(d);
            // Stored before the hook runs, so a handler that clears the list really drops the
            // record. Stored afterwards, it would be kept after all.
            sent.push_back(record->msg);
            if (onSend) onSend(record->msg);
        });
        manager->init("player_1", game, registry.messages);
        manager->dispatcher()->add("in", [this](const std::string& id, platform::Object*, const platform::Data& d) {
            if (id == GameMessageManagerEvent::MESSAGE_CONFIRMED) confirmed.push_back(dataCast<std::string>(d));
            if (id == GameMessageManagerEvent::MESSAGE_RECIEVED) {
                received.push_back(dataCast<std::shared_ptr<CommunicationMessage>>(d));
            }
        });
    }
    // A message of another seat as the transport hands it back.
    void arrive(std::shared_ptr<CommunicationMessage> msg, const std::string& to = "player_1") {
        msg->setReciever(to);
        registry.messages->recievedMessage(msg);
    }

    test::TestRegistry registry{{.random = std::make_shared<platform::SeededRandom>(1)}};
    GamePtr game = std::make_shared<GameVO>("SINGLE_GAME");
    std::shared_ptr<GameMessageManager> manager = std::make_shared<GameMessageManager>();
    // They build messages in the name of their player: mine for what this seat sends, human for
    // what reaches it from another one.
    GameMessageCreator mine{"player_1"}, human{"human_user"};
    std::vector<std::shared_ptr<CommunicationMessage>> sent, received;
    std::vector<std::string> confirmed;
    // Empty unless a test sets it. It runs inside the send, so it can answer, change or drop a
    // message before the next addressee's turn.
    std::function<void(const std::shared_ptr<CommunicationMessage>&)> onSend;
};

// ---- sending ----------------------------------------------------------------------------------------------------

TEST_F(GameMessageManagerTest, OtherPlayersGetSeparateCopiesInUserOrder) {
    const auto msg = mine.creatTurnMoveInfoMessage("ace_club");
    manager->sendMessageToOtherPlayers(msg);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->reciever(), "human_user");
    EXPECT_EQ(sent[1]->reciever(), "player_2");
    EXPECT_NE(sent[0], msg);
    EXPECT_NE(sent[0], sent[1]);
    // Only the copies carry an addressee; the caller's message stays as it was and could be sent
    // again.
    EXPECT_EQ(msg->reciever(), "");
    EXPECT_EQ(sent[1]->dataValue("cardID"), "ace_club");
    EXPECT_EQ(*sent[1]->id(), GameTurnEvent::MOVE);
}

// A record nobody kept is used again for the next addressee, but never with what the first one's handler wrote.
TEST_F(GameMessageManagerTest, AnAddresseeThatChangesItsRecordChangesNotTheNextOnes) {
    std::vector<std::string> seen;
    onSend = [this, &seen](const std::shared_ptr<CommunicationMessage>& msg) {
        seen.push_back(msg->reciever() + ":" + msg->dataValue("cardID"));
        // The write falls between the two sends. If the record were reused without being filled
        // again, player_2 would read forged.
        msg->setData("cardID", "forged");
        sent.clear();  // kept by nobody
    };
    const auto msg = mine.creatTurnMoveInfoMessage("ace_club");
    manager->sendMessageToOtherPlayers(msg);
    EXPECT_EQ(seen, (std::vector<std::string>{"human_user:ace_club", "player_2:ace_club"}));
    EXPECT_EQ(msg->dataValue("cardID"), "ace_club");
    EXPECT_EQ(msg->reciever(), "");
}

// Kept copies share what they read with the sender's message: neither a change to one copy nor the sender's next
// message, made in the storage of the last, shows in another.
TEST_F(GameMessageManagerTest, KeptCopiesStayAsSentWhateverChangesAfter) {
    onSend = [](const std::shared_ptr<CommunicationMessage>& msg) {
        // Only the first copy is changed, so the second one shows whether the two still share what
        // was written.
        if (msg->reciever() == "human_user") msg->setData("cardID", "forged");
    };
    manager->sendMessageToOtherPlayers(mine.creatTurnMoveInfoMessage("ace_club"));
    // The message of the line before was a temporary and is gone by now, so this one may be built
    // in its storage while the two kept copies must still read as sent.
    manager->sendMessageToOtherPlayers(mine.creatTurnEndInfoMessage("PlayerPositions.SECOND"));
    ASSERT_EQ(sent.size(), 4u);
    // Copies 0 and 1 belong to the move, 2 and 3 to the end of the turn, each pair in user order.
    EXPECT_EQ(sent[0]->dataValue("cardID"), "forged");
    EXPECT_EQ(sent[1]->dataValue("cardID"), "ace_club");
    EXPECT_EQ(*sent[1]->id(), GameTurnEvent::MOVE);
    EXPECT_EQ(sent[1]->reciever(), "player_2");
    EXPECT_EQ(sent[3]->dataValue("winner"), "PlayerPositions.SECOND");
    EXPECT_FALSE(sent[3]->hasData("cardID"));
}

TEST_F(GameMessageManagerTest, ACountedSendCountsAnswersThatComeBackDuringTheSend) {
    // The receivers answer at once, inside the send, as the in-process transport lets them.
    onSend = [this](const std::shared_ptr<CommunicationMessage>& msg) {
        GameMessageCreator answerer{msg->reciever()};
        arrive(answerer.createInfoResponseMessage(*msg->id()));
    };
    // The count of two has to be in place before the first copy leaves. Both answers arrive before
    // this call returns, and a count made afterwards would miss them.
    manager->sendAndConfirmMessageToOtherPlayers(mine.creatTurnMoveInfoMessage("ace_club"));
    EXPECT_EQ(confirmed, (std::vector<std::string>{GameTurnEvent::MOVE}));
}

TEST_F(GameMessageManagerTest, TheMessageItselfGoesToOneUser) {
    const auto msg = mine.createCommandMessage(GameCommand::MAKE_MOVE);
    // With a single addressee no copy is needed, so the record that arrives is the caller's own
    // and now bears the addressee's name.
    manager->sendMessageTo("player_2", msg);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], msg);
    EXPECT_EQ(msg->reciever(), "player_2");
}

// ---- receiving --------------------------------------------------------------------------------------------------

TEST_F(GameMessageManagerTest, KeepsOnlyWhatIsAddressedToItsUser) {
    // Addressed to player_2 and, on the next line, to human_user: the service carries messages for
    // all seats, so the manager has to drop those of others.
    arrive(human.creatTurnMoveInfoMessage("ace_club"), "player_2");
    arrive(human.createCommandMessage(GameCommand::MAKE_MOVE), "human_user");
    EXPECT_TRUE(received.empty());
    arrive(human.creatTurnMoveInfoMessage("ace_club"));
    arrive(human.createCommandMessage(GameCommand::MAKE_MOVE));
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(GameMessageManagerTest, AnswersCountByTheirMsgIdNeverByTheirId) {
    manager->registerConfirmation(GameTurnEvent::MOVE, 1);
    auto answer = human.createInfoResponseMessage(GameTurnEvent::END);
    // The answer confirms END but carries the id of MOVE. Counting by id would complete the wrong
    // confirmation.
    answer->setId(GameTurnEvent::MOVE);
    arrive(answer);
    EXPECT_TRUE(confirmed.empty());
    arrive(human.createInfoResponseMessage(GameTurnEvent::MOVE));
    EXPECT_EQ(confirmed, (std::vector<std::string>{GameTurnEvent::MOVE}));
    EXPECT_TRUE(received.empty());  // answers are counted, not passed on
}

TEST_F(GameMessageManagerTest, AnAnswerToItselfWaitsInTheInboxWhileTheServiceIsInactive) {
    manager->registerConfirmation(GameTurnEvent::END, 1);
    // While inactive the service holds what arrives, so the answer waits there and the
    // confirmation stays open.
    registry.messages->deactivateReciever();
    manager->sendMessageToSelf(mine.createInfoResponseMessage(GameTurnEvent::END));
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(registry.messages->heldCount(), 1u);
    registry.messages->activateReciever();
    // Held messages are collected per user. Only after this call does the test expect the count to
    // be complete.
    registry.messages->getSavedMessages("player_1");
    EXPECT_EQ(confirmed, (std::vector<std::string>{GameTurnEvent::END}));
    EXPECT_TRUE(sent.empty());  // never through the transport
}

// The owning seat hears first, through its hook; it may let go of the manager from inside (the last owner), and the
// signal's listeners still hear that event, once.
TEST_F(GameMessageManagerTest, TheSeatHookHearsFirstAndMayLetGoOfTheManager) {
    std::vector<std::string> order;
    manager->dispatcher()->add("order", [&order](const std::string& id, platform::Object*, const platform::Data&) {
        order.push_back("signal:" + id);
    });
    // The order list shows for each event that the hook runs before the signal's listeners.
    manager->setSeatHook([this, &order](const std::string& id, platform::Object* target, const platform::Data& d) {
        order.push_back("seat:" + id);
        EXPECT_EQ(target, manager.get());
        if (id == GameMessageManagerEvent::MESSAGE_CONFIRMED) {
            EXPECT_EQ(dataCast<std::string>(d), GameTurnEvent::END);
            // Gives up the fixture's pointer in the middle of reporting. The manager has to stay
            // alive until its listeners have heard the event as well, or the last signal entry
            // would be missing.
            manager.reset();
        }
    });
    arrive(human.createCommandMessage(GameCommand::MAKE_MOVE));
    manager->registerConfirmation(GameTurnEvent::END, 1);
    arrive(human.createInfoResponseMessage(GameTurnEvent::END));
    EXPECT_EQ(manager, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "seat:" + GameMessageManagerEvent::MESSAGE_RECIEVED, "signal:" + GameMessageManagerEvent::MESSAGE_RECIEVED,
                         "seat:" + GameMessageManagerEvent::MESSAGE_CONFIRMED,
                         "signal:" + GameMessageManagerEvent::MESSAGE_CONFIRMED}));
    arrive(human.createCommandMessage(GameCommand::MAKE_MOVE));  // nobody is there any more
    // Still four entries, two for each of the two events: the message after the release reaches
    // neither the hook nor the listener.
    EXPECT_EQ(order.size(), 4u);
}

// ---- teardown -----------------------------------------------------------------------------------------------------

TEST_F(GameMessageManagerTest, DestroyEmptiesTheSharedServiceAndMakesTheManagerInert) {
    // Makes the service hold a message, so that destroy has something to clear. Activating it
    // again does not hand the message over, as received is still empty at the end.
    registry.messages->deactivateReciever();
    arrive(human.creatTurnMoveInfoMessage("ace_club"));
    registry.messages->activateReciever();
    manager->destroy();
    EXPECT_FALSE(registry.messages->activated());
    EXPECT_EQ(registry.messages->heldCount(), 0u);
    EXPECT_EQ(manager->dispatcher(), nullptr);
    EXPECT_EQ(manager->playerID(), "");
    int heard = 0;
    // Set after the teardown on purpose: a destroyed manager must not call a new hook either.
    manager->setSeatHook([&heard](const std::string&, platform::Object*, const platform::Data&) { ++heard; });
    manager->sendMessageToOtherPlayers(mine.creatTurnMoveInfoMessage("ace_club"));
    manager->sendAndConfirmMessageToOtherPlayers(mine.creatTurnMoveInfoMessage("ace_club"));
    manager->registerConfirmation("x", 1);
    EXPECT_TRUE(sent.empty());
    // The service was switched off by destroy, so it is turned on again. Otherwise the next
    // message would be held back and the silence would say nothing about the manager.
    registry.messages->activateReciever();
    arrive(human.creatTurnMoveInfoMessage("ace_club"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vesk::game
