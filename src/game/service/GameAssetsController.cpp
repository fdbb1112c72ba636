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
    for (const auto& card : *deck) {
        if (card && card->id() == id) return card;
    }
    return nullptr;
}

}  // namespace vesk::game
