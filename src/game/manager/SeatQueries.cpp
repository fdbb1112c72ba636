/*
 * Answers questions about the seat and its round without changing either. The queries read
 * positionManager, gameData or game, which may be null, and then give a neutral value such as
 * PlayerPositions::NONE, an empty text or list, 0 or false. Many pass a stored value through; the
 * legal-card test, the table place and the current hand are worked out here.
 */
#include "game/domain/CardInfo.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/GamePlayerPositionManager.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/manager/AbstractGameManager.hpp"
#include "game/utils/TrickUtils.hpp"

// What the seat answers about itself and its round.
namespace vesk::game {

const std::string& AbstractGameManager::getPlayerPositionByID(const std::string& userID) const {
    return positionManager ? positionManager->getPlayersPositonByID(userID) : PlayerPositions::NONE;
}

std::string AbstractGameManager::getPlayerRoleByID(const std::string& seat) const {
    return gameData ? gameData->getPlayersRole(seat) : std::string();
}

// Takes the first card in play as the led one, or null when the trick is empty, and judges by this
// seat's own hand. Whose turn it is and whether the card is held are not asked here; playCard()
// tests both first.
bool AbstractGameManager::isCardAllowed(const CardPtr& card) const {
    if (!gameData || !card) return false;
    const PairList& inPlay = gameData->currentCardsInPlay();
    const CardVO* led = inPlay.empty() ? nullptr : TrickUtils::cardIn(inPlay.front().get());
    return CardInfo::isCardAllowed(card.get(), led, gameData->playingCards());
}

unsigned AbstractGameManager::getTablePositionByUserID(const std::string& seat) const {
    // Place 2 is this seat, 0 the next one, and 1 the remaining seat. An empty seat is sorted out
    // first, so that it cannot match a position that is still unset.
    if (seat.empty()) return 1;
    if (seat == position) return 2;
    if (seat == nextPlayerPosition()) return 0;
    return 1;
}

const std::string& AbstractGameManager::getCurrentHand() const {
    if (!positionManager) return CurrentHand::SECOND;
    const std::string& current = positionManager->currentPlayer();
    // The dealer is tested first: when it wins a trick and leads the next, it is the start player
    // too and still gets THIRD.
    if (PlayerPositions::same(current, positionManager->dealer())) return CurrentHand::THIRD;
    if (PlayerPositions::same(current, positionManager->startPlayer())) return CurrentHand::FIRST;
    return CurrentHand::SECOND;
}

std::string AbstractGameManager::getPlayerNickByPosition(const std::string& seat) const {
    return positionManager ? positionManager->getPlayerNickByPosition(seat) : std::string();
}

const std::string& AbstractGameManager::getUserPositionByRole(const std::string& role) const {
    return gameData ? gameData->getUserPositionByRole(role) : PlayerPositions::NONE;
}

// Returned by reference, so the fallback is a member that lives as long as the manager; a
// temporary would be gone when the caller reads it.
const PairList& AbstractGameManager::totalGamePoints() const {
    return gameData ? gameData->gameTotalPoints() : emptyPairs_;
}

RoundPtr AbstractGameManager::currentRound() const { return gameData ? gameData->currentRound() : nullptr; }

const CardVector& AbstractGameManager::playingCards() const {
    return gameData ? gameData->playingCards() : emptyCards_;
}

const CardVector& AbstractGameManager::tableCards() const { return gameData ? gameData->tableCards() : emptyCards_; }

bool AbstractGameManager::isFirstCardOnTable() const {
    return gameData && gameData->currentCardsInPlay().size() == 1;
}

// A copy, so what the caller does with the list leaves the game's own list unchanged.
UserList AbstractGameManager::playerList() const { return game ? *game->userList() : UserList(); }

std::string AbstractGameManager::currentState() const { return gameData ? gameData->currentState() : std::string(); }

unsigned AbstractGameManager::roundCount() const {
    return gameData ? static_cast<unsigned>(gameData->finishedRoundCount()) : 0;
}

const PairList& AbstractGameManager::currentCardsInPlay() const {
    return gameData ? gameData->currentCardsInPlay() : emptyPairs_;
}

const std::string& AbstractGameManager::nextPlayerPosition() const {
    return positionManager ? positionManager->getNextPlayersPositionFrom(ownSeat()) : PlayerPositions::NONE;
}

const std::string& AbstractGameManager::previousPlayerPosition() const {
    return positionManager ? positionManager->getPreviousPlayersPositionFrom(ownSeat()) : PlayerPositions::NONE;
}

const std::string& AbstractGameManager::dealerPosition() const {
    return positionManager ? positionManager->dealer() : PlayerPositions::NONE;
}

const std::string& AbstractGameManager::startPlayerPosition() const {
    return positionManager ? positionManager->startPlayer() : PlayerPositions::NONE;
}

const std::string& AbstractGameManager::currentPlayerPosition() const {
    return positionManager ? positionManager->currentPlayer() : PlayerPositions::NONE;
}

int AbstractGameManager::playerTotalPoints() const { return gameData ? gameData->getTotalPlayerPoints(position) : 0; }

}  // namespace vesk::game

