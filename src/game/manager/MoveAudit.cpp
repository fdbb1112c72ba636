#include "game/manager/MoveAudit.hpp"

#include <algorithm>

#include "game/domain/CardInfo.hpp"
#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

namespace {

bool holds(const std::vector<const CardVO*>& cards, const CardVO* card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The bit of a follow class in a seat's voids; none for a class outside the orders, which no deck card has.
unsigned classBit(const CardVO& card) {
    const int index = CardInfo::followClassIndex(card);
    return index < 0 ? 0U : 1U << static_cast<unsigned>(index);
}

}  // namespace

void MoveAudit::clear() {
    out_.clear();
    voids_.fill(0);
    for (auto& held : knownHeld_) held.clear();
    played_ = 0;
}

void MoveAudit::startContract(bool declarerHoldsTable, const std::string& declarer, const std::string& ownSeat,
                              const CardVector& tableCards) {
    clear();
    const int seat = PlayerPositions::indexOf(declarer);
    for (const auto& card : tableCards) {
        if (!card) continue;
        if (!declarerHoldsTable) {
            if (!isOut(*card)) out_.push_back(card.get());
        } else if (declarer != ownSeat && seat >= 0) {
            auto& held = knownHeld_[static_cast<std::size_t>(seat)];
            if (!holds(held, card.get())) held.push_back(card.get());
        }
    }
}

void MoveAudit::notePlayed(const std::string& seat, const CardPtr& card, const CardVO* led) {
    ++played_;
    noteOut(seat, card);
    const int index = PlayerPositions::indexOf(seat);
    if (led != nullptr && index >= 0 && !CardInfo::follows(card.get(), led)) {
        voids_[static_cast<std::size_t>(index)] |= classBit(*led);
    }
}

void MoveAudit::noteOut(const std::string& seat, const CardPtr& card) {
    if (!isOut(*card)) out_.push_back(card.get());
    if (const int index = PlayerPositions::indexOf(seat); index >= 0) {
        auto& held = knownHeld_[static_cast<std::size_t>(index)];
        held.erase(std::remove(held.begin(), held.end(), card.get()), held.end());
    }
}

bool MoveAudit::isOut(const CardVO& card) const { return holds(out_, &card); }

bool MoveAudit::knownToHold(int seat, const CardVO* card) const {
    return seat >= 0 && holds(knownHeld_[static_cast<std::size_t>(seat)], card);
}

std::string MoveAudit::fault(const Move& move) const {
    const CardPtr& card = move.card;
    if (std::find(move.ownHand.begin(), move.ownHand.end(), card) != move.ownHand.end()) {
        return card->id() + " is in this seat's hand";
    }
    if (isOut(*card)) return card->id() + " is already out of the hands";
    if (knownToHold(PlayerPositions::indexOf(move.other), card.get())) return card->id() + " is held by " + move.other;
    if (move.led == nullptr || CardInfo::follows(card.get(), move.led)) return {};
    return followFault(move);
}

std::string MoveAudit::followFault(const Move& move) const {
    // Every card that follows and is neither in this hand nor out of play is with the sender or the other seat:
    // if the sender is known to hold one, or the other seat has shown it cannot follow, the sender could have.
    const int seat = PlayerPositions::indexOf(move.seat);
    const int other = PlayerPositions::indexOf(move.other);
    const unsigned needed = classBit(*move.led);
    const bool otherIsVoid = other >= 0 && (voids_[static_cast<std::size_t>(other)] & needed) != 0;
    for (const auto& candidate : move.deck) {
        if (!candidate || !CardInfo::follows(candidate.get(), move.led)) continue;
        if (std::find(move.ownHand.begin(), move.ownHand.end(), candidate) != move.ownHand.end()) continue;
        if (isOut(*candidate)) continue;
        const std::string& id = candidate->id();
        if (knownToHold(seat, candidate.get())) {
            return move.card->id() + " does not follow " + move.led->id() + ", though the seat holds " + id;
        }
        if (knownToHold(other, candidate.get())) continue;
        if (otherIsVoid) {
            return move.card->id() + " does not follow " + move.led->id() + ", though the seat must hold " + id;
        }
    }
    return {};
}

}  // namespace vesk::game
