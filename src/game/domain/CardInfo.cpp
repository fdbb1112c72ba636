/*
 * Decides which card wins a trick and which cards may be played. Both orders go through compare(),
 * which puts trumps first and then weighs rank and suit, a lower place being stronger. The play
 * rules rest on follows(): a hand is restricted only when containsNeededCard finds a card in it
 * that follows the led one. No state is kept between calls.
 */
#include "game/domain/CardInfo.hpp"

#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::game {

namespace {

// The cards' names compared by their places in the orders, which every card of the deck has; a name outside
// the orders (a hand-made card) is compared as a name.
bool sameSuit(const CardVO& a, const CardVO& b) {
    // Testing one index is enough: if only b is outside the order, its -1 cannot equal a's place.
    return a.suitIndex() >= 0 ? a.suitIndex() == b.suitIndex() : a.suit() == b.suit();
}

bool sameRank(const CardVO& a, const CardVO& b) {
    return a.rankIndex() >= 0 ? a.rankIndex() == b.rankIndex() : a.type() == b.type();
}

bool suitStronger(const CardVO& a, const CardVO& b) {
    // Places 0 and 2 give true, 2 and 0 give false. If either place is -1, the names decide.
    if (a.suitIndex() >= 0 && b.suitIndex() >= 0) return a.suitIndex() < b.suitIndex();
    return SuitList::isSuitStrongerAs(a.suit(), b.suit());
}

bool rankStronger(const CardVO& a, const CardVO& b) {
    if (a.rankIndex() >= 0 && b.rankIndex() >= 0) return a.rankIndex() < b.rankIndex();
    return CardList::isCardStrongerAs(a.type(), b.type());
}

}  // namespace

bool CardInfo::isTrumpOf(int suitIndex, int rankIndex) {
    return suitIndex == SuitList::suitIndex(SuitList::DIAMOND) || rankIndex == CardList::rankIndex(CardList::JACK) ||
           rankIndex == CardList::rankIndex(CardList::QUEEN);
}

bool CardInfo::compare(const CardVO* first, const CardVO* second, bool orderPlainSuits) {
    // A card never beats itself, which keeps the order strict as sorting requires.
    if (first == nullptr || second == nullptr || first == second) return false;
    const bool firstTrump = isTrump(first);
    const bool secondTrump = isTrump(second);
    if (firstTrump != secondTrump) return firstTrump;
    if (firstTrump) {
        // Among trumps rank decides and suit only breaks ties: of two queens, the one with suit
        // place 0 beats the one with place 3.
        if (sameRank(*first, *second)) return suitStronger(*first, *second);
        return rankStronger(*first, *second);
    }
    if (sameSuit(*first, *second)) return rankStronger(*first, *second);
    // A plain card of another suit never wins a trick; hands still order the plain suits.
    return orderPlainSuits && suitStronger(*first, *second);
}

bool CardInfo::isCardStrongerAs(const CardVO* first, const CardVO* second) { return compare(first, second, false); }

bool CardInfo::isAbsoluteCardStrongerAs(const CardVO* first, const CardVO* second) {
    return compare(first, second, true);
}

const std::string& CardInfo::followClass(const CardVO& card) {
    // Static, because the returned reference must outlive the call.
    static const std::string trump = "trump";
    return isTrump(&card) ? trump : card.suit();
}

bool CardInfo::follows(const CardVO* card, const CardVO* led) {
    if (card == nullptr || led == nullptr) return false;
    const bool ledTrump = isTrump(led);
    // A trump does not follow its printed suit: a queen of the led plain suit is refused here.
    if (isTrump(card) != ledTrump) return false;
    return ledTrump || sameSuit(*card, *led);
}

bool CardInfo::containsNeededCard(const CardVO* led, std::span<const CardPtr> hand) {
    if (led == nullptr) return false;
    for (const auto& card : hand) {
        if (follows(card.get(), led)) return true;
    }
    return false;
}

bool CardInfo::isCardAllowed(const CardVO* card, const CardVO* led, std::span<const CardPtr> hand) {
    if (card == nullptr) return false;
    // The hand only shows whether following is possible; that `card` belongs to it is left to the
    // caller.
    if (led == nullptr || !containsNeededCard(led, hand)) return true;
    return follows(card, led);
}

namespace {

const CardVO* raw(const CardPtr& card) { return card.get(); }
const CardVO* raw(const CardVO* card) { return card; }

template <class Cards>
std::size_t winnerOf(const Cards& cards) {
    if (cards.empty() || !cards.front()) return static_cast<std::size_t>(-1);
    std::size_t best = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // Each card meets the best so far, not the led one. With a plain lead, a plain card of
        // another suit and then a trump, best stays 0 at the second card and becomes 2 at the
        // third.
        if (cards[i] && CardInfo::isCardStrongerAs(raw(cards[i]), raw(cards[best]))) best = i;
    }
    return best;
}

}  // namespace

std::size_t CardInfo::winnerIndex(std::span<const CardPtr> cards) { return winnerOf(cards); }

std::size_t CardInfo::winnerIndex(std::span<const CardVO* const> cards) { return winnerOf(cards); }

CardVector CardInfo::allowedCards(std::span<const CardPtr> hand, const CardVO* led) {
    CardVector allowed;
    allowed.reserve(hand.size());
    allowedCards(hand, led, allowed);
    return allowed;
}

void CardInfo::allowedCards(std::span<const CardPtr> hand, const CardVO* led, CardVector& out) {
    // `hand` must not view `out`, since its cards would be gone before they are read.
    out.clear();
    // Worked out once for the whole hand, where isCardAllowed would scan it again for each card.
    // It is false for a null `led`, so every card present is then allowed.
    const bool mustFollow = containsNeededCard(led, hand);
    for (const auto& card : hand) {
        if (card && (!mustFollow || follows(card.get(), led))) out.push_back(card);
    }
}

}  // namespace vesk::game
