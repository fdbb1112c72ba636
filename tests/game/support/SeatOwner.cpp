/*
 * Drives one seat manager from outside, the way its owner would. onSeat hears the seat's events,
 * logs them as text and answers those that need it by scheduling the next call on the seat through
 * after(). Bids come from plan_, cards from play() and bury(), and each ended round is kept as a
 * RoundView. After release(), pending answers are dropped and further events are only counted.
 */
#include "game/support/SeatOwner.hpp"

#include <algorithm>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/utils/CardSort.hpp"
#include "game/utils/RoundUtils.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::game::test {

SeatOwner::SeatOwner(std::shared_ptr<AbstractGameManager> seat, Style style, std::function<BidPlan(unsigned)> plan,
                     bool seatAnswersRoundEnd)
    : seat_(std::move(seat)), style_(style), plan_(std::move(plan)), seatAnswersRoundEnd_(seatAnswersRoundEnd) {}

// An empty list means every event; otherwise the seat's other events are neither logged nor
// answered.
void SeatOwner::attach(std::vector<std::string> only) {
    if (only.empty()) {
        seat_->dispatcher()->add(this, &SeatOwner::onSeat);
    } else {
        seat_->dispatcher()->addForIds(std::move(only), this, &SeatOwner::onSeat);
    }
}

void SeatOwner::release() {
    // Set before destroy, so events fired by the destruction itself are counted and not answered.
    released_ = true;
    seat_->destroy();
}

void SeatOwner::after(double ms, std::function<void()> action) {
    // The weak reference is checked before `this` is touched, so an action that comes due after
    // the owner has gone does nothing. released_ covers the owner that still exists but has given
    // up its seat.
    std::weak_ptr<Object> self = weakSelf();
    platform::Clock::main().callLater(ms, [self, this, action = std::move(action)] {
        if (self.lock() && !released_) action();
    });
}

void SeatOwner::onSeat(const std::string& id, platform::Object*, const platform::Data& data) {
    if (released_) {
        ++eventsAfterRelease_;
        return;
    }
    std::string text = id;
    if (const auto* s = dataCast<std::string>(&data)) text += "=" + *s;
    if (const auto* c = dataCast<std::shared_ptr<PlayedCardVO>>(&data)) {
        // Gives id=player:card#n, where n is the number of cards in play at the moment of the
        // event.
        text += "=" + (*c)->player + ":" + (*c)->card->id() + "#" + std::to_string(seat_->currentCardsInPlay().size());
    }
    events_.push_back(text);

    auto& s = *seat_;
    if (id == GameVOEvent::GAME_INITED) {
        after(style_ == Style::Screen ? 1200.0 : 0.0, [&s] { s.startGame(); });
    } else if (id == GameManagerEvent::START_TO_PLAY || id == GameManagerEvent::OPPONENT_PASSED ||
               id == GameManagerEvent::START_ROUND) {
        after(pause(), [&s] { s.resumeTrading(); });
    } else if (id == GameManagerEvent::MAKE_DECISION) {
        after(pause(), [this, &s] {
            const std::string hand = s.getCurrentHand();
            const int index = hand == CurrentHand::FIRST ? 0 : hand == CurrentHand::SECOND ? 1 : 2;
            const BidPlan plan = plan_(s.roundCount());
            // The plan names one bidder by hand index, 0 to 2. With declarerHand 1, the seat that
            // is second hand bids and an owner in another hand passes.
            s.addDecision(index == plan.declarerHand ? plan.bid : TurnDecisionEvent::PASS);
            // The screen turns its arrow after the user's own bid and then lets the bid go.
            if (style_ == Style::Screen) after(pause(), [&s] { s.resumeTrading(); });
        });
    } else if (id == GameManagerEvent::DIGG_CARDS) {
        after(pause(), [this] { bury(); });
    } else if (id == GameManagerEvent::MAKE_MOVE) {
        after(pause(), [this] { play(); });
    } else if (id == GameTurnEvent::END) {
        after(pause(), [&s] { s.sendEndTurnMessage(); });
    } else if (id == GameRoundEvent::ENDED) {
        // Read inside the event, before the answer to the round end is even scheduled.
        rounds_.push_back(readRound());
        // A seat that answers its own round end, as PacedSeat does, would otherwise send that
        // message twice.
        if (!seatAnswersRoundEnd_) after(pause(), [&s] { s.sendEndRoundMessage(); });
    }
}

void SeatOwner::play() {
    const CardVector& hand = seat_->playingCards();
    CardVector allowed;
    for (const auto& card : hand) {
        if (seat_->isCardAllowed(card)) allowed.push_back(card);
    }
    if (allowed.empty()) return;
    // The stable sort makes the choice repeatable: the declarer plays the first allowed card in
    // sort order, the others their last. With no allowed card, nothing is played.
    std::stable_sort(allowed.begin(), allowed.end(), [](const CardPtr& a, const CardPtr& b) { return CardSort::before(a, b); });
    const bool declarer = seat_->getPlayerRoleByID(seat_->playerPosition()) == PlayerRole::LIELAIS;
    seat_->playCard(declarer ? allowed.front() : allowed.back());
}

void SeatOwner::bury() {
    CardVector hand = seat_->playingCards();
    std::stable_sort(hand.begin(), hand.end(), [](const CardPtr& a, const CardPtr& b) { return CardSort::before(a, b); });
    // Buries the last two cards in sort order; the hand must hold at least two for this range to
    // be valid.
    seat_->addDiggedCards(CardVector(hand.end() - 2, hand.end()));
}

RoundView SeatOwner::readRound() const {
    RoundView view;
    const RoundPtr round = seat_->currentRound();
    // Without a round the view stays empty; otherwise each map gets an entry for all three seats.
    if (!round) return view;
    view.type = round->type();
    for (const auto& seat : {PlayerPositions::FIRST, PlayerPositions::SECOND, PlayerPositions::THIRD}) {
        view.roles[seat] = seat_->getPlayerRoleByID(seat);
        view.tricks[seat] = RoundUtils::getTrickCountByPlayerID(seat, round.get());
        view.cardPoints[seat] = RoundUtils::getPointsByPlayerID(seat, round.get());
        view.gamePoints[seat] = RoundUtils::getRoundGamePointsByPlayerID(seat, round.get());
        view.totals[seat] = RoundUtils::intOf(foundation::KeyPairVO::find(seat_->totalGamePoints(), seat).get());
    }
    for (const auto& pair : round->roundWinners()) view.winners.push_back(pair->id());
    view.dealerAfter = seat_->dealerPosition();
    view.cardsLeft = seat_->playingCards().size();
    return view;
}

}  // namespace vesk::game::test
