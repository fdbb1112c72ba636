// What a move maker knows of the other hands: the cards reported in the round, and what the opponents may hold.

#include "bot/movemaker/AbstractBotMoveMaker.hpp"

#include <algorithm>
#include <bit>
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

// --- knowledge of the other hands ---

CardPtr AbstractBotMoveMaker::getCardByTypeAndSuit(std::string_view type, std::string_view suit) const {
    const RankKey rank(type);
    const SuitKey ofSuit(suit);
    const int slot = CardInfo::slotOf(rank.index, ofSuit.index);
    if (slot >= 0) return deckCard(slot);
    for (const auto& card : cardList) {
        if (card && rank.of(*card) && ofSuit.of(*card)) return card;
    }
    return nullptr;
}

namespace {

// Whether the list holds a card of that rank and suit.
template <class List>
bool holdsCard(const RankKey& rank, const SuitKey& suit, const List& source) {
    return std::any_of(source.begin(), source.end(),
                       [&](const auto& card) { return card && rank.of(*card) && suit.of(*card); });
}

// Whether the list holds a card of that slot: the card of that rank and suit.
template <class List>
bool holdsSlot(int slot, const List& source) {
    return std::any_of(source.begin(), source.end(),
                       [slot](const auto& card) { return card && CardInfo::slotOf(*card) == slot; });
}

}  // namespace

bool AbstractBotMoveMaker::isCardAvailiable(std::string_view type, std::string_view suit,
                                            const CardVector& source) const {
    return holdsCard(RankKey(type), SuitKey(suit), source);
}

bool AbstractBotMoveMaker::isCardInHandsOfOpponents(std::string_view type, std::string_view suit) const {
    const RankKey rank(type);
    const SuitKey ofSuit(suit);
    return !holdsCard(rank, ofSuit, currentHandCards.list()) && !holdsCard(rank, ofSuit, knownCards);
}

bool AbstractBotMoveMaker::arePlatieInHandsOfOpponents() const {
    // As isCardInHandsOfOpponents for the king, 10 and ace of diamonds, by their slots.
    const CardKeys& keys = CardKeys::get();
    foldKnownSlots();
    for (const int rank : {keys.king, keys.ten, keys.ace}) {
        const int slot = diamondSlot(rank);
        const bool known = slot < 0 ? holdsSlot(slot, knownCards) : (knownSlots_ >> slot & 1U) != 0;
        if (!holdsSlot(slot, currentHandCards.list()) && !known) return true;
    }
    return false;
}

const CardPtr& AbstractBotMoveMaker::deckCard(int slot) const {
    static const CardPtr none;
    const int at = slot < 0 ? -1 : deckSlots_[static_cast<std::size_t>(slot)];
    return at < 0 ? none : cardList[static_cast<std::size_t>(at)];
}

bool AbstractBotMoveMaker::opponentsMayHoldDeckCard(const game::CardVO* card) const {
    // In a deck of one card per slot, a deck card was reported exactly when its slot's deck bit is set.
    if (!distinctDeck_) return opponentsMayHold(card);
    foldKnownSlots();
    const int slot = CardInfo::slotOf(*card);
    return !contains(currentHandCards, card) && (knownDeckSlots_ >> slot & 1U) == 0;
}

bool AbstractBotMoveMaker::opponentsMayHold(const game::CardVO* card) const {
    // A card is one record for the app's life, so a deck card is found in a list by identity.
    return !contains(currentHandCards, card) && !holdsRecord(knownCards, card);
}

// The two below walk the deck in place rather than build the list of stronger trumps: they run on most answers.

bool AbstractBotMoveMaker::hasOpponentsStrongerTrumphAs(std::string_view type, std::string_view suit) const {
    return opponentsMayHoldTrumpOver(getCardByTypeAndSuit(type, suit));
}

std::uint64_t AbstractBotMoveMaker::awayDeckSlots() const {
    // In a deck of one card per slot: the reported deck cards, and those of the hand, found as their slots' cards.
    foldKnownSlots();
    std::uint64_t away = knownDeckSlots_;
    for (const auto& card : currentHandCards) {
        const int slot = card ? CardInfo::slotOf(*card) : -1;
        const int at = slot < 0 ? -1 : deckSlots_[static_cast<std::size_t>(slot)];
        if (at >= 0 && cardList[static_cast<std::size_t>(at)].get() == card.get()) away |= std::uint64_t{1} << slot;
    }
    return away;
}

bool AbstractBotMoveMaker::opponentsMayHoldTrumpOver(const CardPtr& card) const {
    if (!trump(card)) return true;
    if (distinctDeck_) {
        // Only the deck's trumps are walked, and whose each is, read as a bit, is asked before its strength.
        for (std::uint64_t bits = deckTrumpSlots_ & ~awayDeckSlots(); bits != 0; bits &= bits - 1) {
            if (beats(deckCard(std::countr_zero(bits)), card)) return true;
        }
        return false;
    }
    return std::any_of(cardList.begin(), cardList.end(), [&](const CardPtr& other) {
        return trumpOver(other, card) && opponentsMayHoldDeckCard(other.get());
    });
}

unsigned AbstractBotMoveMaker::getThrumpsCountInGameStrongerAs(const CardPtr& card) const {
    if (!trump(card)) return thrumphsInPlay;
    if (distinctDeck_) {
        unsigned count = 0;
        for (std::uint64_t bits = deckTrumpSlots_ & awayDeckSlots(); bits != 0; bits &= bits - 1) {
            if (beats(deckCard(std::countr_zero(bits)), card)) ++count;
        }
        return count;
    }
    return static_cast<unsigned>(std::count_if(cardList.begin(), cardList.end(), [&](const CardPtr& other) {
        return trumpOver(other, card) && !opponentsMayHoldDeckCard(other.get());
    }));
}

unsigned AbstractBotMoveMaker::getCardCountBySuit(std::string_view suit, const CardVector& source) const {
    const SuitKey ofSuit(suit);
    return static_cast<unsigned>(
        std::count_if(source.begin(), source.end(), [&](const CardPtr& card) { return plainOfSuit(card, ofSuit); }));
}

unsigned AbstractBotMoveMaker::getCardCountLeftOnOtherHandsBySuit(std::string_view suit) const {
    const SuitKey ofSuit(suit);
    const bool trumps = ofSuit.index == CardKeys::get().diamond;
    // Table cards are known cards too: count each card once.
    auto& seen = seenScratch;
    seen.clear();
    auto add = [&](const auto& list) {
        for (const auto& card : list) {
            if (countsFor(card, ofSuit) && std::find(seen.begin(), seen.end(), recordOf(card)) == seen.end()) {
                seen.push_back(recordOf(card));
            }
        }
    };
    add(currentHandCards.list());
    add(currentTableCards.list());
    add(knownCards);
    const unsigned total = trumps ? TOTAL_THRUMPHS : NON_THRUMPH_CARDS_PER_SUIT;
    const auto found = static_cast<unsigned>(seen.size());
    return found >= total ? 0 : total - found;
}

bool AbstractBotMoveMaker::nextPlayerDropedCard(std::string_view suit) const {
    const SuitKey ofSuit(suit);
    return std::any_of(nextPlayerUsedCards.begin(), nextPlayerUsedCards.end(),
                       [&](Card card) { return countsFor(card, ofSuit); });
}

}  // namespace vesk::bot
