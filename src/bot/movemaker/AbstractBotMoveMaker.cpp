#include "bot/movemaker/AbstractBotMoveMaker.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iostream>

#include "bot/BotRandom.hpp"
#include "bot/CardKeys.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardList;
using game::CardPtr;
using game::CardVector;
using game::SuitList;

namespace {

bool beats(const CardPtr& first, const CardPtr& second) { return CardInfo::isCardStrongerAs(first.get(), second.get()); }

using Card = const game::CardVO*;

// A card of either kind of list as its record.
Card recordOf(const CardPtr& card) { return card.get(); }
Card recordOf(Card card) { return card; }

bool trump(const CardPtr& card) { return CardInfo::isTrump(card.get()); }

// Whether `other` is a trump that beats `card`.
bool trumpOver(const CardPtr& other, const CardPtr& card) { return other && trump(other) && beats(other, card); }

bool plainOfSuit(Card card, const SuitKey& suit) { return card && !CardInfo::isTrump(card) && suit.of(*card); }
bool plainOfSuit(const CardPtr& card, const SuitKey& suit) { return plainOfSuit(card.get(), suit); }

// Whether the card counts for the suit: any trump for diamonds, else a plain card of the suit.
bool countsFor(Card card, const SuitKey& suit) {
    return suit.index == CardKeys::get().diamond ? CardInfo::isTrump(card) : plainOfSuit(card, suit);
}
bool countsFor(const CardPtr& card, const SuitKey& suit) { return countsFor(card.get(), suit); }

// Whether the list holds that very record.
template <class List>
bool holdsRecord(const List& source, Card card) {
    return std::any_of(source.begin(), source.end(), [&](const auto& c) { return recordOf(c) == card; });
}

template <class Pred>
CardVector keep(const CardVector& source, Pred pred) {
    // The policies chain these filters on every move: one allocation each, never a regrowth.
    CardVector out;
    out.reserve(source.size());
    for (const auto& card : source) {
        if (card && pred(card)) out.push_back(card);
    }
    return out;
}

}  // namespace

// --- IVeskBotMoveMaker ---

void AbstractBotMoveMaker::init(const CardVector& cards) {
    thrumphsInPlay = TOTAL_THRUMPHS;
    // The deck is shuffled in place from round to round: the same cards need neither a copy nor a new index.
    if (keepsDeck(cards)) return;
    cardList = cards;
    // The first deck card of each slot, so that a card is found by its rank and suit without a walk.
    deckSlots_.fill(-1);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < cardList.size(); ++i) {
        const int slot = cardList[i] ? CardInfo::slotOf(*cardList[i]) : -1;
        if (slot >= 0 && deckSlots_[static_cast<std::size_t>(slot)] < 0) {
            deckSlots_[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(i);
            ++filled;
        }
    }
    distinctDeck_ = filled == cardList.size();
    forgetKnownSlots();  // the cards reported so far are read again against this deck
}

void AbstractBotMoveMaker::forgetKnownSlots() {
    knownSlots_ = 0;
    knownDeckSlots_ = 0;
    knownFolded_ = 0;
}

void AbstractBotMoveMaker::foldKnownSlots() const {
    for (; knownFolded_ < knownCards.size(); ++knownFolded_) {
        const game::CardVO* card = knownCards[knownFolded_];
        const int slot = card ? CardInfo::slotOf(*card) : -1;
        if (slot < 0) continue;
        const std::uint64_t bit = std::uint64_t{1} << slot;
        knownSlots_ |= bit;
        const int at = deckSlots_[static_cast<std::size_t>(slot)];
        if (at >= 0 && cardList[static_cast<std::size_t>(at)].get() == card) knownDeckSlots_ |= bit;
    }
}

bool AbstractBotMoveMaker::keepsDeck(const CardVector& cards) const {
    if (!distinctDeck_ || cards.size() != cardList.size()) return false;
    // Each card must be the kept card of its slot, and no slot may come twice.
    std::uint64_t seen = 0;
    static_assert(CardInfo::SLOTS <= 64);
    for (const auto& card : cards) {
        const int slot = card ? CardInfo::slotOf(*card) : -1;
        const int at = slot < 0 ? -1 : deckSlots_[static_cast<std::size_t>(slot)];
        if (at < 0 || cardList[static_cast<std::size_t>(at)].get() != card.get()) return false;
        const std::uint64_t bit = std::uint64_t{1} << slot;
        if ((seen & bit) != 0) return false;
        seen |= bit;
    }
    return true;
}

CardPtr AbstractBotMoveMaker::getCard(const CardVector& handCards, const CardVector& tableCards) {
    // The caller's lists are read in place while the card is chosen, and given back however the choice ends.
    struct Borrow {
        AbstractBotMoveMaker& maker;
        ~Borrow() {
            maker.currentHandCards.clear();
            maker.currentTableCards.clear();
            maker.choosing_ = false;
        }
    } borrow{*this};
    currentHandCards = handCards;
    currentTableCards = tableCards;
    // Assigned in place: a led card that stays from move to move takes no new reference.
    if (tableCards.empty()) {
        neededCard.reset();
    } else {
        neededCard = tableCards.front();
    }
    if (handCards.empty()) return nullptr;
    if (handCards.size() == 1) return handCards.front();
    // Whether the hand must follow is asked again and again while the card is chosen: it is settled once.
    mustFollow_ = CardInfo::containsNeededCard(neededCard.get(), handCards);
    choosing_ = true;
    // A hand that need not follow is allowed whole and read where it lies; else the allowed cards are filled in
    // place, in a list that keeps its room from move to move.
    const bool whole = !mustFollow_ && std::none_of(handCards.begin(), handCards.end(), [](const CardPtr& card) {
        return !card;
    });
    if (!whole) CardInfo::allowedCards(handCards, neededCard.get(), allowedCards);
    const CardVector& allowed = whole ? handCards : allowedCards;
    if (allowed.size() == 1) return allowed.front();
    CardPtr chosen = choseCard(allowed);
    if (!chosen || !contains(allowed, chosen.get())) {
        // Every policy ends in a step that gives an allowed card; should one ever fail, play legally anyway.
        std::cerr << "vesk bot: policy gave no allowed card; playing the first allowed one\n";
        chosen = allowed.front();
    }
    return chosen;
}

void AbstractBotMoveMaker::addKnownCard(const std::string& userID, const CardPtr& card, const CardPtr&) {
    if (!card) return;
    knownCards.push_back(card.get());
    if (game::PlayerPositions::same(userID, nextPlayerID)) {
        nextPlayerUsedCards.push_back(card.get());
    } else if (game::PlayerPositions::same(userID, previousPlayerID)) {
        previousPlayerUsedCards.push_back(card.get());
    }
    if (trump(card) && thrumphsInPlay > 0) --thrumphsInPlay;
}

void AbstractBotMoveMaker::destroy() {
    forgetRound();
    cardList.clear();
    deckSlots_.fill(-1);
    distinctDeck_ = false;
}

void AbstractBotMoveMaker::forgetRound() {
    knownCards.clear();
    forgetKnownSlots();
    previousPlayerUsedCards.clear();
    nextPlayerUsedCards.clear();
    currentHandCards.clear();
    currentTableCards.clear();
    allowedCards.clear();
    role.clear();
    nextPlayerRole.clear();
    previousPlayerRole.clear();
    nextPlayerID.clear();
    previousPlayerID.clear();
    playerID.clear();
    neededCard.reset();
}

// --- the choice ---

CardPtr AbstractBotMoveMaker::choseCard(const CardVector& allowed) {
    return isTurnStartCard() ? choseTurnStartCard(allowed) : choseAntwortCard(allowed);
}

CardPtr AbstractBotMoveMaker::choseTurnStartCard(const CardVector&) { return nullptr; }

CardPtr AbstractBotMoveMaker::choseAntwortCard(const CardVector&) { return nullptr; }

CardVector AbstractBotMoveMaker::getAllowedCards(const CardVector& cardsInPlay, const CardVector& handCards) const {
    return CardInfo::allowedCards(handCards, cardsInPlay.empty() ? nullptr : cardsInPlay.front().get());
}

// --- table and led-card tests ---

bool AbstractBotMoveMaker::hasNeededSuit() const {
    if (choosing_) return mustFollow_;
    return neededCard && CardInfo::containsNeededCard(neededCard.get(), currentHandCards);
}

unsigned AbstractBotMoveMaker::getTableValue(const CardVector& source) const {
    unsigned sum = 0;
    for (const auto& card : source) {
        if (card) sum += card->points();
    }
    return sum;
}

CardPtr AbstractBotMoveMaker::getStrongestCardOnTable(const CardVector& table) const {
    const std::size_t winner = CardInfo::winnerIndex(table);
    return winner < table.size() ? table[winner] : nullptr;
}

bool AbstractBotMoveMaker::canIBeatTable(const CardVector& table, const CardVector& allowed) const {
    if (table.empty()) return true;
    const CardPtr winner = getStrongestCardOnTable(table);
    return std::any_of(allowed.begin(), allowed.end(), [&](const CardPtr& card) { return beats(card, winner); });
}

bool AbstractBotMoveMaker::canIGetUnderTable(const CardVector& table, const CardVector& cards) const {
    if (table.empty()) return true;
    const CardPtr winner = getStrongestCardOnTable(table);
    return std::any_of(cards.begin(), cards.end(), [&](const CardPtr& card) { return card && !beats(card, winner); });
}

bool AbstractBotMoveMaker::isTableTakenByOurTeam() const {
    if (currentTableCards.size() < 2) return false;
    if (gameType == game::GameType::GALDS || role == game::PlayerRole::LIELAIS) return false;
    const CardPtr& first = currentTableCards[0];
    const CardPtr& second = currentTableCards[1];
    // The next seat led; the previous seat played second.
    if (previousPlayerRole == game::PlayerRole::LIELAIS) return beats(first, second);
    return beats(second, first);
}

// --- filters ---

CardVector AbstractBotMoveMaker::getTrumphs(const CardVector& source) const { return keep(source, trump); }

CardVector AbstractBotMoveMaker::getNonThrumpCards(const CardVector& source) const {
    return keep(source, [](const CardPtr& card) { return !trump(card); });
}

CardVector AbstractBotMoveMaker::getNonPointThrumphs(const CardVector& source) const {
    return keep(source, [](const CardPtr& card) { return trump(card) && card->points() == 0; });
}

CardVector AbstractBotMoveMaker::getPlatie(const CardVector& source) const {
    return keep(source, [](const CardPtr& card) { return trump(card) && card->points() >= 4; });
}

CardVector AbstractBotMoveMaker::getCardsByType(std::initializer_list<std::string_view> types,
                                                const CardVector& source, bool thrumps) const {
    // The ranks are looked up once, not for every card: those of the order as bits of their places; a name
    // outside the order is compared as text.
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
    return keep(source, [&](const CardPtr& card) {
        if (!thrumps && card->suitIndex() == diamond) return false;
        const int rank = card->rankIndex();
        if (rank >= 0) return (ranks >> rank & 1U) != 0;
        return outside && std::find(types.begin(), types.end(), card->type()) != types.end();
    });
}

CardVector AbstractBotMoveMaker::getThrumpJacksAndQueens(const CardVector& source) const {
    return getCardsByType({CardList::JACK, CardList::QUEEN}, source, true);
}

CardVector AbstractBotMoveMaker::getNeedlesCards(const CardVector& source) const {
    return getCardsByType({CardList::KING, CardList::CARD_9}, source);
}

namespace {

// The cards of the source whose points are the best by `better` among its cards; missing cards are skipped.
template <class Better>
CardVector extremePointCards(const CardVector& source, Better better) {
    const game::CardVO* best = nullptr;
    for (const auto& card : source) {
        if (card && (!best || better(card->points(), best->points()))) best = card.get();
    }
    if (!best) return {};
    const unsigned points = best->points();
    return keep(source, [&](const CardPtr& card) { return card->points() == points; });
}

}  // namespace

CardVector AbstractBotMoveMaker::getLeastPointCards(const CardVector& source) const {
    return extremePointCards(source, std::less<unsigned>());
}

CardVector AbstractBotMoveMaker::getMostPointCards(const CardVector& source) const {
    return extremePointCards(source, std::greater<unsigned>());
}

namespace {

// The plain cards of each suit of the order in a list, counted once for a whole filter.
struct SuitCounts {
    std::array<unsigned, CardInfo::SUITS> plain{};
    explicit SuitCounts(const CardVector& source) {
        for (const auto& card : source) {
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

CardVector AbstractBotMoveMaker::getSmallestNonThrumphCardsWithLeastCount(const CardVector& source) const {
    const CardVector low = getNeedlesCards(source);
    if (low.empty()) return {};
    const SuitCounts counts(low);
    unsigned least = suitCount(low.front(), counts, low);
    for (const auto& card : low) least = std::min(least, suitCount(card, counts, low));
    return keep(low, [&](const CardPtr& card) { return suitCount(card, counts, low) == least; });
}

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
        if (!pick || beats(card, pick)) pick = card;
    }
    return pick;
}

CardPtr AbstractBotMoveMaker::getWeakestThrump(const CardVector& source) const {
    CardPtr pick;
    for (const auto& card : source) {
        if (!card) continue;
        if (!pick || !beats(card, pick)) pick = card;
    }
    return pick;
}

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
    return getWeakestThrump(keep(source, [&](const CardPtr& c) { return trump(c) && beats(card, c); }));
}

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

namespace {

int diamondSlot(int rankIndex) { return CardInfo::slotOf(rankIndex, CardKeys::get().diamond); }

}  // namespace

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

bool AbstractBotMoveMaker::opponentsMayHoldTrumpOver(const CardPtr& card) const {
    if (!trump(card)) return true;
    return std::any_of(cardList.begin(), cardList.end(), [&](const CardPtr& other) {
        return trumpOver(other, card) && opponentsMayHoldDeckCard(other.get());
    });
}

unsigned AbstractBotMoveMaker::getThrumpsCountInGameStrongerAs(const CardPtr& card) const {
    if (!trump(card)) return thrumphsInPlay;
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

// --- lead choices ---

CardPtr AbstractBotMoveMaker::getBestAttackingCard(const CardVector& source) const {
    const CardVector trumps = getTrumphs(source);
    if (!trumps.empty()) return getWeakestThrump(trumps);
    return randomOf(getLeastPointCards(source));
}

CardPtr AbstractBotMoveMaker::getNonTrumphAttackingCard(const CardVector& source) const {
    const CardKeys& keys = CardKeys::get();
    auto count = [](const SuitKey& suit, const auto& list) {
        return std::count_if(list.begin(), list.end(), [&](const auto& card) { return plainOfSuit(card, suit); });
    };
    const CardVector candidates = keep(source, [&](const CardPtr& card) {
        if (trump(card)) return false;
        const bool ace = card->rankIndex() == keys.ace;
        if (!ace && card->rankIndex() != keys.ten) return false;
        const SuitKey suit(*card);
        const auto inHand = count(suit, currentHandCards.list());
        if (ace) return inHand + count(suit, knownCards) <= 2;
        return inHand == 1 && std::any_of(knownCards.begin(), knownCards.end(), [&](Card known) {
                   return known && known->rankIndex() == keys.ace && suit.of(*known);
               });
    });
    return randomOf(candidates);
}

CardPtr AbstractBotMoveMaker::getTrumphAttackingCard(const CardVector& trumphs) const {
    // The two deck cards every candidate is measured against, looked up once.
    const CardPtr& ace = deckCard(diamondSlot(CardKeys::get().ace));
    const CardPtr& jack = deckCard(diamondSlot(CardKeys::get().jack));
    const bool topIsSafe = !arePlatieInHandsOfOpponents() || !opponentsMayHoldTrumpOver(ace);
    const CardVector candidates = keep(trumphs, [&](const CardPtr& card) {
        if (ace && beats(card, ace)) return true;
        return topIsSafe && jack && !beats(card, jack);
    });
    if (candidates.size() == 1) return candidates.front();
    return getWeakestThrump(candidates);
}

// --- small steps ---

CardPtr AbstractBotMoveMaker::firstOf(const CardVector& source) { return source.empty() ? nullptr : source.front(); }

CardPtr AbstractBotMoveMaker::randomOf(const CardVector& source) { return BotRandom::pick(source); }

bool AbstractBotMoveMaker::contains(const CardVector& source, const game::CardVO* card) {
    return std::any_of(source.begin(), source.end(), [&](const CardPtr& c) { return c.get() == card; });
}

}  // namespace vesk::bot
