#include "game/manager/MoveAudit.hpp"

#include <algorithm>
#include <array>

#include "game/domain/CardInfo.hpp"
#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {

namespace {

static_assert(CardInfo::SLOTS <= 32, "a card set is one 32-bit word");

// Per follow class, the slots of the cards that follow it: the follow rule over slots, worked out once.
const std::array<std::uint32_t, CardInfo::SUITS + 1>& followerSlots() {
    static const auto sets = [] {
        std::array<std::uint32_t, CardInfo::SUITS + 1> out{};
        for (int rank = 0; rank * CardInfo::SUITS < CardInfo::SLOTS; ++rank) {
            for (int suit = 0; suit < CardInfo::SUITS; ++suit) {
                const int followClass = CardInfo::isTrumpOf(suit, rank) ? CardInfo::TRUMP_CLASS : suit + 1;
                out[static_cast<std::size_t>(followClass)] |= std::uint32_t{1}
                                                             << static_cast<unsigned>(CardInfo::slotOf(rank, suit));
            }
        }
        return out;
    }();
    return sets;
}

// The bit of a follow class in a seat's voids; none for a class outside the orders, which no deck card has.
unsigned classBit(const CardVO& card) {
    const int index = CardInfo::followClassIndex(card);
    return index < 0 ? 0U : 1U << static_cast<unsigned>(index);
}

}  // namespace

MoveAudit::CardSet MoveAudit::bitOf(const CardVO& card) {
    const int slot = CardInfo::slotOf(card);
    return slot < 0 ? 0U : CardSet{1} << static_cast<unsigned>(slot);
}

MoveAudit::CardSet MoveAudit::setOf(const CardVector& cards) {
    CardSet set = 0;
    for (const auto& card : cards) {
        if (card) set |= bitOf(*card);
    }
    return set;
}

void MoveAudit::clear() {
    out_ = 0;
    voids_.fill(0);
    knownHeld_.fill(0);
    played_ = 0;
}

void MoveAudit::startContract(bool declarerHoldsTable, const std::string& declarer, const std::string& ownSeat,
                              const CardVector& tableCards) {
    clear();
    const int seat = PlayerPositions::indexOf(declarer);
    if (!declarerHoldsTable) {
        out_ |= setOf(tableCards);
    } else if (declarer != ownSeat && seat >= 0) {
        knownHeld_[static_cast<std::size_t>(seat)] |= setOf(tableCards);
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
    const CardSet bit = bitOf(*card);
    out_ |= bit;
    if (const int index = PlayerPositions::indexOf(seat); index >= 0) {
        knownHeld_[static_cast<std::size_t>(index)] &= ~bit;
    }
}

bool MoveAudit::isOut(const CardVO& card) const { return (out_ & bitOf(card)) != 0; }

bool MoveAudit::knownToHold(int seat, const CardVO& card) const {
    return seat >= 0 && (knownHeld_[static_cast<std::size_t>(seat)] & bitOf(card)) != 0;
}

std::string MoveAudit::fault(const Move& move) const {
    const CardPtr& card = move.card;
    if (std::find(move.ownHand.begin(), move.ownHand.end(), card) != move.ownHand.end()) {
        return card->id() + " is in this seat's hand";
    }
    if (isOut(*card)) return card->id() + " is already out of the hands";
    if (knownToHold(PlayerPositions::indexOf(move.other), *card)) return card->id() + " is held by " + move.other;
    if (move.led == nullptr || CardInfo::follows(card.get(), move.led)) return {};
    return followFault(move);
}

std::string MoveAudit::followFault(const Move& move) const {
    // Every card that follows and is neither in this hand nor out of play is with the sender or the other seat:
    // if the sender is known to hold one, or the other seat has shown it cannot follow, the sender could have.
    const int seat = PlayerPositions::indexOf(move.seat);
    const int other = PlayerPositions::indexOf(move.other);
    const CardSet senderHolds = seat >= 0 ? knownHeld_[static_cast<std::size_t>(seat)] : 0;
    const CardSet otherHolds = other >= 0 ? knownHeld_[static_cast<std::size_t>(other)] : 0;
    const bool otherIsVoid = other >= 0 && (voids_[static_cast<std::size_t>(other)] & classBit(*move.led)) != 0;
    const int ledClass = CardInfo::followClassIndex(*move.led);
    if (ledClass < 0) return {};  // a led card outside the orders, which no deck holds, proves nothing
    const CardSet followers = followerSlots()[static_cast<std::size_t>(ledClass)] & ~(setOf(move.ownHand) | out_);
    // Only cards of the deck prove anything; the deck is read only when a card does.
    CardSet proof = (followers & senderHolds) | (otherIsVoid ? followers & ~otherHolds : 0);
    if (proof != 0) proof &= setOf(move.deck);
    if (proof == 0) return {};
    // The first proof in deck order is named.
    for (const auto& candidate : move.deck) {
        if (!candidate || (proof & bitOf(*candidate)) == 0) continue;
        const bool held = (senderHolds & bitOf(*candidate)) != 0;
        return move.card->id() + " does not follow " + move.led->id() + ", though the seat " +
               (held ? "holds " : "must hold ") + candidate->id();
    }
    return {};
}

}  // namespace vesk::game
