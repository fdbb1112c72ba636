#include "bot/movemaker/AbstractBotMoveMaker.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iostream>

#include "bot/movemaker/MoveMakerCards.hpp"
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
using namespace movecards;

// --- IVeskBotMoveMaker ---

void AbstractBotMoveMaker::init(const CardVector& cards) {
    thrumphsInPlay = TOTAL_THRUMPHS;
    // The deck is shuffled in place from round to round: the same cards need neither a copy nor a new index.
    if (keepsDeck(cards)) return;
    cardList = cards;
    // The first deck card of each slot, so that a card is found by its rank and suit without a walk.
    deckSlots_.fill(-1);
    deckTrumpSlots_ = 0;
    std::size_t filled = 0;
    for (std::size_t i = 0; i < cardList.size(); ++i) {
        const int slot = cardList[i] ? CardInfo::slotOf(*cardList[i]) : -1;
        if (slot >= 0 && deckSlots_[static_cast<std::size_t>(slot)] < 0) {
            deckSlots_[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(i);
            if (trump(cardList[i])) deckTrumpSlots_ |= std::uint64_t{1} << slot;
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
    deckTrumpSlots_ = 0;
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
    return canIBeatTable(table, getStrongestCardOnTable(table), allowed);
}

bool AbstractBotMoveMaker::canIBeatTable(const CardVector& table, const CardPtr& winner,
                                         const CardVector& allowed) const {
    if (table.empty()) return true;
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


// --- lead choices ---

CardPtr AbstractBotMoveMaker::getBestAttackingCard(const CardVector& source) const {
    if (auto weakest = getWeakestThrumpOf(source)) return weakest;
    return randomLeastPointCard(source);
}

CardPtr AbstractBotMoveMaker::getNonTrumphAttackingCard(const CardVector& source) const {
    const CardKeys& keys = CardKeys::get();
    auto count = [](const SuitKey& suit, const auto& list) {
        return std::count_if(list.begin(), list.end(), [&](const auto& card) { return plainOfSuit(card, suit); });
    };
    return randomWhere(source, [&](const CardPtr& card) {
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
}

namespace {

// getTrumphAttackingCard of the cards of `cards` that `among` lets through.
template <class Among>
CardPtr trumpAttack(const CardVector& cards, Among among, const CardPtr& ace, const CardPtr& jack, bool topIsSafe) {
    // The weakest of the candidates as getWeakestThrump picks it, read in place.
    return pickWhere(
        cards,
        [&](const CardPtr& card) {
            if (!among(card)) return false;
            if (ace && beats(card, ace)) return true;
            return topIsSafe && jack && !beats(card, jack);
        },
        [](const CardPtr& card, const CardPtr& pick) { return !beats(card, pick); });
}

}  // namespace

CardPtr AbstractBotMoveMaker::getTrumphAttackingCard(const CardVector& trumphs) const {
    // The two deck cards every candidate is measured against, looked up once.
    const CardPtr& ace = deckCard(diamondSlot(CardKeys::get().ace));
    const CardPtr& jack = deckCard(diamondSlot(CardKeys::get().jack));
    const bool topIsSafe = !arePlatieInHandsOfOpponents() || !opponentsMayHoldTrumpOver(ace);
    return trumpAttack(trumphs, [](const CardPtr&) { return true; }, ace, jack, topIsSafe);
}

CardPtr AbstractBotMoveMaker::getTrumphAttackingCardOf(const CardVector& source) const {
    const CardPtr& ace = deckCard(diamondSlot(CardKeys::get().ace));
    const CardPtr& jack = deckCard(diamondSlot(CardKeys::get().jack));
    const bool topIsSafe = !arePlatieInHandsOfOpponents() || !opponentsMayHoldTrumpOver(ace);
    return trumpAttack(source, trump, ace, jack, topIsSafe);
}

// --- small steps ---

CardPtr AbstractBotMoveMaker::firstOf(const CardVector& source) { return source.empty() ? nullptr : source.front(); }

CardPtr AbstractBotMoveMaker::randomOf(const CardVector& source) { return BotRandom::pick(source); }

bool AbstractBotMoveMaker::contains(const CardVector& source, const game::CardVO* card) {
    return std::any_of(source.begin(), source.end(), [&](const CardPtr& c) { return c.get() == card; });
}


}  // namespace vesk::bot
