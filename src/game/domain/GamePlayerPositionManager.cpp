#include "game/domain/GamePlayerPositionManager.hpp"

#include <array>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

GamePlayerPositionManager::GamePlayerPositionManager() : dispatcher_(std::make_shared<platform::Signal>()) {}

void GamePlayerPositionManager::initUsers(const std::shared_ptr<UserList>& players) {
    players_ = players;
    playerPositions_.clear();
    static const std::array<const std::string*, 3> seats{&PlayerPositions::FIRST, &PlayerPositions::SECOND,
                                                         &PlayerPositions::THIRD};
    if (players_) {
        // A fourth user (which a game never holds) gets no seat.
        for (std::size_t i = 0; i < players_->size() && i < seats.size(); ++i) {
            const auto& user = (*players_)[i];
            if (user) playerPositions_.push_back(std::make_shared<foundation::KeyPairVO>(user->userID(), *seats[i]));
        }
    }
    setDealer(PlayerPositions::FIRST);
}

UserPtr GamePlayerPositionManager::userAt(const std::string& seat) const {
    if (!players_) return nullptr;
    for (const auto& pair : playerPositions_) {
        const auto* value = pair->valueAs<std::string>();
        if (value == nullptr || *value != seat) continue;
        for (const auto& user : *players_) {
            if (user && user->userID() == pair->id()) return user;
        }
        return nullptr;
    }
    return nullptr;
}

int GamePlayerPositionManager::indexOf(const UserPtr& user) const {
    if (!players_ || !user) return -1;
    for (std::size_t i = 0; i < players_->size(); ++i) {
        if ((*players_)[i] && (*players_)[i]->userID() == user->userID()) return static_cast<int>(i);
    }
    return -1;
}

const std::string& GamePlayerPositionManager::seatOfIndex(int index) const {
    const auto& user = (*players_)[static_cast<std::size_t>(index)];
    return user ? getPlayersPositonByID(user->userID()) : PlayerPositions::NONE;
}

const std::string& GamePlayerPositionManager::getNextPlayersPositionFrom(const std::string& seat) const {
    const int index = indexOf(userAt(seat));
    if (index < 0) return PlayerPositions::NONE;
    const int count = static_cast<int>(players_->size());
    return seatOfIndex((index + 1) % count);
}

const std::string& GamePlayerPositionManager::getPreviousPlayersPositionFrom(const std::string& seat) const {
    const int index = indexOf(userAt(seat));
    if (index < 0) return PlayerPositions::NONE;
    const int count = static_cast<int>(players_->size());
    return seatOfIndex((index + count - 1) % count);
}

const std::string& GamePlayerPositionManager::getPlayersPositonByID(const std::string& userID) const {
    for (const auto& pair : playerPositions_) {
        if (!pair || pair->id() != userID) continue;
        const auto* seat = pair->valueAs<std::string>();
        return PlayerPositions::canonical(seat != nullptr ? *seat : std::string_view());
    }
    return PlayerPositions::NONE;
}

std::string GamePlayerPositionManager::getPlayersIDByPosition(const std::string& seat) const {
    const auto user = userAt(seat);
    return user ? user->userID() : std::string();
}

std::string GamePlayerPositionManager::getPlayerNickByPosition(const std::string& seat) const {
    const auto user = userAt(seat);
    return user ? user->nick() : std::string();
}

void GamePlayerPositionManager::setDealer(const std::string& seat) {
    dealer_ = seat;
    const std::string& next = getNextPlayersPositionFrom(seat);
    setStartPayer(next);
    setCurrentPayer(next);
}

void GamePlayerPositionManager::setStartPayer(const std::string& seat) {
    startPlayer_ = seat;
    setCurrentPayer(seat);
}

void GamePlayerPositionManager::setCurrentPayer(const std::string& seat) {
    currentPlayer_ = seat;
    if (const auto signal = dispatcher_) signal->dispatch(GameManagerEvent::CURRENT_PLAYER_CHANGED, this, seat);
}

void GamePlayerPositionManager::destroy() {
    players_.reset();
    playerPositions_.clear();
}

}  // namespace vesk::game
