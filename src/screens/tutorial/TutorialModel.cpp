/*
 * Holds the tutorial's records and the trick as a list of seat and card pairs in playing order, so
 * its front is the lead.
 */
#include "screens/tutorial/TutorialModel.hpp"

namespace vesk::screens::tutorial {

TutorialModel::TutorialModel()
    : gameInfo_(std::make_shared<vesk::game::GameVO>("tutorial_game", true, true)),
      messageList_(std::make_shared<MessageList>()) {}

void TutorialModel::playCard(const std::string& position, const vesk::game::CardPtr& card) {
    currentCardsInPlay_.push_back(std::make_shared<foundation::KeyPairVO>(position, card));
}

// A linear scan in which the first pair for the seat wins; a pair whose value is no card gives
// null, like a missing seat.
game::CardPtr TutorialModel::getPlayedCardByUserPosition(const std::string& position) const {
    for (const auto& pair : currentCardsInPlay_) {
        if (pair->id() != position) continue;
        const auto* card = pair->valueAs<vesk::game::CardPtr>();
        return card ? *card : nullptr;
    }
    return nullptr;
}

// The game record and chat list are emptied in place, so whoever shares them keeps a valid object;
// the round is dropped instead.
void TutorialModel::clear() {
    if (currentRound_) currentRound_->destroy();
    currentRound_.reset();
    gameInfo_->removeAllUsers();
    messageList_->removeAllItems();
    currentState_.clear();
    currentCardsInPlay_.clear();
    currentHandCards_.clear();
    tableCards_.clear();
    digingCardList_.clear();
}

}  // namespace vesk::screens::tutorial
