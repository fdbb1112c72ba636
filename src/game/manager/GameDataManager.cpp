#include "game/manager/GameDataManager.hpp"

#include <algorithm>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/referee/VeskReferee.hpp"
#include "game/utils/CardSort.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

using foundation::KeyPairVO;

void GameDataManager::init() {
    droppedCards_.clear();
    playerDecisions_.clear();
    currentCardsInPlay_.clear();
    gameTotalPoints_.clear();
    roleList_.clear();
    if (referee_) referee_->destroy();
    referee_ = std::make_unique<VeskReferee>();
    if (!dispatcher_) dispatcher_ = std::make_shared<platform::Signal>();
}

void GameDataManager::destroy() {
    droppedCards_.clear();
    playingCards_.clear();
    tableCards_.clear();
    playerDecisions_.clear();
    currentCardsInPlay_.clear();
    gameTotalPoints_.clear();
    roleList_.clear();
    currentState_.clear();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    if (referee_) referee_->destroy();
    referee_.reset();
}

void GameDataManager::playCard(const std::string& player, const CardPtr& card) {
    currentCardsInPlay_.push_back(std::make_shared<KeyPairVO>(player, card));
}

void GameDataManager::addTrick(const std::string& player, const TrickPtr& trick) {
    droppedCards_.push_back(std::make_shared<KeyPairVO>(player, trick));
    RoundUtils::addTrick(player, trick, currentRound_.get());
}

void GameDataManager::addPlayerDecision(const std::string& player, const std::string& decision) {
    playerDecisions_.push_back(std::make_shared<KeyPairVO>(player, decision));
}

std::string GameDataManager::getPlayerDecision(const std::string& player) const {
    return textOf(KeyPairVO::find(playerDecisions_, player).get());
}

std::string GameDataManager::getWinnerOfPreviousTurn() const {
    // No trick closed yet (or a trick whose winner could not be found): no winner.
    if (droppedCards_.empty() || !droppedCards_.back()) return {};
    return droppedCards_.back()->id();
}

int GameDataManager::getTotalPlayerPoints(const std::string& player) const {
    return RoundUtils::intOf(KeyPairVO::find(gameTotalPoints_, player).get());
}

std::string GameDataManager::getPlayersRole(const std::string& player) const {
    return textOf(KeyPairVO::find(roleList_, player).get());
}

void GameDataManager::setPlayersRole(const std::string& player, const std::string& role) {
    if (const auto pair = KeyPairVO::find(roleList_, player)) {
        pair->setValue(role);
    } else {
        roleList_.push_back(std::make_shared<KeyPairVO>(player, role));
    }
}

void GameDataManager::addTableCardsToHandAndSort() {
    for (const auto& card : tableCards_) {
        if (card) playingCards_.push_back(card);
    }
    std::stable_sort(playingCards_.begin(), playingCards_.end(),
                     [](const CardPtr& a, const CardPtr& b) { return CardSort::before(a, b); });
}

std::string GameDataManager::getUserPositionByRole(const std::string& role) const {
    for (const auto& pair : roleList_) {
        if (pair && textOf(pair.get()) == role) return pair->id();
    }
    return {};
}

void GameDataManager::startRound(const std::string& type) {
    retireCurrentRound();
    currentRound_ = std::make_shared<RoundVO>(type);
    playerDecisions_.clear();
    droppedCards_.clear();
    roleList_.clear();
}

void GameDataManager::endRound() {
    // Scoring needs a round and a referee; without them there is nothing to add up.
    if (!currentRound_ || !referee_) return;
    referee_->countGamePoints(currentRound_.get(), false, roleList_);
    currentRound_->setRoundWinners(referee_->currentWinnerList());
    currentRound_->setRoundGamePoints(referee_->currentPointList());
    for (const auto& pair : currentRound_->roundGamePoints()) {
        if (!pair) continue;
        const int points = RoundUtils::intOf(pair.get());
        if (const auto total = KeyPairVO::find(gameTotalPoints_, pair->id())) {
            total->setValue(RoundUtils::intOf(total.get()) + points);
        } else {
            gameTotalPoints_.push_back(std::make_shared<KeyPairVO>(pair->id(), points));
        }
    }
    roundList_.push_back(currentRound_);
}

void GameDataManager::cleanPreviousRound() { retireCurrentRound(); }

void GameDataManager::retireCurrentRound() {
    if (!currentRound_) return;
    if (!roundList_.empty() && roundList_.back() == currentRound_) RoundUtils::releaseTricks(currentRound_.get());
    currentRound_.reset();
}

void GameDataManager::endTurn() {
    const TrickPtr trick = TrickUtils::creatTrick(currentCardsInPlay_);
    trick->setTrickWinner(TrickUtils::getTrickWinner(trick.get()));
    trick->setTrickPoints(TrickUtils::getPoints(trick.get()));
    currentCardsInPlay_.clear();
    addTrick(trick->trickWinner(), trick);
}

void GameDataManager::setCurrentState(const std::string& state) {
    currentState_ = state;
    const auto signal = dispatcher_;
    if (signal) signal->dispatch(GameManagerEvent::CURRENT_GAME_STATE_CHANGED, this, state);
}

void GameDataManager::setPlayingCards(CardVector cards) {
    playingCards_.clear();
    playingCards_ = std::move(cards);
}

void GameDataManager::setTableCards(CardVector cards) {
    tableCards_.clear();
    tableCards_ = std::move(cards);
}

bool GameDataManager::shouldRoundBeHalted() const {
    if (!referee_ || !currentRound_) return false;
    return referee_->isGameEnded(currentRound_->type(), currentRound_.get(), getUserPositionByRole(PlayerRole::LIELAIS));
}

std::string GameDataManager::textOf(const foundation::KeyPairVO* pair) {
    if (pair == nullptr) return {};
    const auto* text = pair->valueAs<std::string>();
    return text != nullptr ? *text : std::string();
}

}  // namespace vesk::game
