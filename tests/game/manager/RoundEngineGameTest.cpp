#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/MessageType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "game/service/LogEvent.hpp"
#include "game/support/PacedSeat.hpp"
#include "game/support/SeatOwner.hpp"
#include "game/support/TestDeck.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/support/TestTransport.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::game {
namespace {

using test::BidPlan;
using test::RoundView;
using test::SeatOwner;

const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// ---- fixture: three seats on the test transport -----------------------------------------------------------------
// FIRST is the user's seat driven like the game screen, SECOND a seat that paces its sends like a computer
// player's, THIRD a plain engine seat; the two last are driven like computer players.

class RoundEngineGame : public ::testing::Test {
protected:
    explicit RoundEngineGame(std::shared_ptr<platform::Random> random = std::make_shared<platform::SeededRandom>(7))
    {
        registry.emplace(test::RegistryOptions{.random = std::move(random)});
    }

    // `listen` is called with each seat before it is set up.
    void start(std::function<BidPlan(unsigned)> plan, bool tableGame = true,
               const std::function<void(AbstractGameManager&)>& listen = nullptr) {
        game = std::make_shared<GameVO>("SINGLE_GAME", true, tableGame);
        for (const auto& [id, nick] : {std::pair{"human_user", "Anna"}, {"player_1", "Bruno"}, {"player_2", "Clara"}}) {
            game->addUser(std::make_shared<UserVO>(id, nick));
        }
        transport = std::make_shared<test::TestTransport>(registry->messages, game);
        if (repeated) transport->repeat(repeated);
        transport->connect();
        registry->currentGame->dispatcher()->add("log", [this](const std::string& id, platform::Object*,
                                                             const platform::Data& d) {
            if (id == LogEvent::ADD_LOG_MESSAGE) log.push_back(dataCast<std::string>(d));
        });
        registry->messages->deactivateReciever();

        owners.push_back(std::make_shared<SeatOwner>(std::make_shared<PlayerGameManger>(), SeatOwner::Style::Screen, plan));
        owners.push_back(std::make_shared<SeatOwner>(std::make_shared<test::PacedSeat>(), SeatOwner::Style::Bot, plan, true));
        owners.push_back(std::make_shared<SeatOwner>(std::make_shared<AbstractGameManager>(), SeatOwner::Style::Bot, plan));
        for (const auto& owner : owners) {
            owner->attach(attachOnly);
            if (listen) listen(*owner->seat());
        }
        // The computer seats open as soon as they are seated; their requests wait in the inbox.
        for (int i : {1, 2}) {
            owners[i]->seat()->init(game, (*game->userList())[i]);
            owners[i]->seat()->onInitReady();
        }
        // The game screen has activated.
        owners[0]->seat()->init(game, (*game->userList())[0]);
        owners[0]->seat()->onInitReady();
        registry->messages->activateReciever();
        registry->messages->getSavedMessages("human_user");
    }

    // Runs the clock until every seat has scored `rounds` rounds (or nothing is due any more).
    ::testing::AssertionResult playRounds(unsigned rounds) {
        for (int steps = 0; steps < 200000; ++steps) {
            if (std::all_of(owners.begin(), owners.end(), [rounds](const auto& o) { return o->rounds().size() >= rounds; })) {
                return ::testing::AssertionSuccess();
            }
            if (!platform::Clock::main().runNext()) break;
        }
        auto failure = ::testing::AssertionFailure() << "the game stalled; rounds scored:";
        for (const auto& owner : owners) failure << ' ' << owner->seat()->playerPosition() << '=' << owner->rounds().size();
        return failure;
    }

    void TearDown() override {
        for (const auto& owner : owners) owner->release();
        if (transport) transport->disconnect();
    }

    // Ends the game and sets up a fresh registry with `random`, for a second game in the same test.
    void restart(std::shared_ptr<platform::Random> random) {
        TearDown();
        owners.clear();
        transport.reset();
        log.clear();
        registry.emplace(test::RegistryOptions{.random = std::move(random)});
    }

    // Every seat's view of the rounds it scored, seat by seat.
    std::vector<std::vector<RoundView>> roundsOfEverySeat() const {
        std::vector<std::vector<RoundView>> rounds;
        for (const auto& owner : owners) rounds.push_back(owner->rounds());
        return rounds;
    }

    std::optional<test::TestRegistry> registry;
    // The ids the owners of the next game listen to; empty: every id.
    std::vector<std::string> attachOnly;
    // The messages the transport of the next game carries twice.
    std::function<bool(const CommunicationMessage&)> repeated;
    GamePtr game;
    std::shared_ptr<test::TestTransport> transport;
    std::vector<std::shared_ptr<SeatOwner>> owners;
    std::vector<std::string> log;
};

// The dealer's hand holds 8-11 and 22-25 of the deck, the next seat 0-3 and 14-17, the previous 4-7 and 18-21.
class UnshuffledGame : public RoundEngineGame {
protected:
    UnshuffledGame() : RoundEngineGame(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.0})) {}
};

// The same plan for every round: the hand `hand` declares `bid`.
std::function<BidPlan(unsigned)> always(int hand, std::string bid) {
    return [hand, bid](unsigned) { return BidPlan{hand, bid}; };
}

// ---- whole rounds of every contract ------------------------------------------------------------------------------

TEST_F(RoundEngineGame, EverySeatAgreesOnEveryRoundOfEveryContract) {
    // Two turns of the dealer, each contract declared from another bidding hand.
    const std::vector<BidPlan> plan = {
        {2, TurnDecisionEvent::TAKE_CARDS},       {0, TurnDecisionEvent::TAKE_VESK},
        {1, TurnDecisionEvent::TAKE_LITTLE_VESK}, {-1, TurnDecisionEvent::PASS},
        {0, TurnDecisionEvent::TAKE_CARDS},       {2, TurnDecisionEvent::TAKE_VESK},
        {2, TurnDecisionEvent::TAKE_LITTLE_VESK}, {1, TurnDecisionEvent::TAKE_CARDS}};
    const std::vector<std::string> contract = {GameType::NORMAL, GameType::VESK,   GameType::MAZA_VESK, GameType::GALDS,
                                               GameType::NORMAL, GameType::VESK,   GameType::MAZA_VESK, GameType::NORMAL};
    start([&plan](unsigned round) { return plan[round % plan.size()]; });
    ASSERT_TRUE(playRounds(static_cast<unsigned>(plan.size())));

    const std::string seats[3] = {F, S, T};
    std::map<std::string, int> totals;
    for (std::size_t r = 0; r < plan.size(); ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        const RoundView& view = owners[0]->rounds()[r];
        for (int i : {1, 2}) EXPECT_EQ(owners[i]->rounds()[r], view) << "seat " << seats[i] << " sees another round";
        EXPECT_EQ(view.type, contract[r]);

        // The dealer of round r is seats[r % 3]; the first bidder sits after it.
        const std::string dealer = seats[r % 3];
        EXPECT_EQ(view.dealerAfter, seats[(r + 1) % 3]);
        const std::string declarer = plan[r].declarerHand < 0 ? "" : seats[(r + 1 + plan[r].declarerHand) % 3];
        for (const auto& seat : seats) {
            EXPECT_EQ(view.roles.at(seat), seat == declarer ? PlayerRole::LIELAIS : PlayerRole::MAZAIS) << seat;
        }

        const int cardPoints = view.cardPoints.at(F) + view.cardPoints.at(S) + view.cardPoints.at(T);
        const int gamePoints = view.gamePoints.at(F) + view.gamePoints.at(S) + view.gamePoints.at(T);
        const unsigned tricks = view.tricks.at(F) + view.tricks.at(S) + view.tricks.at(T);
        if (view.type == GameType::NORMAL || view.type == GameType::VESK) {
            EXPECT_EQ(cardPoints, 120);  // buried pair and vesk table cards count for their seats
            EXPECT_EQ(gamePoints, 0);
            EXPECT_EQ(tricks, 8u);
        } else if (view.type == GameType::MAZA_VESK) {
            // Ends with the declarer's first trick, or after eight tricks that it never took.
            const unsigned declarerTricks = view.tricks.at(declarer);
            EXPECT_LE(declarerTricks, 1u);
            EXPECT_EQ(tricks < 8, declarerTricks == 1);
            EXPECT_EQ(owners[0]->rounds()[r].cardsLeft, 8u - tricks);
        } else {
            EXPECT_EQ(tricks, 8u);
        }
        for (const auto& seat : seats) {
            totals[seat] += view.gamePoints.at(seat);
            EXPECT_EQ(view.totals.at(seat), totals[seat]) << seat;
        }
        (void)dealer;
    }
    EXPECT_EQ(owners[0]->seat()->playerTotalPoints(), totals[F]);
    for (const auto& owner : owners) EXPECT_EQ(owner->seat()->roundCount(), plan.size());
}

// ---- peers that repeat themselves ----------------------------------------------------------------------------------

struct Repeating {
    const char* name;
    const std::string& type;  // the message type the transport carries twice
};

class RepeatingPeers : public RoundEngineGame, public ::testing::WithParamInterface<Repeating> {};

TEST_P(RepeatingPeers, EndWithTheSameRoundsTotalsAndLogAsTheCleanGame) {
    const std::vector<BidPlan> bids = {{2, TurnDecisionEvent::TAKE_CARDS}, {0, TurnDecisionEvent::TAKE_VESK},
                                       {1, TurnDecisionEvent::TAKE_LITTLE_VESK}, {-1, TurnDecisionEvent::PASS}};
    const auto plan = [&bids](unsigned round) { return bids[round % bids.size()]; };
    constexpr unsigned kRounds = 8;
    start(plan);
    ASSERT_TRUE(playRounds(kRounds));
    const auto clean = roundsOfEverySeat();
    const auto cleanLog = log;
    std::vector<std::vector<std::string>> cleanEvents;
    for (const auto& owner : owners) cleanEvents.push_back(owner->events());

    restart(std::make_shared<platform::SeededRandom>(7));
    const std::string type = GetParam().type;
    repeated = [type](const CommunicationMessage& m) { return m.type() == type; };
    ::testing::internal::CaptureStderr();
    start(plan);
    const auto played = playRounds(kRounds);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(played);

    const auto hostile = roundsOfEverySeat();
    for (std::size_t seat = 0; seat < owners.size(); ++seat) {
        ASSERT_GE(hostile[seat].size(), kRounds);
        for (unsigned r = 0; r < kRounds; ++r) EXPECT_EQ(hostile[seat][r], clean[seat][r]) << "seat " << seat << ", round " << r;
        // Nobody is prompted twice: each seat raised what it raised in the clean game, in the same order.
        const auto& events = owners[seat]->events();
        const auto& expected = cleanEvents[seat];
        const std::size_t common = std::min(events.size(), expected.size());
        const auto differ = std::mismatch(expected.begin(), expected.begin() + static_cast<long>(common), events.begin());
        EXPECT_EQ(differ.first - expected.begin(), static_cast<long>(common))
            << "seat " << seat << " first differs at event " << (differ.first - expected.begin()) << ": "
            << *differ.second;
    }
    // Each bid is logged once, as in the clean game.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(std::min(log.size(), cleanLog.size()))),
              cleanLog);
    // Every repeat is refused, yet stderr gets a few lines per writer, not one per repeat.
    const auto repeats = static_cast<std::size_t>(std::count_if(
        transport->carried().begin(), transport->carried().end(), [&type](const auto& m) { return m->type() == type; }));
    const auto lines = static_cast<std::size_t>(std::count(err.begin(), err.end(), '\n'));
    EXPECT_GT(repeats, 100u);
    EXPECT_LT(lines, 60u) << err;
    // And no seat ever saw a card in two places (checked after every step in Debug builds).
    EXPECT_EQ(err.find("is not whole"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatingPeers,
                         ::testing::Values(Repeating{"EveryAnswerTwice", MessageType::INFO_RESPONSE},
                                           Repeating{"EveryCommandTwice", MessageType::COMMAND}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---- the order of the seat signals -------------------------------------------------------------------------

TEST_F(RoundEngineGame, TheCloserMovesTheTurnBeforeTheTrickEndAndTheLastTrickRaisesNone) {
    start(always(0, TurnDecisionEvent::TAKE_VESK));
    ASSERT_TRUE(playRounds(3));
    std::size_t closerPatterns = 0;
    std::size_t trickEnds = 0;
    for (const auto& owner : owners) {
        const auto& ev = owner->events();
        const auto roundEnd = std::find(ev.begin(), ev.end(), GameRoundEvent::ENDED);
        ASSERT_NE(roundEnd, ev.end());
        std::size_t endsInFirstRound = 0;
        for (std::size_t i = 0; i < ev.size(); ++i) {
            if (ev[i].rfind(GameTurnEvent::END + "=", 0) != 0) continue;
            const std::string winner = ev[i].substr(GameTurnEvent::END.size() + 1);
            const std::string update = GameManagerEvent::UPDATE_CURRENT_PLAYER + "=" + winner;
            const std::string changed = GameManagerEvent::CURRENT_PLAYER_CHANGED + "=" + winner;
            const bool closer = i >= 2 && ev[i - 1] == update && ev[i - 2] == changed;
            const bool receiver = i + 2 < ev.size() && ev[i + 1] == changed && ev[i + 2] == update;
            EXPECT_TRUE(closer != receiver) << owner->seat()->playerPosition() << " at event " << i;
            closerPatterns += closer ? 1 : 0;
            ++trickEnds;
            if (ev.begin() + static_cast<long>(i) < roundEnd) ++endsInFirstRound;
        }
        // Eight tricks, seven trick ends: the last trick is closed by the round end.
        EXPECT_EQ(endsInFirstRound, 7u) << owner->seat()->playerPosition();
    }
    EXPECT_EQ(trickEnds, 3u * 7u * 3u);
    EXPECT_EQ(closerPatterns, 7u * 3u);  // one closer per trick end
}

TEST_F(RoundEngineGame, TheThirdCardOfATrickMovesNoTurnAtTheReceivers) {
    start(always(1, TurnDecisionEvent::TAKE_CARDS));
    ASSERT_TRUE(playRounds(2));
    const std::string card = GameManagerEvent::ADD_CARD_TO_TABLE + "=";
    std::size_t cards = 0;
    for (const auto& owner : owners) {
        const auto& ev = owner->events();
        for (std::size_t i = 1; i < ev.size(); ++i) {
            if (ev[i].rfind(card, 0) != 0) continue;
            ++cards;
            const std::string seat = ev[i].substr(card.size(), ev[i].find(':') - card.size());
            const char place = ev[i].back();
            if (place == '3') {
                // The seat that plays is made current; nobody is shown as next.
                EXPECT_EQ(ev[i - 1], GameManagerEvent::CURRENT_PLAYER_CHANGED + "=" + seat) << ev[i];
            } else {
                EXPECT_EQ(ev[i - 1], GameManagerEvent::UPDATE_CURRENT_PLAYER + "=" +
                                         PlayerPositions::getNextPositionFromPosition(seat))
                    << ev[i];
            }
        }
    }
    EXPECT_EQ(cards, 2u * 8u * 3u * 2u);  // each seat sees the two other cards of every trick
}

// Hears one id alone on a seat signal, as a screen part showing whose turn it is would.
class HintEar : public platform::Object {
public:
    void onHint(const std::string& id, platform::Object*, const platform::Data& data) {
        const auto* seat = dataCast<std::string>(&data);
        heard.push_back(id + "=" + (seat != nullptr ? *seat : std::string("?")));
    }
    std::vector<std::string> heard;
};

TEST_F(RoundEngineGame, AListenerOfTheTurnHintAloneGetsTheHintsOthersIgnore) {
    // First game: the owners hear every id; the hints each seat gives are taken from what they heard.
    start(always(2, TurnDecisionEvent::TAKE_CARDS));
    ASSERT_TRUE(playRounds(2));
    std::vector<std::vector<std::string>> hints(owners.size());
    for (std::size_t i = 0; i < owners.size(); ++i) {
        const auto& ev = owners[i]->events();
        std::copy_if(ev.begin(), ev.end(), std::back_inserter(hints[i]),
                     [](const std::string& e) { return e.rfind(GameManagerEvent::UPDATE_CURRENT_PLAYER + "=", 0) == 0; });
        ASSERT_GT(hints[i].size(), 2u * 8u * 2u) << i;  // about one a card
    }
    // The same game again with owners that hear only the ids they act on, as computer players do: the seat
    // then has nobody for the hint but a listener of the hint alone, which must still get every one.
    restart(std::make_shared<platform::SeededRandom>(7));
    const std::vector<std::string> acted{GameVOEvent::GAME_INITED,   GameManagerEvent::START_TO_PLAY,
                                         GameManagerEvent::OPPONENT_PASSED, GameManagerEvent::START_ROUND,
                                         GameManagerEvent::MAKE_DECISION,   GameManagerEvent::DIGG_CARDS,
                                         GameManagerEvent::MAKE_MOVE,       GameTurnEvent::END,
                                         GameRoundEvent::ENDED};
    attachOnly = acted;
    std::vector<std::shared_ptr<HintEar>> ears;
    start(always(2, TurnDecisionEvent::TAKE_CARDS), true, [&ears](AbstractGameManager& seat) {
        ears.push_back(std::make_shared<HintEar>());
        seat.dispatcher()->addForIds({GameManagerEvent::UPDATE_CURRENT_PLAYER}, ears.back().get(), &HintEar::onHint);
    });
    ASSERT_TRUE(playRounds(2));
    ASSERT_EQ(ears.size(), owners.size());
    for (std::size_t i = 0; i < owners.size(); ++i) {
        EXPECT_EQ(ears[i]->heard, hints[i]) << owners[i]->seat()->playerPosition();
    }
}

TEST_F(RoundEngineGame, WithoutTheTableGameAnAllPassThrowsTheDealInAndTheNextSeatDeals) {
    start(always(-1, TurnDecisionEvent::PASS), false);
    // Two deals thrown in: FIRST, then SECOND dealt; THIRD deals the third.
    const auto dealtTwice = [this] {
        return std::all_of(owners.begin(), owners.end(), [](const auto& o) {
            return o->seat()->dealerPosition() == T &&
                   std::count(o->events().begin(), o->events().end(), GameManagerEvent::START_TO_PLAY) == 3;
        });
    };
    for (int i = 0; i < 100000 && !dealtTwice(); ++i) ASSERT_TRUE(platform::Clock::main().runNext());
    for (const auto& owner : owners) {
        EXPECT_EQ(owner->seat()->roundCount(), 0u);
        EXPECT_EQ(owner->seat()->currentRound(), nullptr);
        EXPECT_EQ(owner->seat()->playingCards().size(), 8u);
        EXPECT_TRUE(owner->seat()->totalGamePoints().empty());
        EXPECT_EQ(std::count(owner->events().begin(), owner->events().end(), GameManagerEvent::START_ROUND), 0);
    }
}

// ---- teardown with work pending -----------------------------------------------------------------------------------

TEST_F(RoundEngineGame, SeatsDestroyedWithWaitsAndSendsPendingHearNothingMore) {
    start(always(2, TurnDecisionEvent::TAKE_CARDS));
    // Into the first round, with pauses and paced sends under way.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(platform::Clock::main().runNext());
    ASSERT_GT(platform::Clock::main().pendingCount(), 0u);
    owners[1]->release();  // the pacing seat, whose sends are waiting
    for (int i = 0; i < 40 && platform::Clock::main().runNext(); ++i) {
    }
    owners[0]->release();
    owners[2]->release();
    while (platform::Clock::main().runNext()) {
    }
    for (const auto& owner : owners) EXPECT_EQ(owner->eventsAfterRelease(), 0u);
    EXPECT_EQ(owners[1]->seat()->dispatcher(), nullptr);
}

TEST_F(RoundEngineGame, TheUsersSeatDropsItsRoundWhenItAnswersTheRoundEnd) {
    start(always(0, TurnDecisionEvent::TAKE_VESK));
    ASSERT_TRUE(playRounds(1));
    const auto& user = owners[0]->seat();
    ASSERT_NE(user->currentRound(), nullptr);
    for (int i = 0; i < 100 && user->currentRound(); ++i) ASSERT_TRUE(platform::Clock::main().runNext());
    EXPECT_EQ(user->currentRound(), nullptr);
    EXPECT_EQ(user->roundCount(), 1u);
    // Closing the result twice answers once: the next round still needs all three answers.
    const auto closer = std::find_if(transport->carried().begin(), transport->carried().end(), [](const auto& m) {
        return m->id() && *m->id() == GameRoundEvent::ENDED;
    });
    ASSERT_NE(closer, transport->carried().end());
    ASSERT_NE((*closer)->sender(), "human_user");  // so that an answer would go through the transport
    const std::size_t carried = transport->carried().size();
    user->sendEndRoundMessage();
    EXPECT_EQ(transport->carried().size(), carried);
    // A computer seat keeps it until the next contract.
    EXPECT_NE(owners[2]->seat()->currentRound(), nullptr);
}

// ---- the deal --------------------------------------------------------------------------------------------------

TEST_F(UnshuffledGame, TheDealFollowsTheIndexRuleOverTheUnshuffledDeck) {
    start(always(0, TurnDecisionEvent::TAKE_VESK));
    // Up to the first bid command: the deal and its two answers.
    for (int i = 0; i < 10000 && owners[1]->seat()->currentState() != "GameState.DECISION"; ++i) {
        ASSERT_TRUE(platform::Clock::main().runNext());
    }
    std::vector<std::shared_ptr<CommunicationMessage>> deals;
    for (const auto& msg : transport->carried()) {
        if (msg->id() && *msg->id() == GameMessage::GAME_CARDS) deals.push_back(msg);
    }
    ASSERT_EQ(deals.size(), 2u);
    // FIRST deals: first to the seat after it, then to the seat before it.
    EXPECT_EQ(deals[0]->reciever(), "player_1");
    EXPECT_EQ(deals[0]->dataValue("cardList"),
              "ace_club,king_club,queen_club,jack_club,queen_heart,jack_heart,10_heart,9_heart");
    EXPECT_EQ(deals[1]->reciever(), "player_2");
    EXPECT_EQ(deals[1]->dataValue("cardList"),
              "10_club,9_club,ace_spade,king_spade,ace_diamond,king_diamond,queen_diamond,jack_diamond");
    for (const auto& deal : deals) EXPECT_EQ(deal->dataValue("tableCards"), "ace_heart,king_heart");
    EXPECT_EQ(test::idsOf(owners[0]->seat()->playingCards()),
              "queen_spade,jack_spade,10_spade,9_spade,10_diamond,9_diamond,8_diamond,7_diamond");
    for (const auto& owner : owners) EXPECT_EQ(test::idsOf(owner->seat()->tableCards()), "ace_heart,king_heart");
    EXPECT_EQ(test::idsOf(owners[1]->seat()->playingCards()), deals[0]->dataValue("cardList"));
}

TEST_F(UnshuffledGame, TheLittleContractEndsWithTheDeclarersFirstTrick) {
    // SECOND bids first and leads the ace of clubs; THIRD must follow, FIRST has no club: SECOND takes the trick.
    start(always(0, TurnDecisionEvent::TAKE_LITTLE_VESK));
    ASSERT_TRUE(playRounds(1));
    for (const auto& owner : owners) {
        const RoundView& view = owner->rounds()[0];
        EXPECT_EQ(view.type, GameType::MAZA_VESK);
        EXPECT_EQ(view.tricks.at(S), 1u);
        EXPECT_EQ(view.tricks.at(F) + view.tricks.at(T), 0u);
        EXPECT_EQ(view.cardsLeft, 7u);
        EXPECT_EQ(view.gamePoints.at(S), -12);
        EXPECT_EQ(view.winners, (std::vector<std::string>{F, T}));
        EXPECT_EQ(std::count(owner->events().begin(), owner->events().end(), GameTurnEvent::END + "=" + S), 0);
    }
}

// ---- the user's log --------------------------------------------------------------------------------------------

TEST_F(UnshuffledGame, TheUsersLogNamesTheNicksOfDealsBidsAndTheAllPass) {
    // Round 1: the table game (all pass), dealt by the user. Round 2: Bruno deals, Clara takes the table cards.
    start([](unsigned round) { return round == 0 ? BidPlan{-1, TurnDecisionEvent::PASS} : BidPlan{0, TurnDecisionEvent::TAKE_CARDS}; });
    ASSERT_TRUE(playRounds(1));
    for (int i = 0; i < 100000 && owners[0]->seat()->getUserPositionByRole(PlayerRole::LIELAIS).empty(); ++i) {
        ASSERT_TRUE(platform::Clock::main().runNext());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Anna deals the cards.", "Bruno passes.", "Clara passes.",
                                             "Everybody passed: the table game is played.", "Bruno deals the cards.",
                                             "Clara takes the table cards."}));
}

}  // namespace
}  // namespace vesk::game
