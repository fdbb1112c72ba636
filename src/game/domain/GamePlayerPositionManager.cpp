/*
 * Seats the users of a shared list and answers seat queries from one of two sources. Seating
 * snapshots the list and fills per-seat index tables; while the live list still holds the same
 * user objects in the same order, neighbour and user queries read those tables, and otherwise they
 * search the live list by the addresses kept at seating. Storing a dealer also stores the start
 * seat, and storing a start seat also stores the current one, which is told to the hook first and
 * to the signal after it.
 */
#include "game/domain/GamePlayerPositionManager.hpp"

#include <array>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

GamePlayerPositionManager::GamePlayerPositionManager() : dispatcher_(std::make_shared<platform::Signal>()) {}

void GamePlayerPositionManager::initUsers(const std::shared_ptr<UserList>& players) {
    players_ = players;
    playerPositions_.clear();
    // ids_ keeps its old addresses, so an entry counts only while seated_ is true for it; the
    // lookups test that flag first.
    seated_.fill(false);
    if (players_) {
        // A fourth user (which a game never holds) gets no seat.
        for (std::size_t i = 0; i < players_->size() && i < SEATS; ++i) {
            const auto& user = (*players_)[i];
            // A null entry leaves its seat empty without moving later users up: for A, null, C the
            // seats are FIRST and THIRD, and the seat after FIRST is NONE.
            if (!user) continue;
            const std::string& seat = PlayerPositions::atIndex(static_cast<int>(i));
            playerPositions_.push_back(std::make_shared<foundation::KeyPairVO>(user->userID(), seat));
            ids_[i] = foundation::SharedName(user->userID());
            seated_[i] = true;
        }
    }
    // Who sits where and next to whom is worked out once for the list as it is now.
    seatedList_.clear();
    if (players_) {
        seatedList_ = *players_;
    }
    seatedUsers_.fill(nullptr);
    for (std::size_t i = 0; i < seatedList_.size() && i < SEATS; ++i) seatedUsers_[i] = seatedList_[i].get();
    for (std::size_t i = 0; i < SEATS; ++i) {
        const std::string& seat = PlayerPositions::atIndex(static_cast<int>(i));
        // The live lookups are needed here: the snapshot already matches the list, so the public
        // queries would read the very tables this loop is still filling.
        listIndex_[i] = liveListIndexOfSeat(seat);
        next_[i] = PlayerPositions::indexOf(liveNeighbour(seat, 1));
        previous_[i] = PlayerPositions::indexOf(liveNeighbour(seat, -1));
    }
    // Must follow the tables, since the seat after the dealer is read from next_.
    setDealer(PlayerPositions::FIRST);
}

int GamePlayerPositionManager::seatOfUserID(const std::string& userID) const {
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (seated_[i] && ids_[i].text() == userID) return static_cast<int>(i);
    }
    return -1;
}

int GamePlayerPositionManager::listIndexOfSeat(const std::string& seat) const {
    if (!asSeated()) return liveListIndexOfSeat(seat);
    const int index = PlayerPositions::indexOf(seat);
    return index < 0 ? -1 : listIndex_[static_cast<std::size_t>(index)];
}

int GamePlayerPositionManager::liveListIndexOfSeat(const std::string& seat) const {
    const int index = PlayerPositions::indexOf(seat);
    if (index < 0 || !seated_[static_cast<std::size_t>(index)] || !players_) return -1;
    // The seat's user is looked up in the live list by the address it was seated with.
    const std::string& userID = ids_[static_cast<std::size_t>(index)].text();
    for (std::size_t i = 0; i < players_->size(); ++i) {
        if ((*players_)[i] && (*players_)[i]->userID() == userID) return static_cast<int>(i);
    }
    return -1;
}

const UserVO* GamePlayerPositionManager::userAt(const std::string& seat) const {
    // Borrowed from the list for the caller's read: taking a share of the user would cost two counts a call.
    const int index = listIndexOfSeat(seat);
    // An index of 0 or more implies players_ is set, as both lookups give -1 without it.
    return index < 0 ? nullptr : (*players_)[static_cast<std::size_t>(index)].get();
}

const std::string& GamePlayerPositionManager::seatOfIndex(int index) const {
    const auto& user = (*players_)[static_cast<std::size_t>(index)];
    return user ? getPlayersPositonByID(user->userID()) : PlayerPositions::NONE;
}

const std::string& GamePlayerPositionManager::liveNeighbour(const std::string& seat, int step) const {
    const int index = liveListIndexOfSeat(seat);
    if (index < 0) return PlayerPositions::NONE;
    const int count = static_cast<int>(players_->size());
    // Adding count keeps the left side of % from going negative: one step back from index 0 of
    // three users gives (0 - 1 + 3) % 3 = 2. A neighbour who was never seated, such as a fourth
    // user, yields NONE.
    return seatOfIndex((index + step + count) % count);
}

const std::string& GamePlayerPositionManager::getPreviousPlayersPositionFrom(const std::string& seat) const {
    if (!asSeated()) return liveNeighbour(seat, -1);
    const int index = PlayerPositions::indexOf(seat);
    return index < 0 ? PlayerPositions::NONE : PlayerPositions::atIndex(previous_[static_cast<std::size_t>(index)]);
}

const std::string& GamePlayerPositionManager::getOtherPlayersPositionFrom(const std::string& seat,
                                                                       const std::string& besides) const {
    const int index = PlayerPositions::indexOf(seat);
    if (index < 0) return PlayerPositions::NONE;
    if (!asSeated()) {
        const std::string& next = liveNeighbour(seat, 1);
        return PlayerPositions::same(next, besides) ? liveNeighbour(seat, -1) : next;
    }
    const std::string& next = PlayerPositions::atIndex(next_[static_cast<std::size_t>(index)]);
    // With three users seated, FIRST besides SECOND gives THIRD, and FIRST besides THIRD gives
    // SECOND.
    return PlayerPositions::same(next, besides) ? PlayerPositions::atIndex(previous_[static_cast<std::size_t>(index)])
                                                : next;
}

const std::string& GamePlayerPositionManager::getPlayersPositonByID(const std::string& userID) const {
    return PlayerPositions::atIndex(seatOfUserID(userID));
}

const std::string& GamePlayerPositionManager::getPlayersPositonByID(const foundation::SharedName& userID) const {
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (seated_[i] && ids_[i] == userID) return PlayerPositions::atIndex(static_cast<int>(i));
    }
    return PlayerPositions::NONE;
}

std::string GamePlayerPositionManager::getPlayersIDByPosition(const std::string& seat) const {
    const UserVO* user = userAt(seat);
    // This is the address the user has now, while seatOfUserID matches the one kept at seating.
    return user ? user->userID() : std::string();
}

std::string GamePlayerPositionManager::getPlayerNickByPosition(const std::string& seat) const {
    const UserVO* user = userAt(seat);
    return user ? user->nick() : std::string();
}

void GamePlayerPositionManager::setDealer(const std::string& seat) {
    dealer_.set(seat);
    const std::string& next = getNextPlayersPositionFrom(seat);
    setStartPayer(next);
    // setStartPayer has already stored this seat as current, so the hook runs twice for one change
    // of dealer.
    setCurrentPayer(next);
}

void GamePlayerPositionManager::setStartPayer(const std::string& seat) {
    startPlayer_.set(seat);
    setCurrentPayer(seat);
}

void GamePlayerPositionManager::setCurrentPayer(const std::string& seat) {
    currentPlayer_.set(seat);
    // The announcement reads currentPlayer() again after the hook, so a seat stored by the hook is
    // the one announced.
    if (storeHook_) storeHook_(currentPlayer());
    // A store that nobody hears costs no dispatch: the seat stores on every card.
    if (dispatcher_ && dispatcher_->hears(GameManagerEvent::CURRENT_PLAYER_CHANGED)) announceCurrentPlayer();
}

void GamePlayerPositionManager::announceCurrentPlayer() {
    // The local share keeps the signal alive through the dispatch, even if a listener releases
    // this object.
    const auto keep = dispatcher_;
    keep->dispatch(GameManagerEvent::CURRENT_PLAYER_CHANGED, this, PlayerPositions::asData(currentPlayer()));
}

// The dealer, start and current seats and the signal stay. The index tables are left filled but go
// unread, because asSeated() is false without players_. A later initUsers seats users again, but
// the hook has to be set anew.
void GamePlayerPositionManager::destroy() {
    storeHook_ = nullptr;
    players_.reset();
    playerPositions_.clear();
    seated_.fill(false);
    seatedList_.clear();
    seatedUsers_.fill(nullptr);
}

}  // namespace vesk::game
