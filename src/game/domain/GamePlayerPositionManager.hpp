#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/SharedName.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/vo/TrickVO.hpp"
#include "game/vo/UserVO.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// One seat engine's seat map: gives the game's users their seats in list order, translates between seats and
// users, and knows the dealer, the start seat and the current seat, announcing every store of the current seat.
// While the list holds the users it was seated with, each seat keeps its user and its neighbours (also when a
// user's address changes); once the list changes, users are looked up in it by the addresses they were seated with.
class GamePlayerPositionManager : public platform::Object {
public:
    GamePlayerPositionManager();

    // Forgets the previous users, seats the list's users FIRST, SECOND, THIRD and makes FIRST the dealer.
    void initUsers(const std::shared_ptr<UserList>& players);

    // Seats are handed out as the process's one copy of each seat id.
    // The seat after `seat` by the user list; empty for a seat without a user. In the header: the seat asks
    // for every card.
    const std::string& getNextPlayersPositionFrom(const std::string& seat) const {
        const int index = PlayerPositions::indexOf(seat);
        if (index < 0) return PlayerPositions::NONE;
        return asSeated() ? PlayerPositions::atIndex(next_[static_cast<std::size_t>(index)]) : liveNeighbour(seat, 1);
    }
    // The seat before `seat` by the user list; empty for a seat without a user.
    const std::string& getPreviousPlayersPositionFrom(const std::string& seat) const;
    // The seat after `seat`, or the seat before it when the one after is `besides`: the third seat of a trick
    // that `seat` and `besides` play in. The list is looked at once.
    const std::string& getOtherPlayersPositionFrom(const std::string& seat, const std::string& besides) const;
    // The seat of the user with that transport address; empty when none.
    const std::string& getPlayersPositonByID(const std::string& userID) const;
    // The same for an address carried as a shared name (a message's sender), told apart without reading it.
    const std::string& getPlayersPositonByID(const foundation::SharedName& userID) const;
    // The transport address of the seat's user; empty when none.
    std::string getPlayersIDByPosition(const std::string& seat) const;
    // The nick of the seat's user; empty when none.
    std::string getPlayerNickByPosition(const std::string& seat) const;

    // Makes the seat the dealer and the seat after it the start and current seat.
    void setDealer(const std::string& seat);
    // Makes the seat the start seat and the current seat.
    void setStartPayer(const std::string& seat);
    // Makes the seat current and announces "GameManagerEvent.CURRENT_PLAYER_CHANGED" (also when unchanged).
    void setCurrentPayer(const std::string& seat);
    // Called with the seat on every store of the current seat, before the announcement: the seat engine that
    // owns the map hears its stores this way, without a dispatch.
    void setStoreHook(std::function<void(const std::string&)> hook) { storeHook_ = std::move(hook); }

    // The dealer's seat.
    const std::string& dealer() const { return dealer_.text(); }
    // The seat whose turn it is.
    const std::string& currentPlayer() const { return currentPlayer_.text(); }
    // The first bidder, then the leader of the current trick.
    const std::string& startPlayer() const { return startPlayer_.text(); }
    // The (userID, seat) pairs, in seat order.
    const PairList& playerPositions() const { return playerPositions_; }
    // The users, held by reference; null before initUsers and after destroy.
    const std::shared_ptr<UserList>& players() const { return players_; }
    // The seat map's signal.
    const std::shared_ptr<platform::Signal>& dispatcher() const { return dispatcher_; }

    // Forgets the users and the pairs.
    void destroy();

private:
    static constexpr std::size_t SEATS = 3;  // seats of a game

    // A seat as it is kept: a seat id as the process's one copy of it, so that it is read back and looked up
    // without a text compare; any other text as a copy.
    class KeptSeat {
    public:
        void set(const std::string& seat) {
            const int index = PlayerPositions::indexOf(seat);
            seatId_ = index < 0 ? nullptr : &PlayerPositions::atIndex(index);
            if (seatId_ == nullptr) other_ = seat;
        }
        const std::string& text() const { return seatId_ != nullptr ? *seatId_ : other_; }

    private:
        const std::string* seatId_ = nullptr;
        std::string other_;
    };

    // Dispatches CURRENT_PLAYER_CHANGED; apart, so that a store nobody hears pays nothing for it.
    void announceCurrentPlayer();
    // The seat's user, borrowed from the list, or null.
    const UserVO* userAt(const std::string& seat) const;
    // Whether the list holds the users it held when they were seated, in that order: then the tables made at
    // seating answer.
    bool asSeated() const {
        if (!players_) return false;
        const UserList& live = *players_;
        const std::size_t count = seatedList_.size();
        if (live.size() != count) return false;
        // A game's three users are compared without a loop: this runs for every neighbour asked for.
        if (count == SEATS) {
            return live[0].get() == seatedUsers_[0] && live[1].get() == seatedUsers_[1] &&
                   live[2].get() == seatedUsers_[2];
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (live[i].get() != seatedList_[i].get()) return false;
        }
        return true;
    }
    // The place in the user list of the seat's user, or -1.
    int listIndexOfSeat(const std::string& seat) const;
    // The same, looked up in the live list by the address the seat's user was seated with.
    int liveListIndexOfSeat(const std::string& seat) const;
    // The seat `step` places after `seat` (-1: before) in the live list; empty for a seat without a user.
    const std::string& liveNeighbour(const std::string& seat, int step) const;
    // The seat of the first seated user with that address, or -1.
    int seatOfUserID(const std::string& userID) const;
    // The seat of the user at an index of the list.
    const std::string& seatOfIndex(int index) const;

    std::shared_ptr<UserList> players_;  // the game's users, in seat order
    PairList playerPositions_;  // (seat, user) pairs
    std::array<foundation::SharedName, SEATS> ids_;  // the address each seat's user was seated with
    std::array<bool, SEATS> seated_{};  // whether the seat has a user
    UserList seatedList_;  // the user list when the users were seated (held, so no other user takes an address)
    std::array<const UserVO*, SEATS> seatedUsers_{};  // the first users of seatedList_, or null
    std::array<int, SEATS> listIndex_{};  // per seat, the place of its user in seatedList_, or -1
    std::array<int, SEATS> next_{};  // per seat, the seat after it then, or -1
    std::array<int, SEATS> previous_{};  // per seat, the seat before it then, or -1
    KeptSeat startPlayer_;  // the seat that bids and leads first
    KeptSeat currentPlayer_;  // the seat whose turn it is
    KeptSeat dealer_;  // the dealing seat
    std::shared_ptr<platform::Signal> dispatcher_;  // the own signal
    std::function<void(const std::string&)> storeHook_;  // the owner's, told of every store
};

}  // namespace vesk::game
