/*
 * Files a round's tricks by who took them: seat ids go to a fixed array by their index, other keys
 * to a map. Readers see one collection, as tricksOf() and forEachTrickList() hide which of the two
 * holds a list. An empty seat list counts as no entry, so clearing a list is the same as the seat
 * never having taken a trick.
 */
#include "game/vo/RoundVO.hpp"

#include <algorithm>

#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

const RoundVO::TrickList* RoundVO::tricksOf(const std::string& seat) const {
    if (const int index = PlayerPositions::indexOf(seat); index >= 0) {
        const TrickList& tricks = seatTricks_[static_cast<std::size_t>(index)];
        return tricks.empty() ? nullptr : &tricks;
    }
    // A list found here has at least one trick, because addTrick() makes the entry only together
    // with its first trick.
    const auto it = otherTricks_.find(seat);
    return it == otherTricks_.end() ? nullptr : &it->second;
}

void RoundVO::addTrick(const std::string& seat, TrickPtr trick) {
    if (const int index = PlayerPositions::indexOf(seat); index >= 0) {
        TrickList& tricks = seatTricks_[static_cast<std::size_t>(index)];
        // Room for every trick of a round and the buried pair, made once.
        if (tricks.empty()) tricks.reserve(9);
        tricks.push_back(std::move(trick));
    } else {
        otherTricks_[seat].push_back(std::move(trick));
    }
}

bool RoundVO::hasTricks() const {
    return !otherTricks_.empty() ||
           std::any_of(seatTricks_.begin(), seatTricks_.end(), [](const TrickList& tricks) { return !tricks.empty(); });
}

void RoundVO::forEachTrickList(const std::function<void(const std::string&, const TrickList&)>& visit) const {
    // In the order of the keys' texts, whatever holds them. The seat ids alone are in that order by place.
    if (otherTricks_.empty()) {
        for (std::size_t i = 0; i < seatTricks_.size(); ++i) {
            if (!seatTricks_[i].empty()) visit(PlayerPositions::atIndex(static_cast<int>(i)), seatTricks_[i]);
        }
        return;
    }
    // Holds pointers to the live keys and lists, not copies, so `visit` must not add or drop
    // tricks while the walk runs.
    std::vector<std::pair<const std::string*, const TrickList*>> lists;
    for (std::size_t i = 0; i < seatTricks_.size(); ++i) {
        if (seatTricks_[i].empty()) continue;
        lists.emplace_back(&PlayerPositions::atIndex(static_cast<int>(i)), &seatTricks_[i]);
    }
    for (const auto& [key, tricks] : otherTricks_) lists.emplace_back(&key, &tricks);
    std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
    for (const auto& [key, tricks] : lists) visit(*key, *tricks);
}

void RoundVO::releaseTricks() {
    // Swapping with an empty temporary gives the memory back, which clear() on a vector does not
    // do.
    for (auto& tricks : seatTricks_) TrickList().swap(tricks);
    std::map<std::string, TrickList>().swap(otherTricks_);
}

void RoundVO::reset() {
    // destroy() empties everything except the winners and game points, which are kept after a
    // plain destroy() and dropped only here.
    destroy();
    roundWinners_.clear();
    roundGamePoints_.clear();
}

void RoundVO::destroy() {
    type_.clear();
    playerCardPoints_.clear();
    // The vectors keep their capacity, so when the record is reused the reserve in addTrick()
    // finds the room already there.
    for (auto& tricks : seatTricks_) tricks.clear();
    otherTricks_.clear();
}

}  // namespace vesk::game
