// The game screen played as a user plays it, on the manual clock, against the two real computer players.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "platform/display/Juggler.hpp"
#include "screens/game/components/DeskEvent.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"
#include "screens/game/support/GameFlowFixture.hpp"
#include "screens/menu/MainMenuPM.hpp"
#include "screens/menu/SingleGame.hpp"

namespace vesk::screens::testing {
namespace {

using vesk::game::GameManagerEvent;
using vesk::game::GameState;
using vesk::game::TurnDecisionEvent;

// The clock's time of every id that a seat raised, in order.
struct SeatLog {
    // Kept in the order raised, and an id may appear many times, so the n-th time of an id belongs
    // to its n-th occurrence.
    std::vector<std::pair<std::string, double>> events;
    // The handler captures `this`, so a log must stay at one address while its seat can raise
    // events. The tests therefore size their vector of logs before they call this and never let it
    // grow.
    void listen(vesk::game::IGameManager& seat) {
        seat.dispatcher()->add("log", [this](const std::string& id, platform::Object*, const platform::Data&) {
            // The time is read while the event is being dispatched, in milliseconds of the manual
            // clock, so differences between two entries are exact and can be compared with plain
            // numbers.
            events.emplace_back(id, platform::Clock::main().now());
        });
    }
    // Gives an empty vector when the id was never raised, which is why callers assert that it is
    // not empty before they take front().
    std::vector<double> timesOf(const std::string& id) const {
        std::vector<double> out;
        for (const auto& [e, t] : events) {
            if (e == id) out.push_back(t);
        }
        return out;
    }
};

// Base of the large-stage tests and, through its subclasses, of the menu and phone tests, which
// differ from it only by a flag set in their constructor and, for the menu, a button lookup.
class GameScreenFlowTest : public GameFlowFixture {
protected:
    // Opens the game and lets the first deal arrive.
    void openGame(bool mazaVesk = true) {
        startGame(mazaVesk);
        // The view and the seat are tested first because the predicate also runs before they
        // exist. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(playUntil([this] { return gameView() && seat() && handCards().size() == 8; }, 20000))
            << "the first deal reaches the hand";
    }

    // Looked up by ID rather than through the view, so the lists can still be inspected after the
    // game screen has gone.
    static std::shared_ptr<game::GameViewAssetsController> pools() {
        return service<game::GameViewAssetsController>(game::GameViewAssetsController::ID);
    }
};

// Three records of the same rounds are gathered while the game runs and then compared: what each
// computer player's seat read at a round's end, what the user's result dialogs read, and the rows
// of the score sheet.
TEST_F(GameScreenFlowTest, ManyRoundsOfEveryContractRunAndTheUsersViewAgreesWithTheSeats) {
    policy.bids = {TurnDecisionEvent::PASS, TurnDecisionEvent::TAKE_CARDS, TurnDecisionEvent::TAKE_VESK,
                   TurnDecisionEvent::TAKE_LITTLE_VESK, TurnDecisionEvent::PASS};
    // Opened with the little contract allowed, since the bids above contain it and the contract
    // check below expects it to have been played.
    openGame();
    // What each computer player's seat scored, as it scored it.
    std::vector<std::vector<RoundRead>> botReads(2);
    auto bs = bots();
    // The handlers index `botReads`, which has two slots, by the seat's number; another count of
    // computer players would miss or overrun them.
    ASSERT_EQ(bs.size(), 2u);
    for (std::size_t i = 0; i < bs.size(); ++i) {
        auto botSeat = bs[i]->gameManager();
        // `i` is captured by value because the loop has moved on by the time the handler runs;
        // `botReads` is captured by reference and so must not be resized afterwards.
        botSeat->dispatcher()->add("reads", [&botReads, i, botSeat](const std::string& id, platform::Object*,
                                                                   const platform::Data&) {
            // The listener gets every id its seat raises, so anything but a round's end has to be
            // dropped, or one round would add several reads.
            if (id != vesk::game::GameRoundEvent::ENDED) return;
            botReads[i].push_back(CountedRoundEndPopup::read(botSeat));
        });
    }
    // At each new deal every seat holds the same running totals as the score sheet's last row.
    int dealsChecked = 0;
    // The sheet's columns are the seats in order.
    const std::vector<std::string> columns = {"PlayerPositions.FIRST", "PlayerPositions.SECOND", "PlayerPositions.THIRD"};
    seat()->dispatcher()->add("totals", [&](const std::string& id, platform::Object*, const platform::Data&) {
        const auto rows = scoreRows();
        // At the first deal no round has been scored and the sheet has no row yet, so there is
        // nothing to compare and the deal is not counted.
        if (id != GameManagerEvent::START_TO_PLAY || rows.empty()) return;
        const auto& row = rows.back();
        for (const auto& b : bots()) {
            const auto& totals = b->gameManager()->totalGamePoints();
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Totals are matched to a column by id, not by their place in the list. A seat
                // without an entry counts as 0.
                int value = 0;
                for (const auto& pair : totals) {
                    if (pair->id() == columns[c]) value = vesk::game::RoundUtils::intOf(pair.get());
                }
                EXPECT_EQ(row[c], value) << "column " << c << " after round " << rows.size();
            }
        }
        ++dealsChecked;
    });

    const unsigned ROUNDS = 12;
    // The streamed text is built only on failure, and at that moment the seat may not exist, so
    // each use of it is guarded.
    ASSERT_TRUE(playUntil([this] { return seat() && seat()->roundCount() >= ROUNDS; }))
        << "stuck in round " << (seat() ? seat()->roundCount() : 0) << " in state "
        << (seat() ? seat()->currentState() : "");
    // The seat's round count and the dialogs' reads grow separately, so the twelfth read is
    // awaited as well before the two are compared.
    ASSERT_TRUE(playUntil([this] { return CountedRoundEndPopup::reads.size() >= ROUNDS; }, 20000));
    // The first deal is skipped, so twelve rounds give checks at deals 2 to 12, which is 11.
    // Without this count the comparison above could pass by never running.
    EXPECT_GE(dealsChecked, static_cast<int>(ROUNDS) - 1);

    // Every contract was played.
    std::set<std::string> contracts;
    // A set, so a contract played in several rounds still counts once and the expected count below
    // is 1.
    for (const auto& read : CountedRoundEndPopup::reads) contracts.insert(read.contract);
    for (const auto& c : {vesk::game::GameType::NORMAL, vesk::game::GameType::VESK,
                          vesk::game::GameType::MAZA_VESK, vesk::game::GameType::GALDS}) {
        EXPECT_EQ(contracts.count(c), 1u) << c;
    }
    // The user's round-result dialogs read what the computer players' seats scored.
    for (const auto& reads : botReads) {
        // At least, not exactly: only the first twelve rounds are compared. The assertion also
        // keeps the indexing below within the vector.
        ASSERT_GE(reads.size(), ROUNDS);
        for (std::size_t r = 0; r < ROUNDS; ++r) {
            EXPECT_EQ(reads[r].contract, CountedRoundEndPopup::reads[r].contract) << "round " << r;
            EXPECT_EQ(reads[r].tricks, CountedRoundEndPopup::reads[r].tricks) << "round " << r;
            EXPECT_EQ(reads[r].cardPoints, CountedRoundEndPopup::reads[r].cardPoints) << "round " << r;
        }
    }
    // One score row a round, and the totals cells hold the last row.
    const auto rows = scoreRows();
    ASSERT_GE(rows.size(), ROUNDS);
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(scoreSheet()->totalCells()[c]->text(), std::to_string(rows.back()[c])) << "column " << c;
    }
    // Cards were played both by double tap and by drag.
    EXPECT_GT(played.size(), 20u);
}

TEST_F(GameScreenFlowTest, TheDealFadesInAndTheHandIsLaidOutRightToLeft) {
    startGame();
    // Stops as soon as the cards exist, so that the fade is caught while it is still running.
    ASSERT_TRUE(playUntil([this] { return gameView() && seat() && !pm()->cardList().empty(); }, 20000));
    auto cards = handCards();
    ASSERT_EQ(cards.size(), 8u);
    EXPECT_LT(cards.back()->alpha(), 1.0) << "the deal fades in";
    // Lets the fade and the layout finish, since the checks below expect full alpha and final
    // positions.
    frame(1300);
    const double W = app::AppConstants::stageWidth();
    const double H = app::AppConstants::stageHeight();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto r = cards[i]->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(cards[i]->alpha(), 1.0);
        EXPECT_NEAR(r.y + r.height, H - 5, 0.5) << "resting on the base line";
        if (i + 1 < cards.size()) {
            const auto next = cards[i + 1]->getBounds(nullptr);
            // The step from card to card is three quarters of the width, cut to a whole number: a
            // card 90 points wide would step 67, from 67.5.
            EXPECT_NEAR(next.x - r.x, std::trunc(r.width * 0.75), 1.0) << "three quarters show";
            EXPECT_GT(cards[i + 1]->parent()->getChildIndex(cards[i + 1].get()),
                      cards[i]->parent()->getChildIndex(cards[i].get()))
                << "each card lies over its left neighbour";
        } else {
            // Only the last card's right edge is tied to the stage. Together with the fixed step
            // between neighbours this places the whole row, counted from the right.
            EXPECT_NEAR(r.x + r.width, W - 5, 0.5);
        }
    }
}

TEST_F(GameScreenFlowTest, TheSeatsHeldStepsLeaveAfterTheArrowAndThePause) {
    policy.bids = {TurnDecisionEvent::PASS};
    SeatLog user;
    startGame();
    ASSERT_TRUE(playUntil([this] { return seat() != nullptr; }, 20000));
    // Attached as soon as the seat exists, without waiting for a dealt hand as openGame does, so
    // that the first START_TO_PLAY is in the log.
    user.listen(*seat());
    std::vector<SeatLog> botLogs(2);
    for (std::size_t i = 0; i < 2; ++i) botLogs[i].listen(*bots()[i]->gameManager());
    ASSERT_TRUE(playUntil([this] { return seat()->roundCount() >= 1; }));

    // The user deals the first round: the first bidder (the next seat) is commanded 1.1 s after the deal's
    // answers arrived (the arrow's 0.5 s turn and the 0.6 s pause).
    const auto dealt = user.timesOf(GameManagerEvent::START_TO_PLAY);
    ASSERT_FALSE(dealt.empty());
    double firstBid = -1;
    for (const auto& log : botLogs) {
        for (double t : log.timesOf(GameManagerEvent::MAKE_DECISION)) {
            // Keeps the earliest command after the deal over both logs, with -1 for none yet. With
            // a deal at 1000 and commands at 2100 and 3400 it keeps 2100, a wait of 1100. If none
            // is found, the -1 makes the next check fail.
            if (t > dealt.front() && (firstBid < 0 || t < firstBid)) firstBid = t;
        }
    }
    EXPECT_DOUBLE_EQ(firstBid - dealt.front(), 1100.0);

    // The user's own bid waits for the dialog (0.6 s slide-out) and the pause; it never leaves before the
    // dialog reported it.
    const auto asked = user.timesOf(GameManagerEvent::MAKE_DECISION);
    // Only that the user was asked is checked here; the delay of the user's own bid is measured in
    // TheUsersOwnBidLeavesAfterTheArrowHasShownIt.
    ASSERT_FALSE(asked.empty());
    // Each trick's answer waits for the collection of its cards: three flights of 0.4 s, 0.1 s apart.
    std::vector<double> collected;
    gameView()->cardTable()->addEventListener(game::DeskEvent::CARD_MOVE_READY, "probe",
                                              [&collected](platform::Event&) {
                                                  collected.push_back(platform::Clock::main().now());
                                              });
    // Trick ends logged before the probe was attached have no partner in `collected`. No time
    // passes between attaching and counting, so with 8 ends so far, collected[0] belongs to
    // ends[8].
    const std::size_t before = user.timesOf(vesk::game::GameTurnEvent::END).size();
    ASSERT_TRUE(playUntil([this] { return seat()->roundCount() >= 3; }));
    const auto ends = user.timesOf(vesk::game::GameTurnEvent::END);
    ASSERT_GT(ends.size(), before + 3);
    ASSERT_GE(collected.size(), 3u);
    // The three flights start at 0, 100 and 200 ms and last 400 ms each, so the last card lands at
    // 200 + 400 = 600 ms.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(collected[i] - ends[before + i], 600.0) << "trick " << i;
}

TEST_F(GameScreenFlowTest, TheUsersOwnBidLeavesAfterTheArrowHasShownIt) {
    // A pass turns the arrow and shows its text (0.9 s), a contract only shows its text (0.4 s); 0.6 s pause.
    policy.bids = {TurnDecisionEvent::PASS, TurnDecisionEvent::TAKE_VESK, TurnDecisionEvent::TAKE_LITTLE_VESK};
    openGame();
    std::vector<std::pair<std::string, double>> reported;
    // One listener is enough for all bids, because the same dialog object reports each of them. It
    // carries the bid as a string in the event's data.
    bidDialog()->addEventListener(game::GamePMBase::DECISION_POPUP_SELECTED, "probe", [&reported](platform::Event& e) {
        reported.emplace_back(e.dataAs<std::string>(), platform::Clock::main().now());
    });
    std::vector<SeatLog> botLogs(2);
    for (std::size_t i = 0; i < 2; ++i) botLogs[i].listen(*bots()[i]->gameManager());
    ASSERT_TRUE(playUntil([&] { return reported.size() >= 7; }));
    // The seventh bid has only just been reported and reaches the other seats a second or more
    // later, so there is nothing to measure for it yet. Six bids remain.
    reported.pop_back();
    for (const auto& [bid, at] : reported) {
        // The first thing the other seats hear after the dialog's report is the user's bid.
        double heard = -1;
        for (const auto& log : botLogs) {
            for (const auto& [id, t] : log.events) {
                if (t < at) continue;
                // Only ids that can follow from the user's bid count. Any other event raised
                // during the wait would give a time that is too early.
                if (id != GameManagerEvent::OPPONENT_PASSED && id != GameManagerEvent::START_ROUND &&
                    id != GameManagerEvent::CURRENT_PLAYER_CHANGED && id != GameManagerEvent::UPDATE_CURRENT_PLAYER) {
                    continue;
                }
                if (heard < 0 || t < heard) heard = t;
            }
        }
        ASSERT_GE(heard, 0.0) << bid;
        // A pass takes 900 + 600 = 1500 ms and a contract 400 + 600 = 1000 ms.
        EXPECT_DOUBLE_EQ(heard - at, bid == TurnDecisionEvent::PASS ? 1500.0 : 1000.0) << bid;
    }
}

TEST_F(GameScreenFlowTest, BuryingGoesThroughTheBoxAndLeavesTheHandOfEight) {
    policy.bids = {TurnDecisionEvent::TAKE_CARDS};
    openGame();
    // Play until it is the user's bid, then take the table cards.
    ASSERT_TRUE(playUntil([this] { return bidOffered(); }, 60000));
    chooseBid(TurnDecisionEvent::TAKE_CARDS);
    frame(600);
    // Taken before anything is buried, as the reference for which cards of the hand must stand
    // raised.
    auto table = seat()->tableCards();
    ASSERT_EQ(table.size(), 2u);
    auto cards = handCards();
    // The eight dealt cards plus the two from the table.
    ASSERT_EQ(cards.size(), 10u);
    const double H = app::AppConstants::stageHeight();
    int raised = 0;
    for (const auto& card : cards) {
        const auto r = card->getBounds(nullptr);
        const bool isTable = std::find(table.begin(), table.end(), card->data()) != table.end();
        // The two cards from the table stand 20 points higher than the rest. They are recognised
        // by their record, not by their place in the hand.
        EXPECT_NEAR(r.y + r.height, isTable ? H - 25 : H - 5, 0.5) << card->data()->id();
        raised += isTable ? 1 : 0;
    }
    // Shows that both table cards were found in the hand; otherwise the loop could pass with no
    // card raised at all.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(busy()->isHeld("show_digging_box")) << "busy until the box has slid in";
    auto box = gameView()->diggingBox();
    ASSERT_TRUE(playUntil([&] { return box->opened(); }, 10000));
    EXPECT_DOUBLE_EQ(box->y(), 25.0);
    EXPECT_FALSE(busy()->isHeld("show_digging_box"));

    // Two cards in by double tap; a third is refused; one out again goes back to its home.
    cards = handCards();
    // The same card object is followed into the box and out again, so it and its place are kept
    // before the first move.
    const auto first = cards[0];
    const auto home = first->getBounds(nullptr);
    doubleTap(*first);
    frame(400);
    // The hand is asked for again after each move, since a card in the box no longer belongs to it
    // and index 0 is now another card.
    doubleTap(*handCards()[0]);
    frame(400);
    ASSERT_TRUE(box->isFull());
    const auto third = handCards()[0];
    doubleTap(*third);
    frame(400);
    EXPECT_FALSE(box->isCardInChest(third->data()->id()));
    EXPECT_EQ(third->parent(), gameView()->cardHand().get());
    doubleTap(*first);
    frame(400);
    EXPECT_FALSE(box->isCardInChest(first->data()->id()));
    EXPECT_NEAR(first->getBounds(nullptr).x, home.x, 0.5) << "back at its home";
    // Dragged in; reset gives everything back; then two in and confirm.
    drag(*first, centreOf(*box));
    frame(400);
    ASSERT_TRUE(box->isFull());
    tap(*box->cancelButton());
    frame(100);
    EXPECT_TRUE(box->cards().empty());
    EXPECT_EQ(handCards().size(), 10u);
    // The records are kept before the cards move, because the seat's hand is searched for them
    // after the burial.
    const auto a = handCards()[1]->data();
    const auto b = handCards()[4]->data();
    doubleTap(*handCards()[1]);
    frame(400);
    // This is the card that was at index 4: once the card at index 1 has left, those behind it
    // move down by one.
    doubleTap(*handCards()[3]);
    frame(400);
    ASSERT_TRUE(box->isFull());
    tap(*box->confirmButton());
    frame(1500);
    cards = handCards();
    EXPECT_EQ(cards.size(), 8u);
    for (const auto& card : cards) {
        const auto r = card->getBounds(nullptr);
        EXPECT_NEAR(r.y + r.height, H - 5, 0.5) << "none raised";
    }
    // The view and the seat keep the hand separately, so the burial is checked in both.
    const auto& held = seat()->playingCards();
    EXPECT_EQ(held.size(), 8u);
    EXPECT_EQ(std::count(held.begin(), held.end(), a), 0);
    EXPECT_EQ(std::count(held.begin(), held.end(), b), 0);
    // With its top at the stage's height the box lies just below the visible area, closed again.
    EXPECT_DOUBLE_EQ(box->y(), H);
}

TEST_F(GameScreenFlowTest, ACardDroppedOutsideTheTableGoesBackAndIsNotPlayed) {
    policy.bids = {TurnDecisionEvent::PASS};
    openGame();
    ASSERT_TRUE(playUntil([this] {
        return userMayPlay();
    }));
    frame(650);
    std::shared_ptr<Card> card;
    for (const auto& c : handCards()) {
        // There is no break, so the last unblocked card is taken. The pointer stays null if every
        // card is blocked, which the assertion below catches.
        if (!c->blocked()) card = c;
    }
    ASSERT_TRUE(card);
    const auto home = card->getBounds(nullptr);
    // Cards overlap, so the place among the siblings matters as much as the position: a card
    // returned at another depth would cover, or be covered by, the wrong neighbour.
    const int depth = card->parent()->getChildIndex(card.get());
    const std::size_t held = seat()->playingCards().size();
    drag(*card, {60.0, 200.0});
    frame(600);
    EXPECT_EQ(seat()->playingCards().size(), held);
    EXPECT_EQ(card->parent(), gameView()->cardHand().get());
    EXPECT_NEAR(card->getBounds(nullptr).x, home.x, 0.5);
    EXPECT_NEAR(card->getBounds(nullptr).y, home.y, 0.5);
    EXPECT_EQ(card->parent()->getChildIndex(card.get()), depth);
    EXPECT_DOUBLE_EQ(card->scaleX(), Card::HAND_CARD_SCALE);
    // The refused drop must also hand back the right to tap, or the double tap below would do
    // nothing.
    EXPECT_TRUE(pm()->gestures()->cardTapEnabled());
    // It can still be played.
    doubleTap(*card);
    frame(600);
    // Exactly one card fewer than before the drag, so the dropped card was refused once and then
    // played once.
    EXPECT_EQ(seat()->playingCards().size(), held - 1);
}

TEST_F(GameScreenFlowTest, LeavingMidTrickLeavesNothingRunningAndASecondGameStartsClean) {
    policy.bids = {TurnDecisionEvent::PASS};
    openGame();
    // Until a trick is under way with a computer player's card on the table.
    ASSERT_TRUE(playUntil([this] { return seat()->currentState() == GameState::PLAYING && !seat()->currentCardsInPlay().empty(); }));
    // Kept so that the old game can still be questioned after leaving and told apart from the
    // second one.
    auto firstGame = currentGame;
    leave();
    ASSERT_FALSE(gameView()) << "back at the main menu";
    EXPECT_EQ(navigator->activeScreenID(), app::ViewList::MAIN_MENU);
    EXPECT_FALSE(pm()->gameManager());
    EXPECT_FALSE(pm()->hasRunningTweens());
    EXPECT_FALSE(pm()->view());
    EXPECT_TRUE(pools()->cardList().empty());
    EXPECT_TRUE(pools()->dragDropBehaviouList().empty());
    auto chat = service<vesk::game::CurrentGameController>(vesk::game::CurrentGameController::ID);
    EXPECT_EQ(chat->messageList()->length(), 0u);
    auto messages = service<vesk::game::GameMessageController>(vesk::game::GameMessageController::ID);
    EXPECT_EQ(messages->heldCount(), 0u);
    EXPECT_FALSE(firstGame->getUserById("human_user"));
    // Nothing of the old game fires later.
    frame(20000);
    EXPECT_EQ(navigator->activeScreenID(), app::ViewList::MAIN_MENU);

    // A second game starts at once: the navigator's fade still runs, and the new seat plays a whole round.
    openGame();
    EXPECT_NE(currentGame, firstGame);
    ASSERT_TRUE(playUntil([this] { return seat()->roundCount() >= 1; }));
    EXPECT_EQ(scoreRows().size(), 1u) << "a new score sheet";
}

TEST_F(GameScreenFlowTest, LeavingWhileTheScreenFadesInLeavesTheNavigatorWorking) {
    startGame();
    frame(100);
    ASSERT_TRUE(gameView());
    // A precondition rather than a result: if the fade had already ended, the test would pass
    // without reaching the case it is about.
    ASSERT_TRUE(navigator->isTransitionActive()) << "the push fade runs";
    // The transport goes before the screen has finished fading in.
    foundation::Notification::mainNotification()->dispatch(vesk::game::GameConnectionManagerEvent::DISCONNECT);
    // Covers the interrupted fade and the way back to the menu. A transition that never ended
    // would still be active here and would stop the next game from opening.
    frame(3000);
    EXPECT_FALSE(navigator->isTransitionActive());
    EXPECT_EQ(navigator->activeScreenID(), app::ViewList::MAIN_MENU);
    EXPECT_FALSE(pm()->gameManager());
    // The next game opens and is dealt.
    openGame();
}

TEST_F(GameScreenFlowTest, EachRoundResultDialogIsDisposedOnceAndTheFirstNeverShownOneToo) {
    policy.bids = {TurnDecisionEvent::PASS, TurnDecisionEvent::TAKE_VESK};
    openGame();
    // The count rises while the result is still shown, so the closing of the dialog is awaited
    // too; otherwise its disposal would be missing from the count.
    ASSERT_TRUE(playUntil([this] { return seat()->roundCount() >= 2 && !gameView()->roundEndPopup(); }));
    EXPECT_EQ(CountedRoundEndPopup::made, 3) << "the view's first and one a round";
    EXPECT_EQ(CountedRoundEndPopup::disposeCalls, 3) << "the first replaced unseen, the others after closing";
    // The transport closing while the third round's result is shown (its modal cover hides the exit button)
    // leaves the game: the dialog is removed and disposed, once.
    ASSERT_TRUE(playUntil([this] {
        // The pop-up manager knows the dialog by its frame, not by the dialog object. The null
        // test must come before the frame is taken.
        auto dialog = gameView()->roundEndPopup();
        return seat()->roundCount() >= 3 && dialog && platform::PopUpManager::instance().isPopUp(&dialog->frame());
    }));
    foundation::Notification::mainNotification()->dispatch(vesk::game::GameConnectionManagerEvent::DISCONNECT);
    frame(2000);
    EXPECT_FALSE(gameView());
    // Compared with the number made rather than a fixed one: fewer calls would mean a dialog never
    // disposed, more would mean one disposed twice.
    EXPECT_EQ(CountedRoundEndPopup::disposeCalls, CountedRoundEndPopup::made) << "each disposed once";
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 0u);
}

TEST_F(GameScreenFlowTest, ASecondCardTappedDuringAFlightIsNotPlayed) {
    policy.bids = {TurnDecisionEvent::PASS};
    openGame();
    for (int trick = 0; trick < 3; ++trick) {
        ASSERT_TRUE(playUntil([this] { return userMayPlay(); }));
        frame(650);
        std::vector<std::shared_ptr<Card>> playable;
        for (const auto& c : handCards()) {
            if (!c->blocked()) playable.push_back(c);
        }
        ASSERT_FALSE(playable.empty());
        const std::size_t held = seat()->playingCards().size();
        const auto first = playable.front();
        // Card objects go back to a pool after use, so the played card is identified afterwards by
        // its record, not by its view.
        const auto firstRecord = first->data();
        // The other cards, whatever the follow rule says of them.
        const auto other = handCards().back() == first ? handCards().front() : handCards().back();
        const auto otherRecord = other->data();
        doubleTap(*first);
        // Long enough for the flight to have begun and short enough for it not to have landed, so
        // both gestures below fall within it.
        frame(50);
        EXPECT_TRUE(other->blocked()) << "every card is blocked while one flies";
        doubleTap(*other);
        drag(*other, centreOfTable());
        // Gives a wrongly accepted second card time to be played before the hand is counted.
        frame(1000);
        const auto& left = seat()->playingCards();
        EXPECT_EQ(left.size(), held - 1);
        EXPECT_EQ(std::count(left.begin(), left.end(), firstRecord), 0);
        EXPECT_EQ(std::count(left.begin(), left.end(), otherRecord), 1) << "trick " << trick;
        EXPECT_EQ(other->parent(), gameView()->cardHand().get()) << "still shown in the hand";
        EXPECT_TRUE(other->visible());
    }
}

TEST_F(GameScreenFlowTest, LeavingWhileTheUsersCardFliesPlaysNothingIntoTheGoneSeat) {
    policy.bids = {TurnDecisionEvent::PASS};
    openGame();
    ASSERT_TRUE(playUntil([this] { return userMayPlay(); }));
    frame(650);
    std::shared_ptr<Card> card;
    for (const auto& c : handCards()) {
        if (!c->blocked()) card = c;
    }
    ASSERT_TRUE(card);
    std::vector<std::string> botEvents;
    for (const auto& b : bots()) {
        // Attached only now, so the log holds nothing from earlier tricks, and a single
        // ADD_CARD_TO_TABLE in it would mean that the flying card was played.
        b->gameManager()->dispatcher()->add("probe", [&botEvents](const std::string& id, platform::Object*,
                                                                 const platform::Data&) { botEvents.push_back(id); });
    }
    doubleTap(*card);
    // The transport has to close while the card is in the air, after the user's gesture but before
    // the seat has played the card.
    frame(100);
    foundation::Notification::mainNotification()->dispatch(vesk::game::GameConnectionManagerEvent::DISCONNECT);
    frame(5000);
    EXPECT_EQ(navigator->activeScreenID(), app::ViewList::MAIN_MENU);
    EXPECT_TRUE(std::find(botEvents.begin(), botEvents.end(), GameManagerEvent::ADD_CARD_TO_TABLE) == botEvents.end())
        << "the card never reached the other seats";
    EXPECT_TRUE(pools()->cardList().empty());
    EXPECT_FALSE(card->parent()) << "the card went back to its pool";
}

TEST_F(GameScreenFlowTest, ATypedChatLineJoinsTheChatAndReachesTheOtherSeatsAndTheLogFills) {
    openGame();
    auto chat = service<vesk::game::CurrentGameController>(vesk::game::CurrentGameController::ID);
    // The chat already holds the greeting, so the new line is counted from here, and this is also
    // the index it gets.
    const std::size_t before = chat->messageList()->length();
    std::vector<std::string> heard;
    for (const auto& b : bots()) {
        b->gameManager()->dispatcher()->add("chat", [&heard](const std::string& id, platform::Object*,
                                                            const platform::Data&) {
            if (id == GameManagerEvent::ADD_MESSAGE) heard.push_back(id);
        });
    }
    // Raised on the tab menu directly, with the text as the event's data, so the test begins where
    // the panel hands over a finished line.
    gameView()->tabMenu()->dispatchEventWith(game::GamePMBase::TAB_ADD_MESSAGE, false, std::string("Sveiki!"));
    ASSERT_EQ(chat->messageList()->length(), before + 1);
    const auto line = chat->messageList()->getItemAt(before);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->nick, "Anna");
    EXPECT_EQ(line->msg, "Sveiki!");
    EXPECT_EQ(heard.size(), 2u) << "both computer players' seats got the line";
    // The administrator's greeting opened the chat; the deal and the bids are logged.
    EXPECT_EQ(chat->messageList()->getItemAt(0)->nick, text("admin_txt", "tutorial"));
    ASSERT_TRUE(playUntil([this] { return gameView()->tabMenu()->logPanel()->lines()->length() >= 2; }, 60000));
}

TEST_F(GameScreenFlowTest, TheInfoPanelsHelpOpensTheShortRulesAndABidHidesThem) {
    openGame();
    auto tabs = gameView()->tabMenu();
    tabs->showPanelByID(game::TabMenu::INFO_PANEL);
    frame(500);
    tabs->dispatchEventWith(game::GamePMBase::INFO_PANEL_SHOW_HELP);
    frame(800);
    auto rules = gameView()->miniRulesPopup();
    ASSERT_TRUE(platform::PopUpManager::instance().isPopUp(rules.get()));
    EXPECT_FALSE(platform::PopUpManager::instance().isModal(rules.get())) << "not modal on a large screen";
    // The user's bid closes the panel and hides the short rules.
    ASSERT_TRUE(playUntil([this] { return bidOffered(); }, 60000));
    frame(800);
    EXPECT_FALSE(tabs->currentPanel());
    EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(rules.get()));
}

class MenuGameScreenFlowTest : public GameScreenFlowTest {
protected:
    // Set in the constructor because GoogleTest runs that before SetUp, so the flag already holds
    // when the fixture is built.
    MenuGameScreenFlowTest() { realMainMenu = true; }
    // A button that is hidden or detached is passed over even if its name matches, so null means
    // it cannot be tapped now. The menu keeps ownership; callers look the button up anew for each
    // tap.
    platform::Button* menuButton(const std::string& id) {
        auto menu = service<menu::MainMenuPM>(menu::MainMenuPM::ID);
        for (const auto& b : menu->allButtons()) {
            if (b->name() == id && b->visible() && b->parent()) return b.get();
        }
        return nullptr;
    }
};

TEST_F(MenuGameScreenFlowTest, TheMainMenusSinglePlayerButtonLeadsThroughTheNewGameDialogToAGame) {
    frame(2000);
    ASSERT_TRUE(menuButton(menu::MainMenuPM::START_GAME_BTN));
    tap(*menuButton(menu::MainMenuPM::START_GAME_BTN));
    frame(1000);
    ASSERT_TRUE(menuButton(menu::MainMenuPM::SINGLE_PLAYER_BTN));
    tap(*menuButton(menu::MainMenuPM::SINGLE_PLAYER_BTN));
    frame(1000);
    auto* dialog = shownPopUp<menu::SingleGame>();
    ASSERT_TRUE(dialog) << "the new-game dialog opened";
    // The name contains a letter of two bytes in UTF-8, so the later comparison also shows that
    // such text reaches the seat unchanged.
    dialog->content()->userInput()->insertText("Māra");
    dialog->content()->mazaVeskSwitch()->setIsSelected(false);
    tap(*dialog->content()->okButton());
    ASSERT_TRUE(playUntil([this] { return gameView() && seat() && handCards().size() == 8; }, 20000));
    EXPECT_FALSE(busy()->isHeld("create_game")) << "the busy overlay went when the game had started";
    EXPECT_EQ(seat()->getPlayerNickByPosition(seat()->playerPosition()), "Māra");
    EXPECT_FALSE(bidDialog()->mazaVesk()) << "no little contract in this game";
    // The result dialog must be closed as well, since its modal cover would keep the exit button
    // from being reached.
    ASSERT_TRUE(playUntil([this] { return seat()->roundCount() >= 1 && !gameView()->roundEndPopup(); }));
    leave();
    EXPECT_EQ(navigator->activeScreenID(), app::ViewList::MAIN_MENU);
    EXPECT_TRUE(dynamic_cast<menu::MainMenuView*>(navigator->activeScreen()));
}

class PhoneGameScreenFlowTest : public GameScreenFlowTest {
protected:
    // Set before SetUp runs, so the stage is a phone's from the start.
    PhoneGameScreenFlowTest() { phoneStage = true; }
};

TEST_F(PhoneGameScreenFlowTest, TheHandShowsHalfCardsAtSevenTenthsAndOnlyTheirUpperHalf) {
    openGame();
    frame(1300);
    const auto cards = handCards();
    ASSERT_EQ(cards.size(), 8u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto r = cards[i]->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(cards[i]->scaleX(), 0.7);
        // The card's centre lies on the bottom edge, which leaves exactly its upper half in view.
        EXPECT_NEAR(r.y + r.height / 2.0, 320.0, 1.0) << "the lower half below the bottom edge";
        if (i + 1 < cards.size()) {
            EXPECT_NEAR(cards[i + 1]->getBounds(nullptr).x - r.x, std::trunc(r.width * 0.5), 1.0) << "half shows";
        } else {
            EXPECT_NEAR(r.x + r.width, 475.0, 0.5);
        }
    }
    // The game plays on a phone as well.
    policy.bids = {TurnDecisionEvent::PASS, TurnDecisionEvent::TAKE_CARDS};
    ASSERT_TRUE(playUntil([this] { return seat()->roundCount() >= 2; }));
}

TEST_F(GameScreenFlowTest, TheLiteEditionShowsTheAdvertisementAfterEveryThirdRoundBeforeTheNextDeal) {
    // Static and therefore shared by every test in the process, so the last line turns it off
    // again.
    app::AppConstants::liteVersion = true;
    policy.bids = {TurnDecisionEvent::PASS, TurnDecisionEvent::TAKE_VESK};
    openGame();
    auto ad = std::dynamic_pointer_cast<game::LocalAdvertisementContainer>(gameView()->localAdvertisiment());
    ASSERT_TRUE(ad);
    std::vector<unsigned> shownAfter;
    ASSERT_TRUE(playUntil([&] {
        // The advertisement stays visible over many calls of this predicate, so a round is
        // recorded only if it is not the last one noted. With {3} recorded, round 3 is skipped and
        // round 6 is added.
        if (ad->visible() && (shownAfter.empty() || shownAfter.back() != seat()->roundCount())) {
            shownAfter.push_back(seat()->roundCount());
            // The next deal waits for the advertisement.
            const std::size_t held = seat()->playingCards().size();
            // The predicate moves the clock itself: five seconds pass with the advertisement up,
            // and neither the round count nor the hand may change.
            frame(5000);
            EXPECT_EQ(seat()->roundCount(), shownAfter.back());
            EXPECT_EQ(seat()->playingCards().size(), held) << "no deal while the advertisement is up";
        }
        // One round past the sixth, so that play is also seen to go on after the second
        // advertisement.
        return seat()->roundCount() >= 7;
    }));
    EXPECT_EQ(shownAfter, (std::vector<unsigned>{3, 6}));
    EXPECT_EQ(adsClosed, 2);
    app::AppConstants::liteVersion = false;
}

}  // namespace
}  // namespace vesk::screens::testing
