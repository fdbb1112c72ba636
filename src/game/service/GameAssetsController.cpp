#include "game/service/GameAssetsController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::game {

void GameAssetsController::initInject() {
    if (auto model = foundation::Injector::getInstance().injectById<GameAssetsModel>(GameAssetsModel::ID)) {
        model_ = model;
    }
}

CardPtr GameAssetsController::getCardByID(const std::string& id) const {
    const auto deck = cardInfoList();
    if (!deck) return nullptr;
    // The deck is shuffled in place and its records keep their ids: an index made once serves every round. A hit
    // is still checked to be in the deck (before it is read: the indexed list may be gone) under that id, so a list
    // changed in place is found out and indexed anew.
    if (indexedDeck_ != deck.get() || indexedSize_ != deck->size()) reindex(*deck);
    if (const auto it = index_.find(id); it != index_.end()) {
        for (const auto& card : *deck) {
            if (card.get() != it->second) continue;
            if (card->id() == id) return card;
            break;
        }
    }
    for (const auto& card : *deck) {
        if (card && card->id() == id) {
            indexedDeck_ = nullptr;
            return card;
        }
    }
    return nullptr;
}

void GameAssetsController::reindex(const CardVector& deck) const {
    index_.clear();
    for (const auto& card : deck) {
        if (card) index_.emplace(card->id(), card.get());
    }
    indexedDeck_ = &deck;
    indexedSize_ = deck.size();
}

}  // namespace vesk::game
