/*
 * Plays one seat of a game by answering the events of that seat's dispatcher. An event leads to a
 * choice made at once (bid, bury or move), to a call on the seat after a pause on the main clock,
 * or to both, as with a bid. Cards put on the table, and those the driver buries or plays, are
 * reported to the round's move maker, which exists only after a round start has been heard.
 * Detaching gives up the seat, so a detached driver can't be attached again.
 */
#include "HumanDriver.hpp"

#include <algorithm>
#include <array>
#include <iostream>

#include "bot/BotRandom.hpp"
#include "bot/EventIds.hpp"
#include "bot/movemaker/MoveMakerFactory.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/PlayedCardVO.hpp"

namespace vesk::tools {

using game::CardPtr;
using game::CardVector;
using game::GameManagerEvent;

// Nothing is heard until attach. The deck may be null; the move makers are then given an empty
// one.
HumanDriver::HumanDriver(std::shared_ptr<game::IGameManager> seat, bool randomChoices, bool mazaVesk,
                         std::shared_ptr<CardVector> deck)
    : seat_(std::move(seat)), random_(randomChoices), mazaVesk_(mazaVesk), deck_(std::move(deck)) {}

void HumanDriver::attach() {
    if (auto signal = seat_ ? seat_->dispatcher() : nullptr) {
        // These are the ten ids of HEARD. A new event needs an entry here, a place in HEARD and a
        // case in onSeatEvent.
        signal->addForIds({game::GameVOEvent::GAME_INITED, GameManagerEvent::START_TO_PLAY,
                           GameManagerEvent::OPPONENT_PASSED, GameManagerEvent::START_ROUND,
                           GameManagerEvent::MAKE_DECISION, GameManagerEvent::DIGG_CARDS, GameManagerEvent::MAKE_MOVE,
                           GameManagerEvent::ADD_CARD_TO_TABLE, game::GameTurnEvent::END, game::GameRoundEvent::ENDED},
                          this, &HumanDriver::onSeatEvent);
    }
}

// The pauses go first because their tasks point at this driver, and the seat goes last because its
// dispatcher is needed to stop listening. moveMaker_ points into moveMakers_, so it is cleared
// with them. A second call, such as the destructor's after an explicit detach, finds nothing left
// to do.
void HumanDriver::detach() {
    for (auto task : tasks_) platform::Clock::main().cancel(task);
    tasks_.clear();
    if (auto signal = seat_ ? seat_->dispatcher() : nullptr) signal->removeOwner(this);
    moveMaker_ = nullptr;
    moveMakers_.clear();
    seat_.reset();
}

void HumanDriver::later(double ms, Step step) {
    auto& clock = platform::Clock::main();
    // A task that has run doesn't take its own id out of the list, so finished ids are dropped
    // here and the list doesn't grow over a long game.
    std::erase_if(tasks_, [&](platform::Clock::TaskId task) { return !clock.isPending(task); });
    // The pause holds the driver and the step's name only, which fit in the task without an allocation; the seat
    // is held for the step's length. As callLater, with the task's function made in place.
    tasks_.push_back(clock.callAt(clock.now() + ms, [this, step] {
        // The local copy keeps the seat alive even if the call below ends in detach, which resets
        // seat_.
        const auto seat = seat_;
        if (!seat) return;
        switch (step) {
            case Step::START_GAME: seat->startGame(); break;
            case Step::RESUME: seat->resumeTrading(); break;
            case Step::END_TURN: seat->sendEndTurnMessage(); break;
            case Step::END_ROUND: seat->sendEndRoundMessage(); break;
        }
    }));
}

namespace {

// The seat ids the game screen answers, the most frequent first.
constexpr std::array<const std::string*, 10> HEARD = {
    &GameManagerEvent::ADD_CARD_TO_TABLE, &GameManagerEvent::MAKE_MOVE,    &game::GameTurnEvent::END,
    &GameManagerEvent::START_TO_PLAY,     &GameManagerEvent::OPPONENT_PASSED, &GameManagerEvent::MAKE_DECISION,
    &GameManagerEvent::START_ROUND,       &GameManagerEvent::DIGG_CARDS,   &game::GameRoundEvent::ENDED,
    &game::GameVOEvent::GAME_INITED};
// Places in HEARD, in the same order: MAKE_DECISION has index 5 there, so BID is 5. Reordering one
// list alone would send events to the wrong case.
enum Heard : std::size_t { CARD_ADDED, MOVE, TRICK_END, DEALT, PASSED, BID, ROUND_STARTED, BURY, ROUND_ENDED, INITED };

}  // namespace

void HumanDriver::onSeatEvent(const std::string& id, platform::Object*, const platform::Data& data) {
    // The paused steps hold the seat; most events are of no interest and take no hold of it.
    if (!seat_) return;
    switch (bot::placeOfId(id, HEARD)) {
        case CARD_ADDED: {
            const auto* played = dataCast<std::shared_ptr<game::PlayedCardVO>>(&data);
            if (played && *played && moveMaker_) {
                const auto& trick = seat_->currentCardsInPlay();
                // Gives the choice below two lvalues of the same type, so choosing between them
                // copies no shared pointer.
                static const CardPtr none;
                const auto* led = trick.empty() || !trick.front() ? nullptr : trick.front()->valueAs<CardPtr>();
                moveMaker_->addKnownCard((*played)->player, (*played)->card, led ? *led : none);
            }
            break;
        }
        case MOVE: move(); break;
        case TRICK_END: later(TRICK_PAUSE, Step::END_TURN); break;
        case DEALT:
        case PASSED: later(RESUME_PAUSE, Step::RESUME); break;
        case BID:
            bid();
            // The arrow turns after the own bid; the bid leaves with the resume after it.
            later(RESUME_PAUSE, Step::RESUME);
            break;
        case ROUND_STARTED:
            // The last round's maker forgets its cards while the pointer still names it, before
            // forSeat picks the one for this round.
            if (moveMaker_) moveMaker_->forgetRound();
            moveMaker_ = &moveMakers_.forSeat(*seat_, deck_ ? *deck_ : CardVector{});
            // Buried and played cards are reported to the move maker under this place.
            ownSeat_ = seat_->playerPosition();
            later(RESUME_PAUSE, Step::RESUME);
            break;
        case BURY: bury(); break;
        case ROUND_ENDED: later(ROUND_PAUSE, Step::END_ROUND); break;
        case INITED: later(START_PAUSE, Step::START_GAME); break;
        default: break;
    }
}

void HumanDriver::bid() {
    std::string decision;
    if (random_) {
        std::vector<std::string> bids = {game::TurnDecisionEvent::TAKE_CARDS, game::TurnDecisionEvent::TAKE_VESK};
        // The little contract can be drawn only when mazaVesk_ is set, making four bids instead of
        // three; the decider is given the same flag.
        if (mazaVesk_) bids.push_back(game::TurnDecisionEvent::TAKE_LITTLE_VESK);
        bids.push_back(game::TurnDecisionEvent::PASS);
        decision = bot::BotRandom::pick(bids);
    } else {
        decision = decider_.getDecission(seat_->playingCards(), seat_->getCurrentHand(), mazaVesk_);
    }
    seat_->addDecision(decision);
}

void HumanDriver::bury() {
    const CardVector& hand = seat_->playingCards();
    CardVector buried;
    if (random_) {
        // Drawing from a copy and erasing what was drawn keeps a place in the hand from being
        // picked twice and leaves the seat's own list alone. A hand of one card ends the loop with
        // one buried, which the size check below turns away.
        CardVector left = hand;
        for (int i = 0; i < 2 && !left.empty(); ++i) {
            const auto at = bot::BotRandom::index(left.size());
            buried.push_back(left[at]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        }
    } else {
        buried = decider_.diggCards(hand);
    }
    if (buried.size() != 2) {
        std::cerr << "vesk-selfplay: the user's seat has no two cards to bury\n";
        return;
    }
    // The null third argument says that no card was led, since burying belongs to no trick.
    for (const auto& card : buried) {
        if (moveMaker_) moveMaker_->addKnownCard(ownSeat_, card, nullptr);
    }
    seat_->addDiggedCards(buried);
}

void HumanDriver::move() {
    const CardVector& hand = seat_->playingCards();
    CardVector& table = table_;
    table.clear();
    for (const auto& pair : seat_->currentCardsInPlay()) {
        // Pairs without a card are skipped, so the front of the table is the first card really
        // lying there.
        if (const auto* card = pair ? pair->valueAs<CardPtr>() : nullptr) table.push_back(*card);
    }
    CardPtr card;
    // A move asked for before any round start has no move maker, so it too falls back to a random
    // allowed card.
    if (random_ || !moveMaker_) {
        CardVector& allowed = allowed_;
        allowed.clear();
        for (const auto& c : hand) {
            if (seat_->isCardAllowed(c)) allowed.push_back(c);
        }
        card = bot::BotRandom::pick(allowed);
    } else {
        // The turn is set before getCard, so that the choice is made for the current hand.
        moveMaker_->setTurn(bot::MoveMakers::turnOf(seat_->getCurrentHand()));
        card = moveMaker_->getCard(hand, table);
        // When this card opens the trick the table is empty, and null is passed as the led card.
        if (card) moveMaker_->addKnownCard(ownSeat_, card, table.empty() ? nullptr : table.front());
    }
    if (!card) {
        std::cerr << "vesk-selfplay: the user's seat has no card to play\n";
        return;
    }
    seat_->playCard(card);
}

}  // namespace vesk::tools
