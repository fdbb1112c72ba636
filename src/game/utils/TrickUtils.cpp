#include "game/utils/TrickUtils.hpp"

#include "game/domain/CardInfo.hpp"

namespace vesk::game {

TrickPtr TrickUtils::creatTrick(const PairList& source) {
    auto trick = std::make_shared<TrickVO>();
    for (const auto& pair : source) {
        if (!pair) continue;
        trick->cardList().push_back(std::make_shared<foundation::KeyPairVO>(pair->id(), pair->value()));
    }
    return trick;
}

void TrickUtils::addCard(const std::string& playerID, const CardPtr& card, TrickVO* trick) {
    if (trick == nullptr) return;
    trick->cardList().push_back(std::make_shared<foundation::KeyPairVO>(playerID, card));
}

CardPtr TrickUtils::cardOf(const foundation::KeyPairVO* pair) {
    if (pair == nullptr) return nullptr;
    const CardPtr* card = pair->valueAs<CardPtr>();
    return card != nullptr ? *card : nullptr;
}

CardVector TrickUtils::getCards(const TrickVO* trick) {
    CardVector cards;
    if (trick == nullptr) return cards;
    for (const auto& pair : trick->cardList()) cards.push_back(cardOf(pair.get()));
    return cards;
}

int TrickUtils::getPoints(const TrickVO* trick) {
    int points = 0;
    if (trick == nullptr) return points;
    for (const auto& pair : trick->cardList()) {
        if (const CardPtr card = cardOf(pair.get())) points += static_cast<int>(card->points());
    }
    return points;
}

std::string TrickUtils::getTrickWinner(const TrickVO* trick) {
    if (trick == nullptr || trick->cardList().size() != 3) return {};
    const auto& cards = trick->cardList();
    if (!cards[0]) return {};
    CardPtr best = cardOf(cards[0].get());
    std::string winner = cards[0]->id();
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        const CardPtr card = cardOf(cards[i].get());
        if (card && CardInfo::isCardStrongerAs(card.get(), best.get())) {
            best = card;
            winner = cards[i]->id();
        }
    }
    return winner;
}

}  // namespace vesk::game
