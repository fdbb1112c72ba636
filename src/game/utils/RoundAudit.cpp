#include "game/utils/RoundAudit.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "game/domain/CardInfo.hpp"
#include "game/domain/GameType.hpp"
#include "game/parser/CardConfigParser.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

namespace {

// What the deck check reads of a card. A suit or rank in its order is read as its place there (the same place
// is the same name), any other as its name.
struct CheckedCard {
    const CardVO* card = nullptr;
    std::string id, suit, type;
    int suitIndex = -1, rankIndex = -1;
    unsigned points = 0;

    bool same(const CardVO& other) const {
        if (other.points() != points || other.suitIndex() != suitIndex || other.rankIndex() != rankIndex) return false;
        return other.id() == id && (suitIndex >= 0 || other.suit() == suit) && (rankIndex >= 0 || other.type() == type);
    }
};

// The records of a deck by card slot; false when a record is missing, has no slot, or shares its slot.
bool bySlot(const CardVector& deck, std::array<const CardVO*, CardInfo::SLOTS>& out) {
    out.fill(nullptr);
    for (const auto& card : deck) {
        const int slot = card ? CardInfo::slotOf(*card) : -1;
        if (slot < 0 || out[static_cast<std::size_t>(slot)] != nullptr) return false;
        out[static_cast<std::size_t>(slot)] = card.get();
    }
    return true;
}

// The last deck that passed the check, by record; the check reads nothing else, so the same records, unchanged,
// pass again (a round audit runs each round on the one deck, shuffled). A deck that passed holds each card slot
// once, so its records are told apart by slot.
class PassedDeck {
public:
    // The deck last asked about, by slot, once holds() is true for it.
    const std::array<const CardVO*, CardInfo::SLOTS>& records() const { return records_; }

    bool holds(const CardVector& deck) {
        if (deck.size() != size_ || deck.empty() || !bySlot(deck, records_)) return false;
        for (std::size_t slot = 0; slot < records_.size(); ++slot) {
            const CardVO* record = records_[slot];
            if (record != cards_[slot].card || (record != nullptr && !cards_[slot].same(*record))) return false;
        }
        return true;
    }

    void remember(const CardVector& deck) {
        cards_ = {};
        size_ = bySlot(deck, records_) ? deck.size() : 0;
        if (size_ == 0) return;
        for (std::size_t slot = 0; slot < records_.size(); ++slot) {
            const CardVO* card = records_[slot];
            if (card == nullptr) continue;
            cards_[slot] = {card, card->id(), card->suit(), card->type(), card->suitIndex(), card->rankIndex(),
                            card->points()};
        }
    }

private:
    std::array<const CardVO*, CardInfo::SLOTS> records_{};  // the deck at hand, by slot
    std::array<CheckedCard, CardInfo::SLOTS> cards_{};      // the deck that passed, by slot
    std::size_t size_ = 0;                                  // its size; 0 before one passed
};

// Whether the deck is not the deck of Vesk; when it is, `records` are its cards by slot.
bool deckFault(const CardVector& deck, std::string& why, std::array<const CardVO*, CardInfo::SLOTS>& records) {
    // Audits run on the main thread, as the rounds do.
    static PassedDeck passed;
    if (passed.holds(deck)) {
        records = passed.records();
        return false;
    }
    if (!CardConfigParser::checkDeck(deck, why)) return true;
    passed.remember(deck);
    bySlot(deck, records);
    return false;
}

}  // namespace

std::string RoundAudit::fault(const Input& in) {
    std::string why;
    // Each card of the deck with the number of places it is in, by slot: a deck of Vesk (which it now is) holds
    // each slot once.
    std::array<const CardVO*, CardInfo::SLOTS> records{};
    if (deckFault(in.deck, why, records)) return "the deck is not the deck of Vesk: " + why;
    std::array<int, CardInfo::SLOTS> places{};
    std::string stray;
    // Cards are read in place: counting takes no share of them.
    const auto count = [&records, &places, &stray](const CardVO* card) {
        const int slot = card != nullptr ? CardInfo::slotOf(*card) : -1;
        if (slot < 0 || records[static_cast<std::size_t>(slot)] != card) {
            stray = card != nullptr ? card->id() : std::string("a missing card");
            return;
        }
        ++places[static_cast<std::size_t>(slot)];
    };
    int gamePoints = 0;
    for (const auto& seat : in.seats) {
        if (const auto* tricks = RoundUtils::getTricksByPlayerID(seat, &in.round)) {
            for (const auto& trick : *tricks) {
                if (!trick) continue;
                for (const auto& pair : trick->cardList()) count(TrickUtils::cardIn(pair.get()));
            }
        }
        gamePoints += RoundUtils::getRoundGamePointsByPlayerID(seat, &in.round);
    }
    for (const auto& hand : in.hands) {
        for (const auto& card : hand) count(card.get());
    }
    for (const auto& card : in.aside) count(card.get());

    if (!stray.empty()) return stray + " is not a card of the deck";
    // Read by slot first; the deck's order names the first card out of place.
    bool whole = true;
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        if (records[slot] != nullptr && places[slot] != 1) whole = false;
    }
    if (!whole) {
        for (const auto& card : in.deck) {
            const int seen = places[static_cast<std::size_t>(CardInfo::slotOf(*card))];
            if (seen != 1) return card->id() + " is in " + std::to_string(seen) + " places";
        }
    }
    // The table game with two losers gives -2, -2 and +2: it alone is not zero-sum.
    if (gamePoints != 0 && in.round.type() != GameType::GALDS) return "the game points sum to " + std::to_string(gamePoints);
    return {};
}

std::string RoundAudit::seatFault(const CardVector& deck, const CardVector& hand, const PairList& inPlay,
                                  const RoundVO* round, const std::vector<std::string>& seats) {
    std::vector<const CardVO*> seen;
    seen.reserve(deck.size());
    std::string why;
    const auto place = [&deck, &seen, &why](const CardVO* card) {
        if (!why.empty() || card == nullptr) return;
        if (std::find_if(deck.begin(), deck.end(), [card](const CardPtr& c) { return c.get() == card; }) == deck.end()) {
            why = card->id() + " is not a card of the deck";
        } else if (std::find(seen.begin(), seen.end(), card) != seen.end()) {
            why = card->id() + " is in two places";
        } else {
            seen.push_back(card);
        }
    };
    for (const auto& card : hand) place(card.get());
    for (const auto& pair : inPlay) place(TrickUtils::cardIn(pair.get()));
    for (const auto& seat : seats) {
        const auto* tricks = round != nullptr ? RoundUtils::getTricksByPlayerID(seat, round) : nullptr;
        if (tricks == nullptr) continue;
        for (const auto& trick : *tricks) {
            if (!trick) continue;
            for (const auto& pair : trick->cardList()) place(TrickUtils::cardIn(pair.get()));
        }
    }
    return why;
}

}  // namespace vesk::game
