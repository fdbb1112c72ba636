// The move makers' filters of a list of cards, and their picks of one card.

#include "bot/movemaker/AbstractBotMoveMaker.hpp"

#include <algorithm>
#include <array>

#include "bot/CardKeys.hpp"
#include "bot/movemaker/MoveMakerCards.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardList;
using game::CardPtr;
using game::CardVector;
using game::SuitList;
using namespace movecards;

// --- filters ---

CardVector AbstractBotMoveMaker::getTrumphs(const CardVector& source) const { return keep(source, trump); }

// The test can dereference its card because keep drops null entries before asking it; the other
// filters here rely on the same rule.
CardVector AbstractBotMoveMaker::getNonThrumpCards(const CardVector& source) const {
    return keep(source, [](const CardPtr& card) { return !trump(card); });
}

// Exactly zero points is asked for, so a trump worth 1 to 3 points is neither in this list nor in
// the one of getPlatie.
CardVector AbstractBotMoveMaker::getNonPointThrumphs(const CardVector& source) const {
    return keep(source, [](const CardPtr& card) { return trump(card) && card->points() == 0; });
}

// The limit of 4 points stands for the king, 10 and ace of diamonds that
// arePlatieInHandsOfOpponents looks up by rank. getStrongestPlatie repeats the same limit, so the
// three have to change together.
CardVector AbstractBotMoveMaker::getPlatie(const CardVector& source) const {
    return keep(source, [](const CardPtr& card) { return trump(card) && card->points() >= 4; });
}

namespace {

// The test of getCardsByType. The ranks are looked up once, not for every card: those of the order as bits of
// their places; a name outside the order is compared as text.
auto typeTest(std::initializer_list<std::string_view> types, bool thrumps) {
    std::uint32_t ranks = 0;
    bool outside = false;
    for (const auto type : types) {
        const int rank = CardList::rankIndex(type);
        if (rank >= 0) {
            ranks |= std::uint32_t{1} << rank;
        } else {
            outside = true;
        }
    }
    const int diamond = CardKeys::get().diamond;
    // The lambda copies the initializer_list, which is a view of the caller's array and not the
    // names themselves. It must be used up within the expression that built the list, as both
    // users of typeTest do; storing it for later would leave the view dangling.
    return [=](const CardPtr& card) {
        if (!thrumps && card->suitIndex() == diamond) return false;
        const int rank = card->rankIndex();
        // With wanted ranks 2 and 5 the mask is 100100 in binary: a card of rank 5 shifts it down
        // to 1 and passes, one of rank 3 shifts it to 100, whose lowest bit is 0, and fails.
        if (rank >= 0) return (ranks >> rank & 1U) != 0;
        return outside && std::find(types.begin(), types.end(), card->type()) != types.end();
    };
}

}  // namespace

CardVector AbstractBotMoveMaker::getCardsByType(std::initializer_list<std::string_view> types,
                                                const CardVector& source, bool thrumps) const {
    return keep(source, typeTest(types, thrumps));
}

// Passing true lets the jack and queen of diamonds through, which the suit test would otherwise
// drop.
CardVector AbstractBotMoveMaker::getThrumpJacksAndQueens(const CardVector& source) const {
    return getCardsByType({CardList::JACK, CardList::QUEEN}, source, true);
}

CardVector AbstractBotMoveMaker::getNeedlesCards(const CardVector& source) const {
    return getCardsByType({CardList::KING, CardList::CARD_9}, source);
}

namespace {

// The first card of the source whose points are the best by `better` among its cards; missing cards are skipped.
template <class Better>
const CardPtr* extremePointCard(const CardVector& source, Better better) {
    const CardPtr* best = nullptr;
    for (const auto& card : source) {
        // The comparison must stay strict so that the first of equal cards is kept: points 4, 0, 0
        // give the second card when the fewest are sought.
        if (card && (!best || better(card->points(), (*best)->points()))) best = &card;
    }
    return best;
}

// The cards of the source whose points are the best by `better` among its cards.
template <class Better>
CardVector extremePointCards(const CardVector& source, Better better) {
    const CardPtr* best = extremePointCard(source, better);
    // No best card means an empty list or one of nulls, and then there are no points to compare
    // with.
    if (!best) return {};
    const unsigned points = (*best)->points();
    return keep(source, [&](const CardPtr& card) { return card->points() == points; });
}

}  // namespace

CardVector AbstractBotMoveMaker::getLeastPointCards(const CardVector& source) const {
    return extremePointCards(source, std::less<unsigned>());
}

CardVector AbstractBotMoveMaker::getMostPointCards(const CardVector& source) const {
    return extremePointCards(source, std::greater<unsigned>());
}

// The first card of the best points is the first of the list of them.
CardPtr AbstractBotMoveMaker::getLeastPointCard(const CardVector& source) const {
    const CardPtr* best = extremePointCard(source, std::less<unsigned>());
    return best ? *best : nullptr;
}

CardPtr AbstractBotMoveMaker::getMostPointCard(const CardVector& source) const {
    const CardPtr* best = extremePointCard(source, std::greater<unsigned>());
    return best ? *best : nullptr;
}

// Finds the fewest points first and then draws among the cards that have them: points 4, 0, 0 give
// one of the two zeros, where getLeastPointCard would take the first. An empty list gives null.
CardPtr AbstractBotMoveMaker::randomLeastPointCard(const CardVector& source) const {
    const CardPtr* best = extremePointCard(source, std::less<unsigned>());
    if (!best) return nullptr;
    const unsigned points = (*best)->points();
    return randomWhere(source, [points](const CardPtr& card) { return card->points() == points; });
}

CardPtr AbstractBotMoveMaker::getStrongestPlatie(const CardVector& source) const {
    return pickWhere(
        source, [](const CardPtr& card) { return trump(card) && card->points() >= 4; },
        [](const CardPtr& card, const CardPtr& pick) { return beats(card, pick); });
}

// A card replaces the pick whenever it does not beat it, so between two cards of which neither
// beats the other the later one is kept. Picking the strongest works the other way round and keeps
// the earlier one.
CardPtr AbstractBotMoveMaker::getWeakestThrumpOf(const CardVector& source) const {
    return pickWhere(source, trump, [](const CardPtr& card, const CardPtr& pick) { return !beats(card, pick); });
}

// Passing false keeps the king and 9 of diamonds out, so the draw is among plain cards.
CardPtr AbstractBotMoveMaker::randomNeedlesCard(const CardVector& source) const {
    return randomWhere(source, typeTest({CardList::KING, CardList::CARD_9}, false));
}

namespace {

// The plain cards of each suit of the order in a list, counted once for a whole filter.
struct SuitCounts {
    std::array<unsigned, CardInfo::SUITS> plain{};
    explicit SuitCounts(const CardVector& source) {
        for (const auto& card : source) {
            // Trumps are left out whatever suit is printed on them, so a trump does not lengthen
            // its suit. A negative suit index has no counter and is left to the scan in suitCount.
            if (card && !trump(card) && card->suitIndex() >= 0) ++plain[static_cast<std::size_t>(card->suitIndex())];
        }
    }
};

// The plain cards of the card's suit in the list (the card counted from `counts` unless its suit is outside the order).
unsigned suitCount(const CardPtr& card, const SuitCounts& counts, const CardVector& source) {
    if (card->suitIndex() >= 0) return counts.plain[static_cast<std::size_t>(card->suitIndex())];
    const SuitKey suit(*card);
    return static_cast<unsigned>(
        std::count_if(source.begin(), source.end(), [&](const CardPtr& other) { return plainOfSuit(other, suit); }));
}

}  // namespace

// The suit length is measured in the source itself and not in the whole hand, so a list filtered
// beforehand gives shorter suits. With a count of 3, three plain spades and one plain heart leave
// the three spades.
CardVector AbstractBotMoveMaker::getNonThurpCardsWhereCardsCountBiggerEqualAs(unsigned count,
                                                                              const CardVector& source) const {
    const SuitCounts counts(source);
    return keep(source, [&](const CardPtr& card) { return !trump(card) && suitCount(card, counts, source) >= count; });
}

CardVector AbstractBotMoveMaker::getNonThurpCardsWhereCardsCountLessOrEqualAs(unsigned count,
                                                                              const CardVector& source) const {
    const SuitCounts counts(source);
    return keep(source, [&](const CardPtr& card) { return !trump(card) && suitCount(card, counts, source) <= count; });
}

// Gives the pick of getStrongestCard from getNonThurpCardsWhereCardsCountBiggerEqualAs without
// building that list, so the two tests must stay alike. Null means that no plain suit is long
// enough.
CardPtr AbstractBotMoveMaker::getStrongestOfLongSuits(unsigned count, const CardVector& source) const {
    const SuitCounts counts(source);
    return pickWhere(
        source, [&](const CardPtr& card) { return !trump(card) && suitCount(card, counts, source) >= count; },
        [](const CardPtr& card, const CardPtr& pick) { return beats(card, pick); });
}

CardPtr AbstractBotMoveMaker::getLeastPointOfLongSuits(unsigned count, const CardVector& source) const {
    const SuitCounts counts(source);
    // The first of the fewest points, as getLeastPointCard takes it.
    return pickWhere(
        source, [&](const CardPtr& card) { return !trump(card) && suitCount(card, counts, source) >= count; },
        [](const CardPtr& card, const CardPtr& pick) { return card->points() < pick->points(); });
}

// Lengths are counted among the kings and 9s alone, not among the other cards of the suit. With
// the king and 9 of spades and the king of hearts, spades count 2 and hearts 1, so the king of
// hearts is returned however many other hearts the source has.
CardVector AbstractBotMoveMaker::getSmallestNonThrumphCardsWithLeastCount(const CardVector& source) const {
    const CardVector low = getNeedlesCards(source);
    if (low.empty()) return {};
    const SuitCounts counts(low);
    unsigned least = suitCount(low.front(), counts, low);
    for (const auto& card : low) least = std::min(least, suitCount(card, counts, low));
    return keep(low, [&](const CardPtr& card) { return suitCount(card, counts, low) == least; });
}

// Keeps the cards whose suit neither opponent has played so far. For a diamond a single trump from
// either of them is enough to rule it out, while another suit is ruled out by a plain card of that
// suit.
CardVector AbstractBotMoveMaker::getCardsThatWhereNotUsed(const CardVector& source) const {
    auto played = [](const CardRefs& used, const SuitKey& suit) {
        return std::any_of(used.begin(), used.end(), [&](Card card) { return countsFor(card, suit); });
    };
    return keep(source, [&](const CardPtr& card) {
        const SuitKey suit(*card);
        return !played(previousPlayerUsedCards, suit) && !played(nextPlayerUsedCards, suit);
    });
}

// --- picks of one card ---

CardPtr AbstractBotMoveMaker::getStrongestCard(const CardVector& source) const {
    CardPtr pick;
    for (const auto& card : source) {
        if (!card) continue;
        // A card that does not beat the pick leaves it in place, so among cards that cannot beat
        // one another the first one stays.
        if (!pick || beats(card, pick)) pick = card;
    }
    return pick;
}

// Does not test for trumps itself: the caller has to pass a list of trumps, or use
// getWeakestThrumpOf, which filters them first.
CardPtr AbstractBotMoveMaker::getWeakestThrump(const CardVector& source) const {
    CardPtr pick;
    for (const auto& card : source) {
        if (!card) continue;
        if (!pick || !beats(card, pick)) pick = card;
    }
    return pick;
}

// Returns the weakest card that still beats the given one, so a trick is won without spending more
// strength than needed. Null means that no card of the source beats it.
CardPtr AbstractBotMoveMaker::getStrongerCardAs(const CardPtr& card, const CardVector& source) const {
    CardPtr pick;
    for (const auto& candidate : source) {
        if (!beats(candidate, card)) continue;
        if (!pick || !beats(candidate, pick)) pick = candidate;
    }
    return pick;
}

CardPtr AbstractBotMoveMaker::getThrumphWeakerAs(const CardPtr& card, const CardVector& source) const {
    if (!card) return nullptr;
    // getWeakestThrump of the trumps `card` beats, picked in one pass with no list of them.
    CardPtr pick;
    for (const auto& candidate : source) {
        if (!candidate || !trump(candidate) || !beats(card, candidate)) continue;
        // The weakest of the beaten trumps is wanted, not the one just below the given card.
        if (!pick || !beats(candidate, pick)) pick = candidate;
    }
    return pick;
}


}  // namespace vesk::bot
