#include "game/service/GameAssetsController.hpp"

#include <algorithm>

#include "foundation/injection/Injector.hpp"

namespace vesk::game {

void GameAssetsController::initInject() {
    if (auto model = foundation::Injector::getInstance().injectById<GameAssetsModel>(GameAssetsModel::ID)) {
        model_ = model;
    }
}

CardPtr GameAssetsController::getCardByID(const std::string& id) const {
    // Read in place: the model holds the list for as long as this call runs.
    if (!model_ || !model_->cardInfoList) return nullptr;
    const auto& deck = model_->cardInfoList;
    // The deck is shuffled in place and its records keep their ids: an index made once serves every round. A hit
    // is checked to be in the deck (before it is read: the indexed list may be gone) under that id, at the place
    // where it was last found or else by a walk, so a list changed in place is found out and indexed anew.
    if (indexedDeck_ != deck.get() || indexedSize_ != deck->size()) reindex(*deck);
    if (const auto it = index_.find(id); it != index_.end()) {
        Entry& entry = it->second;
        if (entry.at >= deck->size() || (*deck)[entry.at].get() != entry.card) {
            const auto found = std::find_if(deck->begin(), deck->end(),
                                            [&entry](const CardPtr& card) { return card.get() == entry.card; });
            entry.at = static_cast<std::size_t>(found - deck->begin());
        }
        if (entry.at < deck->size() && entry.card->id() == id) return (*deck)[entry.at];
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
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (deck[i]) index_.emplace(deck[i]->id(), Entry{deck[i].get(), i});
    }
    indexedDeck_ = &deck;
    indexedSize_ = deck.size();
}

}  // namespace vesk::game
