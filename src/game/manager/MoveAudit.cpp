#include "game/manager/MoveAudit.hpp"

#include <algorithm>

#include "game/domain/CardInfo.hpp"

namespace vesk::game {

void MoveAudit::clear() {
    out_.clear();
    voids_.clear();
    knownHeld_.clear();
    played_ = 0;
}

void MoveAudit::startContract(bool declarerHoldsTable, const std::string& declarer, const std::string& ownSeat,
                              const CardVector& tableCards) {
    clear();
    for (const auto& card : tableCards) {
        if (!card) continue;
        if (!declarerHoldsTable) {
            out_.insert(card->id());
        } else if (declarer != ownSeat) {
            knownHeld_[declarer].insert(card->id());
        }
    }
}

void MoveAudit::notePlayed(const std::string& seat, const CardPtr& card, const CardVO* led) {
    ++played_;
    noteOut(seat, card);
    if (led != nullptr && !CardInfo::follows(card.get(), led)) voids_[seat].insert(CardInfo::followClass(*led));
}

void MoveAudit::noteOut(const std::string& seat, const CardPtr& card) {
    out_.insert(card->id());
    if (const auto it = knownHeld_.find(seat); it != knownHeld_.end()) it->second.erase(card->id());
}

bool MoveAudit::knownToHold(const std::string& seat, const std::string& cardID) const {
    const auto it = knownHeld_.find(seat);
    return it != knownHeld_.end() && it->second.count(cardID) != 0;
}

std::string MoveAudit::fault(const Move& move) const {
    const CardPtr& card = move.card;
    if (std::find(move.ownHand.begin(), move.ownHand.end(), card) != move.ownHand.end()) {
        return card->id() + " is in this seat's hand";
    }
    if (isOut(*card)) return card->id() + " is already out of the hands";
    if (knownToHold(move.other, card->id())) return card->id() + " is held by " + move.other;
    if (move.led == nullptr || CardInfo::follows(card.get(), move.led)) return {};
    return followFault(move);
}

std::string MoveAudit::followFault(const Move& move) const {
    // Every card that follows and is neither in this hand nor out of play is with the sender or the other seat:
    // if the sender is known to hold one, or the other seat has shown it cannot follow, the sender could have.
    const std::string& needed = CardInfo::followClass(*move.led);
    const auto otherVoids = voids_.find(move.other);
    const bool otherIsVoid = otherVoids != voids_.end() && otherVoids->second.count(needed) != 0;
    for (const auto& candidate : move.deck) {
        if (!candidate || !CardInfo::follows(candidate.get(), move.led)) continue;
        if (std::find(move.ownHand.begin(), move.ownHand.end(), candidate) != move.ownHand.end()) continue;
        if (isOut(*candidate)) continue;
        const std::string& id = candidate->id();
        if (knownToHold(move.seat, id)) {
            return move.card->id() + " does not follow " + move.led->id() + ", though the seat holds " + id;
        }
        if (knownToHold(move.other, id)) continue;
        if (otherIsVoid) {
            return move.card->id() + " does not follow " + move.led->id() + ", though the seat must hold " + id;
        }
    }
    return {};
}

}  // namespace vesk::game
