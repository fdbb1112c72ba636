#pragma once

// Small card tests that the move makers' queries share.

#include <algorithm>
#include <array>

#include "bot/BotRandom.hpp"
#include "bot/CardKeys.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::bot::movecards {

using game::CardInfo;
using game::CardPtr;
using game::CardVector;

inline bool beats(const CardPtr& first, const CardPtr& second) {
    return CardInfo::isCardStrongerAs(first.get(), second.get());
}

using Card = const game::CardVO*;

// A card of either kind of list as its record.
inline Card recordOf(const CardPtr& card) { return card.get(); }
inline Card recordOf(Card card) { return card; }

inline bool trump(const CardPtr& card) { return CardInfo::isTrump(card.get()); }

// Whether `other` is a trump that beats `card`.
inline bool trumpOver(const CardPtr& other, const CardPtr& card) { return other && trump(other) && beats(other, card); }

inline bool plainOfSuit(Card card, const SuitKey& suit) { return card && !CardInfo::isTrump(card) && suit.of(*card); }
inline bool plainOfSuit(const CardPtr& card, const SuitKey& suit) { return plainOfSuit(card.get(), suit); }

// Whether the card counts for the suit: any trump for diamonds, else a plain card of the suit.
inline bool countsFor(Card card, const SuitKey& suit) {
    return suit.index == CardKeys::get().diamond ? CardInfo::isTrump(card) : plainOfSuit(card, suit);
}
inline bool countsFor(const CardPtr& card, const SuitKey& suit) { return countsFor(card.get(), suit); }

// Whether the list holds that very record.
template <class List>
inline bool holdsRecord(const List& source, Card card) {
    return std::any_of(source.begin(), source.end(), [&](const auto& c) { return recordOf(c) == card; });
}

template <class Pred>
inline CardVector keep(const CardVector& source, Pred pred) {
    // The policies chain these filters on every move: at most one allocation each, never a regrowth, and none
    // for a filter that keeps nothing (many do).
    auto it = source.begin();
    while (it != source.end() && !(*it && pred(*it))) ++it;
    if (it == source.end()) return {};
    CardVector out;
    out.reserve(static_cast<std::size_t>(source.end() - it));
    out.push_back(*it);
    for (++it; it != source.end(); ++it) {
        if (*it && pred(*it)) out.push_back(*it);
    }
    return out;
}

// The card a scan of the source's cards that pass keeps: each passing card replaces the pick when `replaces`
// (the card, the pick) holds. The pick of a filtered list, without the list.
template <class Pred, class Replaces>
inline CardPtr pickWhere(const CardVector& source, Pred pred, Replaces replaces) {
    const CardPtr* pick = nullptr;
    for (const auto& card : source) {
        if (card && pred(card) && (!pick || replaces(card, *pick))) pick = &card;
    }
    return pick ? *pick : nullptr;
}

// BotRandom::pick of the source's cards that pass: the same draw, with the candidates kept on the stack.
template <class Pred>
inline CardPtr randomWhere(const CardVector& source, Pred pred) {
    constexpr std::size_t ROOM = 16;
    if (source.size() > ROOM) return BotRandom::pick(keep(source, pred));
    std::array<const CardPtr*, ROOM> passed{};
    std::size_t count = 0;
    for (const auto& card : source) {
        if (card && pred(card)) passed[count++] = &card;
    }
    if (count == 0) return nullptr;
    return *passed[BotRandom::index(count)];
}

// The deck slot of the diamond of that rank.
inline int diamondSlot(int rankIndex) { return CardInfo::slotOf(rankIndex, CardKeys::get().diamond); }

}  // namespace vesk::bot::movecards
