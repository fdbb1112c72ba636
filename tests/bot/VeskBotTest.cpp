/*
 * Plays a single-player game against two real computer players on a hand-driven clock and checks
 * when their messages leave, what happens when they are torn down, and that rounds run to their
 * end. SetUp builds the game and connects the local transport, which creates the computer players;
 * openUserSeat then adds the user's seat, whose signals onUserSeat answers. Time moves when a test
 * advances the clock or calls runUntil, so delays can be checked to the millisecond. Messages that
 * pass the routing controller are collected in sent with their clock time. The clock, the
 * injector, the random source and the bot factory are shared by the whole process and are put back
 * after each test.
 */
#include "bot/VeskBot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BotTestSupport.hpp"
#include "bot/BotGameManager.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/connection/LocalConnection.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/MessageType.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/GameConnectionManager.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/GameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/service/PlayerController.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/vo/UserMessageVO.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::bot {
namespace {

using namespace vesk::game;
using platform::Clock;

// ---- fixtures ----------------------------------------------------------------------------------------------

// One message as it left a seat for the transport.
struct Sent {
    // Clock time in milliseconds at the moment the routing controller passed the message on, not
    // when the seat decided to send it.
    double time;
    std::string sender, reciever, type;
};

// A single-player game on the manual clock: the user's seat answers at once and always passes; the computer
// players are the real ones, over the real transport.
class VeskBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because the tests compare absolute times: the handshake is expected at
        // exactly 300, counted from zero.
        Clock::main().reset();
        // Fixed draws keep the computer players' choices the same from run to run.
        random = std::make_unique<testing::ScriptedDraws>(std::vector<double>{0.37, 0.81, 0.12, 0.64, 0.5});
        auto& injector = foundation::Injector::getInstance();
        games = injector.injectById<GameController>(GameController::ID);
        players = injector.injectById<PlayerController>(PlayerController::ID);
        routing = injector.injectById<GameMessageController>(GameMessageController::ID);
        ASSERT_TRUE(games && players && routing);
        human = std::make_shared<UserVO>("human_user", "Me");
        games->addUser(human);
        games->addUser(std::make_shared<UserVO>("player_1", "One"));
        games->addUser(std::make_shared<UserVO>("player_2", "Two"));
        game = std::make_shared<GameVO>("SINGLE_GAME", true, true);
        games->addGame(game);
        // Only the user is put into the game here. The two other users are merely known to the
        // controller; the computer players' users are found in the game's list once the connection
        // is up.
        game->addUser(human);
        players->setPlayerData(human);
        players->setCurrentGame(game);
        // Added before the connection is made, so that a message sent too early, while the
        // computer players are being set up, would be recorded as well.
        routing->dispatcher()->add("test", [this](const std::string& id, platform::Object*, const platform::Data& data) {
            if (id != GameMessageControllerEvent::SEND_MESSAGE_TO_USER) return;
            const auto* send = dataCast<std::shared_ptr<UserMessageVO>>(&data);
            if (!send || !*send || !(*send)->msg) return;
            sent.push_back({Clock::main().now(), (*send)->msg->sender(), (*send)->userID, (*send)->msg->type()});
        });
        // Must be set before CONNECT is dispatched: the transport already has its two computer
        // players when the dispatch returns. The manager is likewise created first, so that it is
        // there to hear CONNECT.
        LocalConnection::setBotFactory(&VeskBot::create);
        connections = std::make_shared<GameConnectionManager>();
        foundation::Notification::mainNotification()->dispatch(GameConnectionManagerEvent::CONNECT, nullptr,
                                                               GameConnectionType::LOCAL);
        transport = std::dynamic_pointer_cast<LocalConnection>(connections->connection());
        ASSERT_TRUE(transport);
        ASSERT_EQ(transport->botList().size(), 2u);
    }

    // gtest calls this even after a failed ASSERT in SetUp, and one test drops the seat itself,
    // hence the null checks. The seat and the connection go before the injector and the clock they
    // were built on are reset.
    void TearDown() override {
        if (seat) seat->destroy();
        if (connections) connections->destroy();
        LocalConnection::setBotFactory({});
        foundation::Injector::getInstance().reset();
        Clock::main().reset();
    }

    // The computer players' seats.
    std::shared_ptr<AbstractGameManager> botSeat(std::size_t i) const {
        auto bot = std::dynamic_pointer_cast<VeskBot>(transport->botList().at(i));
        return std::dynamic_pointer_cast<AbstractGameManager>(bot->gameManager());
    }

    // The game screen activates: the user's seat opens, its answers come at once (on the clock).
    void openUserSeat() {
        seat = std::make_shared<PlayerGameManger>();
        // The listener is in place before init and onInitReady, so signals raised during these
        // calls are answered too.
        seat->dispatcher()->add("user", [this](const std::string& id, platform::Object*, const platform::Data&) {
            onUserSeat(id);
        });
        seat->init(game, human);
        seat->onInitReady();
        // The registry was set up with the receiver off. It is turned on only now, with the seat
        // ready, and the messages saved for the user are then asked for; the other way round they
        // could reach a seat that is not set up.
        routing->activateReciever();
        routing->getSavedMessages(human->userID());
    }

    void onUserSeat(const std::string& id) {
        // A copy of the pointer, which the delayed answers capture as well: the seat object stays
        // alive until they have run, even if the test lets go of its own pointer meanwhile.
        auto s = seat;
        // A delay of 0 takes no clock time but moves the answer out of the signal being
        // dispatched, so the seat finishes its current step before it is called again.
        auto soon = [](std::function<void()> fn) { Clock::main().callLater(0, std::move(fn)); };
        if (id == GameVOEvent::GAME_INITED) soon([s] { s->startGame(); });
        if (id == GameManagerEvent::START_TO_PLAY || id == GameManagerEvent::OPPONENT_PASSED ||
            id == GameManagerEvent::START_ROUND) {
            soon([s] { s->resumeTrading(); });
        }
        if (id == GameManagerEvent::MAKE_DECISION) {
            // The decision is noted at once and the trading resumes from the clock, so the pass is
            // already there when the held step goes on.
            s->addDecision(TurnDecisionEvent::PASS);
            soon([s] { s->resumeTrading(); });
        }
        if (id == GameManagerEvent::MAKE_MOVE) {
            // Plays the first allowed card, then leaves the loop: one signal plays one card, and
            // the list is not walked further after the play.
            for (const auto& card : s->playingCards()) {
                if (!s->isCardAllowed(card)) continue;
                userPlays.push_back(Clock::main().now());
                s->playCard(card);
                break;
            }
        }
        if (id == GameTurnEvent::END) soon([s] { s->sendEndTurnMessage(); });
        if (id == GameRoundEvent::ENDED) {
            // Counted before the reply is sent, so a runUntil waiting for this count stops with
            // the round ended and the user's reply still outstanding.
            ++userRoundsEnded;
            soon([s] { s->sendEndRoundMessage(); });
        }
    }

    // Runs the clock from one due event to the next until `done` holds (or nothing is due).
    bool runUntil(const std::function<bool()>& done, int limit = 100000) {
        // The condition is tested before each event, so the clock stops right after the event that
        // fulfils it and everything later is still pending. The limit turns a game that never gets
        // there into a failure instead of an endless loop.
        while (!done()) {
            if (--limit < 0 || !Clock::main().runNext()) return false;
        }
        return true;
    }

    // Must be declared before registry, whose initializer takes its cards from deck.all(): members
    // are built in the order of their declaration.
    game::test::TestDeck deck;
    game::test::TestRegistry registry{{.deck = deck.all(), .activateReciever = false}};
    std::unique_ptr<testing::ScriptedDraws> random;
    std::shared_ptr<GameController> games;
    std::shared_ptr<PlayerController> players;
    std::shared_ptr<GameMessageController> routing;
    std::shared_ptr<GameConnectionManager> connections;
    std::shared_ptr<LocalConnection> transport;
    std::shared_ptr<PlayerGameManger> seat;
    UserPtr human;
    GamePtr game;
    std::vector<Sent> sent;
    // The time of each card the user played. Tests also use the first entry as the sign that the
    // computer players' answers are waiting to leave.
    std::vector<double> userPlays;
    int userRoundsEnded = 0;
};

// ---- pacing -------------------------------------------------------------------------------------------------

TEST_F(VeskBotTest, TheHandshakeRequestLeavesAfterTheWait) {
    // The user's seat is not opened here, so all traffic comes from the computer players. Each
    // asks the two others, which makes the four messages, and one millisecond before the wait ends
    // there must be none.
    EXPECT_TRUE(sent.empty()) << "nothing leaves when the computer players are set up";
    Clock::main().advance(299);
    EXPECT_TRUE(sent.empty());
    Clock::main().advance(1);
    ASSERT_EQ(sent.size(), 4u);
    std::map<std::string, std::vector<std::string>> to;
    for (const auto& s : sent) {
        EXPECT_EQ(s.time, 300);
        EXPECT_EQ(s.type, MessageType::INFO_REQUEST);
        to[s.sender].push_back(s.reciever);
    }
    EXPECT_EQ(to["player_1"], (std::vector<std::string>{"human_user", "player_2"}));
    EXPECT_EQ(to["player_2"], (std::vector<std::string>{"human_user", "player_1"}));
}

// Every held-back step of a computer seat is released exactly 300 ms after the signal that held it, and every
// answer it sends to the user's card leaves exactly 300 ms after the card.
TEST_F(VeskBotTest, ComputerPlayersResumeAndAnswerAfterTheirPauses) {
    openUserSeat();
    struct Probe {
        std::string signal;
        double time;
        // The starting values are the failing ones: a probe whose checks never ran is reported,
        // not passed over.
        bool heldBefore = false, heldAfter = true;
    };
    std::vector<std::shared_ptr<Probe>> probes;
    for (std::size_t i = 0; i < 2; ++i) {
        auto botSeatI = botSeat(i);
        // The listener is kept by the seat's own dispatcher, so a shared pointer in it would hold
        // the seat alive through itself.
        std::weak_ptr<AbstractGameManager> weakSeat = botSeatI;
        botSeatI->dispatcher()->add("probe", [&probes, weakSeat](const std::string& id, platform::Object*,
                                                                  const platform::Data&) {
            auto s = weakSeat.lock();
            if (!s) return;
            if (id != GameManagerEvent::START_TO_PLAY && id != GameManagerEvent::OPPONENT_PASSED &&
                id != GameManagerEvent::START_ROUND) {
                return;
            }
            // The seat whose own bid started the contract holds nothing.
            if (!s->hasHeldStep()) return;
            // Shared with the two clock callbacks below, which run long after this listener has
            // returned.
            auto probe = std::make_shared<Probe>(Probe{id, Clock::main().now()});
            probes.push_back(probe);
            const double t = probe->time;
            // Half a millisecond to either side of the release, so the result does not hang on the
            // order of events due at the same time. For a signal at 1000 the step must still be
            // held at 1299.5 and be gone at 1300.5.
            Clock::main().callAt(t + 299.5, [probe, weakSeat] {
                if (auto probed = weakSeat.lock()) probe->heldBefore = probed->hasHeldStep();
            });
            Clock::main().callAt(t + 300.5, [probe, weakSeat] {
                if (auto probed = weakSeat.lock()) probe->heldAfter = probed->hasHeldStep();
            });
        });
    }
    ASSERT_TRUE(runUntil([this] { return userRoundsEnded >= 2; }));
    std::map<std::string, int> seen;
    for (const auto& probe : probes) {
        ++seen[probe->signal];
        EXPECT_TRUE(probe->heldBefore) << probe->signal << " at " << probe->time << ": released early";
        EXPECT_FALSE(probe->heldAfter) << probe->signal << " at " << probe->time << ": not released";
    }
    EXPECT_GE(seen[GameManagerEvent::START_TO_PLAY], 4) << "two deals, two receivers or the dealer each";
    EXPECT_GE(seen[GameManagerEvent::START_ROUND], 2);
    EXPECT_GE(seen[GameManagerEvent::OPPONENT_PASSED], 1) << "the user always passes";

    ASSERT_FALSE(userPlays.empty());
    for (double t : userPlays) {
        std::vector<std::string> answered;
        for (const auto& s : sent) {
            // For a card played at 2000, an answer at 2150 falls in the window and fails the time
            // check. One at 2310 falls outside it and is missed by the count of two below, so
            // early and late answers are both caught.
            if (s.reciever == "human_user" && s.time > t && s.time <= t + 300 && s.type == MessageType::INFO_RESPONSE) {
                EXPECT_EQ(s.time, t + 300) << "an answer to the user's card left early";
                answered.push_back(s.sender);
            }
        }
        EXPECT_EQ(answered.size(), 2u) << "both computer players answer the card played at " << t;
    }
}

TEST_F(VeskBotTest, NothingFiresIntoDestroyedComputerPlayers) {
    openUserSeat();
    // Wait for the user's first card: both computer players' answers are then on their way.
    ASSERT_TRUE(runUntil([this] { return !userPlays.empty(); }));
    // This pointer keeps the seat object alive after the transport has let it go, so its queue can
    // still be read below.
    auto botSeat0 = std::dynamic_pointer_cast<BotGameManager>(botSeat(0));
    ASSERT_TRUE(botSeat0);
    // Without a waiting send the rest of the test would pass without showing anything.
    EXPECT_GT(botSeat0->pendingSends(), 0u);
    const auto before = sent.size();
    seat->destroy();
    seat.reset();
    foundation::Notification::mainNotification()->dispatch(GameConnectionManagerEvent::DISCONNECT);
    EXPECT_EQ(connections->connection(), nullptr);
    EXPECT_EQ(botSeat0->pendingSends(), 0u);
    EXPECT_EQ(Clock::main().pendingCount(), 0u) << "every wait and delayed send was cancelled";
    // Anything that survived the disconnect would run here and, if it sent a message, make sent
    // longer than before.
    while (Clock::main().runNext()) {
    }
    EXPECT_EQ(sent.size(), before);
}

TEST_F(VeskBotTest, AHeldBackSendThatEndsTheGameLeavesNothingBehind) {
    openUserSeat();
    ASSERT_TRUE(runUntil([this] { return !userPlays.empty(); }));
    // The exit button is pressed while a computer player's answer leaves: the transport and both computer players
    // go in the middle of the send (the sanitized build sees a seat touched after it has gone).
    bool left = false;
    routing->dispatcher()->add("exit", [this, &left](const std::string& id, platform::Object*,
                                                     const platform::Data& data) {
        if (left || id != GameMessageControllerEvent::SEND_MESSAGE_TO_USER) return;
        const auto* send = dataCast<std::shared_ptr<UserMessageVO>>(&data);
        // The user's own messages are let through, so the disconnect happens inside a send of a
        // computer player.
        if (!send || !*send || !(*send)->msg || (*send)->msg->sender() == human->userID()) return;
        // Set before the dispatch, so that a message sent while the connection is being taken down
        // does not start a second disconnect.
        left = true;
        foundation::Notification::mainNotification()->dispatch(GameConnectionManagerEvent::DISCONNECT);
    });
    ASSERT_TRUE(runUntil([&left] { return left; }));
    EXPECT_EQ(connections->connection(), nullptr);
    // The user's seat is still open here, so its own waits may remain; they are run to the end
    // with the computer players already gone.
    while (Clock::main().runNext()) {
    }
    EXPECT_EQ(Clock::main().pendingCount(), 0u);
}

TEST_F(VeskBotTest, AComputerSeatSetUpAnewSendsNothingItHeldBackBefore) {
    openUserSeat();
    ASSERT_TRUE(runUntil([this] { return !userPlays.empty(); }));
    auto botSeat0 = std::dynamic_pointer_cast<BotGameManager>(botSeat(0));
    ASSERT_TRUE(botSeat0);
    ASSERT_GT(botSeat0->pendingSends(), 0u);
    UserPtr botUser;
    // The seat is matched to its user by position, because init needs the user object and must get
    // the one the seat already plays for.
    for (const auto& user : *game->userList()) {
        if (botSeat0->getPlayerPositionByID(user->userID()) == botSeat0->playerPosition()) botUser = user;
    }
    ASSERT_TRUE(botUser);
    const std::string botID = botUser->userID();
    botSeat0->init(game, botUser);
    EXPECT_EQ(botSeat0->pendingSends(), 0u);
    // Nothing of the old game leaves the seat: what it sends now is the new game's handshake alone.
    const auto before = sent.size();
    // Answers are held for 300 ms and the old ones were queued before this point, so 301 ms is
    // enough for any that survived to leave.
    Clock::main().advance(301);
    for (std::size_t i = before; i < sent.size(); ++i) {
        // The other computer player was not set up again and may rightly send its answers in this
        // time, so only messages from the renewed seat are checked.
        if (sent[i].sender == botID) {
            EXPECT_NE(sent[i].type, MessageType::INFO_RESPONSE) << "an old answer left";
        }
    }
}

TEST_F(VeskBotTest, RoundsRunOnWithEveryHandPlayedOut) {
    openUserSeat();
    // Counts the moves of both computer players together. Two seats with eight cards each over
    // three full rounds would make 48, so the bound of 24 below is a minimum and not the exact
    // number.
    int moves = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        botSeat(i)->dispatcher()->add("count", [&moves](const std::string& id, platform::Object*, const platform::Data&) {
            if (id == GameManagerEvent::MAKE_MOVE) ++moves;
        });
    }
    ASSERT_TRUE(runUntil([this] { return userRoundsEnded >= 3; }));
    // Each seat keeps its own count. The run stops as the user's third round ends, before the
    // user's reply to it is sent, and by then all three must have reached the same round.
    EXPECT_EQ(seat->roundCount(), 3u);
    EXPECT_EQ(botSeat(0)->roundCount(), 3u);
    EXPECT_EQ(botSeat(1)->roundCount(), 3u);
    // Both computer players moved in every round.
    EXPECT_GE(moves, 3 * 8);
}

}  // namespace
}  // namespace vesk::bot
