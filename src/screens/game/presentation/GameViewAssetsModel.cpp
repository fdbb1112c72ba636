/*
 * Fills the behaviour pool on init but the card pool on its first read, with a flag against
 * refilling it.
 */
#include "screens/game/presentation/GameViewAssetsModel.hpp"

namespace vesk::screens::game {

void GameViewAssetsModel::init() {
    dragDropBehaviouList_.clear();
    dragDropBehavioPool_.init(POOL_SIZE);
}

foundation::Pool<Card>& GameViewAssetsModel::cardPoll() {
    if (!cardsMade_) {
        cardsMade_ = true;
        cardPoll_.init(POOL_SIZE);
    }
    return cardPoll_;
}

}  // namespace vesk::screens::game
