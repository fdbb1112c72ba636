/*
 * Builds tricks from (seat, card) pairs and works out who takes them and what they are worth.
 * Pairs stay in play order, so index 0 is the led card, and the index CardInfo::winnerIndex gives
 * leads back to the winning seat's pair. score() stores both results in the trick, while getPoints
 * and getTrickWinner work them out afresh and leave it unchanged.
 */
#include "game/utils/TrickUtils.hpp"

#include <algorithm>
#include <array>

#include "game/domain/CardInfo.hpp"
#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

TrickPtr TrickUtils::creatTrick(const PairList& source) {
    auto trick = std::make_shared<TrickVO>();
    trick->cardList().reserve(source.size());
    for (const auto& pair : source) {
        if (!pair) continue;
        trick->cardList().push_back(PlayerPositions::pairOf(pair->id(), pair->value()));
    }
    return trick;
}

TrickPtr TrickUtils::creatTrick(PairList&& source, TrickPtr spare) {
    TrickPtr trick = spare ? std::move(spare) : std::make_shared<TrickVO>();
    PairList& cards = trick->cardList();
    // The swap moves the pairs without copying and hands the spare's old list to the source;
    // clearing that list keeps its capacity for later use.
    cards.swap(source);
    source.clear();
    cards.erase(std::remove(cards.begin(), cards.end(), nullptr), cards.end());
    return trick;
}

void TrickUtils::addCard(const std::string& playerID, const CardPtr& card, TrickVO* trick) {
    if (trick == nullptr) return;
    trick->cardList().push_back(PlayerPositions::pairOf(playerID, card));
}

CardPtr TrickUtils::cardOf(const foundation::KeyPairVO* pair) {
    if (pair == nullptr) return nullptr;
    const CardPtr* card = pair->valueAs<CardPtr>();
    return card != nullptr ? *card : nullptr;
}

CardVector TrickUtils::getCards(const TrickVO* trick) {
    CardVector cards;
    if (trick == nullptr) return cards;
    // A pair without a card gives a null entry, so positions still match the trick's pairs.
    for (const auto& pair : trick->cardList()) cards.push_back(cardOf(pair.get()));
    return cards;
}

int TrickUtils::getPoints(const TrickVO* trick) {
    int points = 0;
    if (trick == nullptr) return points;
    for (const auto& pair : trick->cardList()) {
        if (const CardVO* card = cardIn(pair.get())) points += static_cast<int>(card->points());
    }
    return points;
}

void TrickUtils::score(TrickVO* trick) {
    if (trick == nullptr) return;
    const auto& pairs = trick->cardList();
    std::array<const CardVO*, 3> cards{};
    int points = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const CardVO* card = cardIn(pairs[i].get());
        if (card != nullptr) points += static_cast<int>(card->points());
        // A fourth card would add its points but has no place here; the size check below then
        // leaves the trick without a winner.
        if (i < cards.size()) cards[i] = card;
    }
    trick->setTrickPoints(points);
    // The size is tested first, so pairs[0] is read only when it exists.
    if (pairs.size() != cards.size() || !pairs[0]) {
        trick->setTrickWinner(PlayerPositions::NONE);
        return;
    }
    const std::size_t winner = CardInfo::winnerIndex(cards);
    trick->setTrickWinner(winner >= cards.size() ? pairs[0]->id() : pairs[winner]->id());
}

const std::string& TrickUtils::getTrickWinner(const TrickVO* trick) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    if (trick == nullptr || trick->cardList().size() != 3) return none;
    const auto& pairs = trick->cardList();
    // cardIn accepts a null pair, so the cards can be read before the led pair is checked.
    const std::array<const CardVO*, 3> cards = {cardIn(pairs[0].get()), cardIn(pairs[1].get()), cardIn(pairs[2].get())};
    if (!pairs[0]) return none;
    const std::size_t winner = CardInfo::winnerIndex(cards);
    // A led pair without a card keeps the trick: no card beats nothing.
    if (winner >= cards.size()) return pairs[0]->id();
    return pairs[winner]->id();
}

}  // namespace vesk::game
