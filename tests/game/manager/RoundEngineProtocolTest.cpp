#include <gtest/gtest.h>

#include <algorithm>

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/AbstractGameManager.hpp"
#include "game/manager/ChatLineVO.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "game/support/TestDeck.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/support/TestTransport.hpp"
#include "game/utils/GameMessageCreator.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {
namespace {

const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// ---- fixture: one real seat (the user's, FIRST, the dealer) and two peers played by the test --------------------
// The deck is not shuffled, so FIRST holds the queen, jack, 10 and 9 of spade and the 10, 9, 8 and 7 of diamond;
// SECOND ("player_1") the ace, king, queen and jack of club and the queen, jack, 10 and 9 of heart; THIRD
// ("player_2") the 10 and 9 of club, the ace and king of spade and the ace, king, queen and jack of diamond. The
// table cards are the ace and king of heart.

class RoundEngineProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_shared<GameVO>("SINGLE_GAME", true, true);
        for (const auto& [id, nick] : {std::pair{"human_user", "Anna"}, {"player_1", "Bruno"}, {"player_2", "Clara"}}) {
            game->addUser(std::make_shared<UserVO>(id, nick));
        }
        transport = std::make_shared<test::TestTransport>(registry.messages, game);
        transport->connect();
        seat->init(game, (*game->userList())[0]);
        seat->dispatcher()->add("events", [this](const std::string& id, platform::Object*, const platform::Data&) {
            events.push_back(id);
        });
    }
    void TearDown() override { seat->destroy(); }

    // A message from a peer, addressed to the seat, as the transport would deliver it.
    void deliver(const std::shared_ptr<CommunicationMessage>& msg) {
        msg->setReciever("human_user");
        registry.messages->recievedMessage(msg);
    }
    GameMessageCreator& from(const std::string& userID) { return userID == "player_1" ? p1 : userID == "player_2" ? p2 : stranger; }
    void answer(const std::string& userID, const std::string& kind) { deliver(from(userID).createInfoResponseMessage(kind)); }
    void bothAnswer(const std::string& kind) {
        answer("player_1", kind);
        answer("player_2", kind);
    }
    void move(const std::string& userID, const std::string& cardID) { deliver(from(userID).creatTurnMoveInfoMessage(cardID)); }
    // Messages the seat sent so far.
    std::size_t sent() const {
        return static_cast<std::size_t>(std::count_if(transport->carried().begin(), transport->carried().end(),
                                                      [](const auto& m) { return m->sender() == "human_user"; }));
    }
    bool raised(const std::string& id) const { return std::find(events.begin(), events.end(), id) != events.end(); }

    // Handshake and deal, answered by both peers, up to the bid command to SECOND.
    void dealToFirstBid() {
        seat->onInitReady();
        bothAnswer(GameConnectionMessage::USER_INIT);
        seat->startGame();
        bothAnswer(GameMessage::GAME_INITED);
        bothAnswer(GameMessage::GAME_CARDS);
        seat->resumeTrading();
    }
    // Handshake, deal, SECOND passes, THIRD takes the table cards and buries the 10 and 9 of club: SECOND leads.
    void playToFirstTrick() {
        seat->onInitReady();
        bothAnswer(GameConnectionMessage::USER_INIT);
        ASSERT_TRUE(raised(GameVOEvent::GAME_INITED));
        seat->startGame();
        bothAnswer(GameMessage::GAME_INITED);
        ASSERT_EQ(seat->playingCards().size(), 8u);
        bothAnswer(GameMessage::GAME_CARDS);
        seat->resumeTrading();  // the bid command to SECOND
        deliver(p1.creatDecissionInfoMesage(TurnDecisionEvent::PASS));
        seat->resumeTrading();
        deliver(p2.creatDecissionInfoMesage(TurnDecisionEvent::TAKE_CARDS));
        seat->resumeTrading();
        deliver(p2.createDiggingMessage(card.hand({"10_club", "9_club"})));
        ASSERT_EQ(seat->currentState(), GameState::PLAYING);
        ASSERT_EQ(seat->getPlayerRoleByID(T), PlayerRole::LIELAIS);
        ASSERT_EQ(seat->startPlayerPosition(), S);
        events.clear();
    }
    // The seat plays a card of its hand as the game screen does.
    void playOwn(const std::string& id) { seat->playCard(card[id]); }
    // The first trick up to the seat's own card, answered: SECOND leads a heart, THIRD follows, the seat trumps.
    void playFirstTrickToOwnCard() {
        move("player_1", "9_heart");
        move("player_2", "king_heart");
        deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
        playOwn("queen_spade");
        bothAnswer(GameTurnEvent::MOVE);
    }

    test::TestRegistry registry{{.random = std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.0})}};
    test::TestDeck card{registry.cards()};
    GamePtr game;
    std::shared_ptr<test::TestTransport> transport;
    std::shared_ptr<AbstractGameManager> seat = std::make_shared<AbstractGameManager>();
    GameMessageCreator p1{"player_1"}, p2{"player_2"}, stranger{"stranger"};
    std::vector<std::string> events;
};

// ---- refused messages ----------------------------------------------------------------------------------------

struct Forged {
    const char* name;
    std::function<std::shared_ptr<CommunicationMessage>(GameMessageCreator& p1, GameMessageCreator& p2,
                                                        GameMessageCreator& stranger)>
        make;
    const char* diagnostic;  // part of what the seat writes on stderr
};

class RefusedMessages : public RoundEngineProtocol, public ::testing::WithParamInterface<Forged> {};

TEST_P(RefusedMessages, LeaveTheRoundAsItWasAndAreNotAnswered) {
    playToFirstTrick();
    const std::size_t before = sent();
    const std::string state = seat->currentState();
    ::testing::internal::CaptureStderr();
    deliver(GetParam().make(p1, p2, stranger));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(GetParam().diagnostic), std::string::npos) << err;
    EXPECT_TRUE(seat->currentCardsInPlay().empty());
    EXPECT_EQ(seat->currentState(), state);
    EXPECT_EQ(seat->currentRound()->type(), GameType::NORMAL);
    EXPECT_EQ(seat->playingCards().size(), 8u);
    EXPECT_EQ(sent(), before);
    EXPECT_TRUE(events.empty()) << events.front();
    // The genuine lead is still taken afterwards.
    move("player_1", "10_heart");
    EXPECT_EQ(seat->currentCardsInPlay().size(), 1u);
    EXPECT_EQ(sent(), before + 1);
}

// The declarer's burial names its two cards; a list that names a card twice (however written) or a card outside
// the deck is refused, and the genuine burial is still taken.
TEST_F(RoundEngineProtocol, ABurialThatNamesACardTwiceOrOutsideTheDeckIsRefused) {
    dealToFirstBid();
    deliver(p1.creatDecissionInfoMesage(TurnDecisionEvent::PASS));
    seat->resumeTrading();
    deliver(p2.creatDecissionInfoMesage(TurnDecisionEvent::TAKE_CARDS));
    seat->resumeTrading();
    const std::string state = seat->currentState();
    const struct {
        const char* cards;
        const char* diagnostic;
    } cases[] = {
        {"10_club,10_club", "named twice"},
        {" 10_club , 10_club", "named twice"},
        {"9_club,10_club,9_club", "named twice"},
        {"10_club,joker_club", "not in the deck"},
    };
    for (const auto& c : cases) {
        auto burial = p2.createDiggingMessage(card.hand({"10_club", "9_club"}));
        burial->data() = {{"type", GameMessage::ROUND_STATE}, {"state", GameRoundEvent::DIGGED}, {"cards", c.cards}};
        ::testing::internal::CaptureStderr();
        deliver(burial);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.diagnostic), std::string::npos) << c.cards << ": " << err;
        EXPECT_EQ(seat->currentState(), state) << c.cards;
    }
    deliver(p2.createDiggingMessage(card.hand({"10_club", "9_club"})));
    EXPECT_EQ(seat->currentState(), GameState::PLAYING);
}

using Maker = std::function<std::shared_ptr<CommunicationMessage>(GameMessageCreator&, GameMessageCreator&, GameMessageCreator&)>;

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMessages,
    ::testing::Values(
        Forged{"CardOutsideTheDeck", [](auto& a, auto&, auto&) { return a.creatTurnMoveInfoMessage("joker_club"); },
               "not in the deck"},
        Forged{"CardFromTheWrongSeat", [](auto&, auto& b, auto&) { return b.creatTurnMoveInfoMessage("ace_diamond"); },
               "not the turn of"},
        Forged{"CardInThisSeatsHand", [](auto& a, auto&, auto&) { return a.creatTurnMoveInfoMessage("queen_spade"); },
               "in this seat's hand"},
        Forged{"BuriedCard", [](auto& a, auto&, auto&) { return a.creatTurnMoveInfoMessage("10_club"); },
               "already out of the hands"},
        Forged{"CardTheDeclarerHolds", [](auto& a, auto&, auto&) { return a.creatTurnMoveInfoMessage("ace_heart"); },
               "is held by"},
        Forged{"CardFromAStranger", [](auto&, auto&, auto& c) { return c.creatTurnMoveInfoMessage("10_heart"); },
               "has no seat"},
        Forged{"PlayCommandFromAStranger", [](auto&, auto&, auto& c) { return c.createCommandMessage(GameCommand::MAKE_MOVE); },
               "has no seat"},
        Forged{"InitRequestFromAStranger", [](auto&, auto&, auto& c) { return c.creatUserInitInfoMessage("SINGLE_GAME"); },
               "has no seat"},
        Forged{"AnswerFromAStranger",
               [](auto&, auto&, auto& c) { return c.createInfoResponseMessage(GameTurnEvent::END); }, "has no seat"},
        Forged{"BidAfterTheBidding",
               [](auto& a, auto&, auto&) { return a.creatDecissionInfoMesage(TurnDecisionEvent::TAKE_VESK); },
               "bid out of turn"},
        Forged{"SecondBurying",
               [](auto&, auto& b, auto&) {
                   auto m = b.creatTurnMoveInfoMessage("x");
                   m->setId(GameRoundEvent::DIGGED);
                   m->data() = {{"type", GameMessage::ROUND_STATE}, {"state", GameRoundEvent::DIGGED},
                                {"cards", "ace_heart,king_heart"}};
                   return m;
               },
               "does not bury now"},
        Forged{"TrickEndWithoutATrick", [](auto& a, auto&, auto&) { return a.creatTurnEndInfoMessage(S); },
               "did not close the trick"},
        Forged{"RoundEndWithoutATrick", [](auto& a, auto&, auto&) { return a.creatRoundEndInfoMessage(); },
               "did not close the last trick"},
        Forged{"DealFromANonDealer",
               [](auto& a, auto&, auto&) {
                   return a.createCardInfoMessage("ace_club,king_club,queen_club,jack_club,queen_heart,jack_heart,10_heart,9_heart",
                                                  "ace_heart,king_heart");
               },
               "does not deal now"},
        Forged{"PlayCommandOutOfTurn", [](auto&, auto& b, auto&) { return b.createCommandMessage(GameCommand::MAKE_MOVE); },
               "play command out of turn"},
        Forged{"BidCommandWhilePlaying",
               [](auto& a, auto&, auto&) { return a.createCommandMessage(GameCommand::MAKE_DECISION); },
               "bid command out of turn"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---- the follow rule ----------------------------------------------------------------------------------------------

TEST_F(RoundEngineProtocol, AMovesCardIdIsReadWithoutTheBlanksAroundIt) {
    playToFirstTrick();
    // Blanks before, after and on both sides: each reading must end on the card's own id.
    move("player_1", " \t9_heart");
    ASSERT_EQ(seat->currentCardsInPlay().size(), 1u);
    EXPECT_EQ(TrickUtils::cardIn(seat->currentCardsInPlay()[0].get()), card["9_heart"].get());
    move("player_2", "king_heart\n ");
    ASSERT_EQ(seat->currentCardsInPlay().size(), 2u);
    EXPECT_EQ(TrickUtils::cardIn(seat->currentCardsInPlay()[1].get()), card["king_heart"].get());
    // Nothing but blanks names no card.
    ::testing::internal::CaptureStderr();
    move("player_1", " \t ");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not in the deck"), std::string::npos);
    EXPECT_EQ(seat->currentCardsInPlay().size(), 2u);
}

TEST_F(RoundEngineProtocol, AMoveIsRefusedWhenTheSenderProvablyHoldsACardThatFollows) {
    playToFirstTrick();
    move("player_1", "10_heart");
    ASSERT_EQ(seat->currentCardsInPlay().size(), 1u);
    // THIRD took the ace and king of heart with the table cards and buried neither.
    ::testing::internal::CaptureStderr();
    move("player_2", "ace_spade");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("though the seat holds"), std::string::npos);
    EXPECT_EQ(seat->currentCardsInPlay().size(), 1u);
    move("player_2", "king_heart");
    EXPECT_EQ(seat->currentCardsInPlay().size(), 2u);
}

TEST_F(RoundEngineProtocol, AMoveIsRefusedWhenTheOtherSeatShowedItCannotFollow) {
    playToFirstTrick();
    // Trick 1: SECOND leads a heart, THIRD follows, the seat trumps it and closes the trick.
    move("player_1", "9_heart");
    move("player_2", "king_heart");
    deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
    ASSERT_EQ(seat->currentState(), GameState::MOVE);
    playOwn("queen_spade");
    bothAnswer(GameTurnEvent::MOVE);
    ASSERT_TRUE(raised(GameTurnEvent::END));
    EXPECT_EQ(seat->startPlayerPosition(), F);
    seat->sendEndTurnMessage();  // to itself, through the transport
    bothAnswer(GameTurnEvent::END);
    ASSERT_EQ(seat->currentPlayerPosition(), F);  // the winner leads without a command
    // Trick 2: the seat leads a spade; SECOND shows it has none; the ace and king of spade must then be THIRD's.
    playOwn("10_spade");
    bothAnswer(GameTurnEvent::MOVE);
    move("player_1", "10_heart");
    ::testing::internal::CaptureStderr();
    move("player_2", "ace_diamond");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("though the seat must hold"), std::string::npos);
    EXPECT_EQ(seat->currentCardsInPlay().size(), 2u);
    move("player_2", "ace_spade");
    EXPECT_EQ(seat->currentCardsInPlay().size(), 3u);
}

// The seat relays the stores of the current seat and the state to whoever listens for them now, also to a
// listener that came after the seat was set up, when nobody listened.
TEST_F(RoundEngineProtocol, AListenerThatComesLateHearsTheRelayedStores) {
    std::vector<std::string> relayed;
    playToFirstTrick();
    seat->dispatcher()->add("relayed", [&relayed](const std::string& id, platform::Object*, const platform::Data& data) {
        const auto* text = dataCast<std::string>(&data);
        if (id == GameManagerEvent::CURRENT_PLAYER_CHANGED || id == GameManagerEvent::CURRENT_GAME_STATE_CHANGED) {
            relayed.push_back(id + "=" + (text ? *text : std::string()));
        }
    });
    move("player_1", "10_heart");
    move("player_2", "king_heart");
    EXPECT_EQ(relayed, (std::vector<std::string>{GameManagerEvent::CURRENT_PLAYER_CHANGED + "=" + S,
                                                 GameManagerEvent::CURRENT_PLAYER_CHANGED + "=" + T}));
    relayed.clear();
    deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
    EXPECT_EQ(relayed, (std::vector<std::string>{GameManagerEvent::CURRENT_PLAYER_CHANGED + "=" + F,
                                                 GameManagerEvent::CURRENT_GAME_STATE_CHANGED + "=" + GameState::MOVE}));
}

// The record of a card on the table may serve the seat's next card, but one that a listener kept stays as it was.
TEST_F(RoundEngineProtocol, ACardOnTheTableThatAListenerKeptIsNotChangedByTheNextOne) {
    std::vector<std::shared_ptr<PlayedCardVO>> kept;
    seat->dispatcher()->add("kept", [&kept](const std::string& id, platform::Object*, const platform::Data& data) {
        const auto* played = dataCast<std::shared_ptr<PlayedCardVO>>(&data);
        if (id == GameManagerEvent::ADD_CARD_TO_TABLE && played && kept.empty()) kept.push_back(*played);
    });
    std::vector<std::string> heard;
    seat->dispatcher()->add("heard", [&heard](const std::string& id, platform::Object*, const platform::Data& data) {
        const auto* played = dataCast<std::shared_ptr<PlayedCardVO>>(&data);
        if (id == GameManagerEvent::ADD_CARD_TO_TABLE && played) heard.push_back((*played)->player + ":" + (*played)->card->id());
    });
    playToFirstTrick();
    playFirstTrickToOwnCard();
    seat->sendEndTurnMessage();
    bothAnswer(GameTurnEvent::END);
    playOwn("10_spade");
    bothAnswer(GameTurnEvent::MOVE);
    move("player_1", "10_heart");
    move("player_2", "ace_spade");
    EXPECT_EQ(heard, (std::vector<std::string>{S + ":9_heart", T + ":king_heart", S + ":10_heart", T + ":ace_spade"}));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->player, S);
    EXPECT_EQ(kept[0]->card->id(), "9_heart");
}

TEST_F(RoundEngineProtocol, TheOwnSeatMayPlayOnlyAnAllowedCardOfTheDeckInItsTurn) {
    playToFirstTrick();
    ::testing::internal::CaptureStderr();
    seat->playCard(card["7_diamond"]);  // not its turn
    move("player_1", "queen_club");     // a trump led
    move("player_2", "ace_diamond");
    deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
    seat->playCard(card["9_spade"]);  // holds trumps: must play one
    seat->playCard(std::make_shared<CardVO>("7_diamond", "diamond", "7"));  // not the deck's record
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("out of turn"), std::string::npos) << err;
    EXPECT_NE(err.find("breaks the follow rule"), std::string::npos) << err;
    EXPECT_NE(err.find("not a card of the deck"), std::string::npos) << err;
    EXPECT_EQ(seat->currentCardsInPlay().size(), 2u);
    EXPECT_FALSE(seat->isCardAllowed(card["9_spade"]));
    EXPECT_TRUE(seat->isCardAllowed(card["7_diamond"]));
    playOwn("7_diamond");
    EXPECT_EQ(seat->currentCardsInPlay().size(), 3u);
}

TEST_F(RoundEngineProtocol, APlayCommandPromptsOnceAndOnlyFromASeatOfTheGame) {
    playToFirstTrick();
    move("player_1", "9_heart");
    move("player_2", "king_heart");
    const auto prompts = [this] { return std::count(events.begin(), events.end(), GameManagerEvent::MAKE_MOVE); };
    ::testing::internal::CaptureStderr();
    deliver(stranger.createCommandMessage(GameCommand::MAKE_MOVE));
    EXPECT_EQ(prompts(), 0);
    EXPECT_NE(seat->currentState(), GameState::MOVE);
    deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
    deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("repeated play command"), std::string::npos) << err;
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(seat->currentState(), GameState::MOVE);
    playOwn("queen_spade");
    EXPECT_EQ(seat->currentCardsInPlay().size(), 3u);
}

TEST_F(RoundEngineProtocol, AListenerThatDestroysTheSeatHearsNoMoreAndTheStepIsWhole) {
    playToFirstTrick();
    const std::size_t before = sent();
    std::vector<std::string> heard;
    seat->dispatcher()->add("destroyer", [this, &heard](const std::string& id, platform::Object*, const platform::Data&) {
        heard.push_back(id);
        seat->destroy();
    });
    // The card raises the next seat and the card on the table, and is answered.
    move("player_1", "10_heart");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(sent(), before + 1);  // the answer left before anybody heard of the card
    EXPECT_EQ(seat->dispatcher(), nullptr);
}

// ---- bids -----------------------------------------------------------------------------------------------------

TEST_F(RoundEngineProtocol, BidsOutOfTurnAreRefused) {
    dealToFirstBid();
    ::testing::internal::CaptureStderr();
    deliver(p2.creatDecissionInfoMesage(TurnDecisionEvent::TAKE_VESK));  // THIRD bids before SECOND
    seat->addDecision(TurnDecisionEvent::TAKE_CARDS);                    // the dealer bids last
    deliver(p1.creatDecissionInfoMesage("take_everything"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("bid out of turn"), std::string::npos) << err;
    EXPECT_NE(err.find("none of the four bids"), std::string::npos) << err;
    EXPECT_EQ(seat->currentRound(), nullptr);
    EXPECT_EQ(seat->currentPlayerPosition(), S);
    EXPECT_FALSE(seat->hasHeldStep());
    // In turn, the same bid is taken.
    deliver(p1.creatDecissionInfoMesage(TurnDecisionEvent::TAKE_VESK));
    ASSERT_NE(seat->currentRound(), nullptr);
    EXPECT_EQ(seat->currentRound()->type(), GameType::VESK);
    EXPECT_TRUE(seat->hasHeldStep());
}

// ---- chat -------------------------------------------------------------------------------------------------------

TEST_F(RoundEngineProtocol, ChatLinesReachTheOtherSeatsWithTheSendersNick) {
    std::vector<std::pair<std::string, std::string>> lines;
    seat->dispatcher()->add("chat", [&lines](const std::string& id, platform::Object*, const platform::Data& d) {
        if (id != GameManagerEvent::ADD_MESSAGE) return;
        const auto line = dataCast<std::shared_ptr<ChatLineVO>>(d);
        lines.emplace_back(line->nick, line->txt);
    });
    deliver(p2.createSMSMessage("Labdien!"));
    seat->sendSMS("Sveiki");
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{{"Clara", "Labdien!"}}));
    ASSERT_EQ(sent(), 2u);
    EXPECT_EQ(transport->carried()[0]->dataValue("txt"), "Sveiki");
    EXPECT_EQ(transport->carried()[1]->reciever(), "player_2");
}

// ---- queries without a trick, and after destroy ----------------------------------------------------------------

TEST_F(RoundEngineProtocol, QueriesAreHarmlessBeforeAnyTrickAndAfterDestroy) {
    EXPECT_TRUE(seat->currentCardsInPlay().empty());
    EXPECT_FALSE(seat->isFirstCardOnTable());
    EXPECT_EQ(seat->roundCount(), 0u);
    EXPECT_TRUE(seat->totalGamePoints().empty());
    EXPECT_EQ(seat->playerTotalPoints(), 0);
    EXPECT_EQ(seat->getTablePositionByUserID(F), 2u);
    EXPECT_EQ(seat->getTablePositionByUserID(S), 0u);
    EXPECT_EQ(seat->getTablePositionByUserID(T), 1u);
    EXPECT_EQ(seat->getTablePositionByUserID(""), 1u);
    seat->destroy();
    EXPECT_EQ(seat->dispatcher(), nullptr);
    EXPECT_EQ(seat->playerPosition(), "");
    EXPECT_TRUE(seat->playingCards().empty());
    EXPECT_EQ(seat->currentRound(), nullptr);
    seat->resumeTrading();
    seat->playCard(card["7_diamond"]);
    seat->onInitReady();
    deliver(p1.creatTurnMoveInfoMessage("ace_club"));
    EXPECT_EQ(sent(), 0u);
}

// ---- the user's seat ---------------------------------------------------------------------------------------------

class HumanSeatProtocol : public RoundEngineProtocol {
protected:
    HumanSeatProtocol() { seat = std::make_shared<PlayerGameManger>(); }
};

TEST_F(HumanSeatProtocol, TheUsersBidIsRecordedAtOnceAndLeavesWhenResumed) {
    dealToFirstBid();
    deliver(p1.creatDecissionInfoMesage(TurnDecisionEvent::PASS));
    seat->resumeTrading();
    deliver(p2.creatDecissionInfoMesage(TurnDecisionEvent::PASS));
    seat->resumeTrading();
    deliver(p2.createCommandMessage(GameCommand::MAKE_DECISION));
    ASSERT_EQ(seat->currentState(), GameState::DECISION);
    const std::size_t before = sent();
    seat->addDecision(TurnDecisionEvent::TAKE_VESK);
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(seat->currentRound(), nullptr);
    seat->resumeTrading();
    EXPECT_EQ(sent(), before + 2);
    bothAnswer(GameMessage::ROUND_DECISION);
    ASSERT_NE(seat->currentRound(), nullptr);
    EXPECT_EQ(seat->currentRound()->type(), GameType::VESK);
    EXPECT_EQ(seat->getPlayerRoleByID(F), PlayerRole::LIELAIS);
}

TEST_F(HumanSeatProtocol, ItsOwnTrickEndAnswerIsCountedOnceWithoutTheTransport) {
    playToFirstTrick();
    playFirstTrickToOwnCard();
    ASSERT_TRUE(raised(GameTurnEvent::END));
    const std::size_t carried = transport->carried().size();
    seat->sendEndTurnMessage();
    seat->sendEndTurnMessage();  // a second call answers nothing
    EXPECT_EQ(transport->carried().size(), carried);
    events.clear();
    answer("player_1", GameTurnEvent::END);
    EXPECT_FALSE(raised(GameManagerEvent::MAKE_MOVE));  // still waiting for THIRD
    answer("player_2", GameTurnEvent::END);
    EXPECT_TRUE(raised(GameManagerEvent::MAKE_MOVE));  // the winner leads
}

TEST_F(HumanSeatProtocol, RefusesACardItDoesNotHoldOrMayNotPlayAndLeavesTheRoundAsItWas) {
    playToFirstTrick();
    move("player_1", "queen_club");  // a trump led
    move("player_2", "ace_diamond");
    deliver(p2.createCommandMessage(GameCommand::MAKE_MOVE));
    ASSERT_EQ(seat->currentState(), GameState::MOVE);
    const CardVector handBefore = seat->playingCards();
    const std::size_t sentBefore = sent();
    events.clear();
    const struct {
        const char* card;
        const char* diagnostic;
    } refused[] = {
        {"king_club", "does not hold"},       // SECOND holds it
        {"queen_club", "does not hold"},      // already on the table
        {"10_club", "does not hold"},         // buried by THIRD
        {"ace_heart", "does not hold"},       // a table card THIRD took
        {"9_spade", "breaks the follow rule"},  // held, but a trump must follow
    };
    for (const auto& move : refused) {
        ::testing::internal::CaptureStderr();
        seat->playCard(card[move.card]);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(move.diagnostic), std::string::npos) << move.card << ": " << err;
        EXPECT_EQ(seat->playingCards(), handBefore) << move.card;
        EXPECT_EQ(seat->currentCardsInPlay().size(), 2u) << move.card;
    }
    EXPECT_EQ(sent(), sentBefore);
    EXPECT_TRUE(events.empty());
    // The seat takes the played card out of its hand itself.
    playOwn("7_diamond");
    EXPECT_EQ(seat->currentCardsInPlay().size(), 3u);
    EXPECT_EQ(seat->playingCards().size(), 7u);
    EXPECT_EQ(std::count(seat->playingCards().begin(), seat->playingCards().end(), card["7_diamond"]), 0);
}

TEST_F(HumanSeatProtocol, BuriesOnlyCardsItHoldsAndTakesThemOutOfTheHand) {
    dealToFirstBid();
    deliver(p1.creatDecissionInfoMesage(TurnDecisionEvent::PASS));
    seat->resumeTrading();
    deliver(p2.creatDecissionInfoMesage(TurnDecisionEvent::PASS));
    seat->resumeTrading();
    deliver(p2.createCommandMessage(GameCommand::MAKE_DECISION));
    seat->addDecision(TurnDecisionEvent::TAKE_CARDS);
    seat->resumeTrading();
    bothAnswer(GameMessage::ROUND_DECISION);
    ASSERT_EQ(seat->currentState(), GameState::DIGING);
    ASSERT_EQ(seat->playingCards().size(), 10u);
    const std::size_t sentBefore = sent();
    ::testing::internal::CaptureStderr();
    seat->addDiggedCards({card["ace_heart"], card["king_club"]});  // SECOND holds the king of club
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("does not hold"), std::string::npos) << err;
    EXPECT_EQ(seat->playingCards().size(), 10u);
    EXPECT_EQ(sent(), sentBefore);
    // The hand itself may be what the caller passes.
    seat->addDiggedCards(CardVector(seat->playingCards().end() - 2, seat->playingCards().end()));
    EXPECT_EQ(seat->playingCards().size(), 8u);
    EXPECT_EQ(sent(), sentBefore + 2);
}

}  // namespace
}  // namespace vesk::game
