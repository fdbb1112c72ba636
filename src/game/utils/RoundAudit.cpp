#include "game/utils/RoundAudit.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/domain/GameType.hpp"
#include "game/parser/CardConfigParser.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

namespace {

// What the deck check reads of a card.
struct CheckedCard {
    const CardVO* card;
    std::string id, suit, type;
    unsigned points;

    bool same(const CardVO& other) const {
        return other.points() == points && other.id() == id && other.suit() == suit && other.type() == type;
    }
};

// The last deck that passed the check, by record; the check reads nothing else, so the same records, unchanged,
// pass again (a round audit runs each round on the one deck, shuffled).
class PassedDeck {
public:
    bool holds(const CardVector& deck) {
        if (deck.size() != cards_.size() || deck.empty()) return false;
        order(deck);
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (records_[i] != cards_[i].card || !cards_[i].same(*records_[i])) return false;
        }
        return true;
    }

    void remember(const CardVector& deck) {
        order(deck);
        cards_.clear();
        for (const CardVO* card : records_) {
            cards_.push_back({card, card->id(), card->suit(), card->type(), card->points()});
        }
    }

private:
    void order(const CardVector& deck) {
        records_.clear();
        for (const auto& card : deck) records_.push_back(card.get());
        std::sort(records_.begin(), records_.end());
    }

    std::vector<const CardVO*> records_;  // the deck at hand, by address
    std::vector<CheckedCard> cards_;      // the deck that passed, by address
};

bool deckFault(const CardVector& deck, std::string& why) {
    // Audits run on the main thread, as the rounds do.
    static PassedDeck passed;
    if (passed.holds(deck)) return false;
    if (!CardConfigParser::checkDeck(deck, why)) return true;
    passed.remember(deck);
    return false;
}

}  // namespace

std::string RoundAudit::fault(const Input& in) {
    std::string why;
    if (deckFault(in.deck, why)) return "the deck is not the deck of Vesk: " + why;

    // Each card of the deck with the number of places it is in, ordered by record.
    std::vector<std::pair<const CardVO*, int>> places;
    places.reserve(in.deck.size());
    for (const auto& card : in.deck) places.emplace_back(card.get(), 0);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    std::string stray;
    const auto count = [&places, &stray](const CardPtr& card) {
        const auto it = std::lower_bound(places.begin(), places.end(), std::make_pair(card.get(), 0),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (!card || it == places.end() || it->first != card.get()) {
            stray = card ? card->id() : std::string("a missing card");
            return;
        }
        ++it->second;
    };
    int gamePoints = 0;
    for (const auto& seat : in.seats) {
        if (const auto* tricks = RoundUtils::getTricksByPlayerID(seat, &in.round)) {
            for (const auto& trick : *tricks) {
                if (!trick) continue;
                for (const auto& pair : trick->cardList()) count(pair ? TrickUtils::cardOf(pair.get()) : nullptr);
            }
        }
        gamePoints += RoundUtils::getRoundGamePointsByPlayerID(seat, &in.round);
    }
    for (const auto& hand : in.hands) {
        for (const auto& card : hand) count(card);
    }
    for (const auto& card : in.aside) count(card);

    if (!stray.empty()) return stray + " is not a card of the deck";
    for (const auto& [card, seen] : places) {
        if (seen != 1) return card->id() + " is in " + std::to_string(seen) + " places";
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
    for (const auto& pair : inPlay) place(pair ? TrickUtils::cardOf(pair.get()).get() : nullptr);
    for (const auto& seat : seats) {
        const auto* tricks = round != nullptr ? RoundUtils::getTricksByPlayerID(seat, round) : nullptr;
        if (tricks == nullptr) continue;
        for (const auto& trick : *tricks) {
            if (!trick) continue;
            for (const auto& pair : trick->cardList()) place(pair ? TrickUtils::cardOf(pair.get()).get() : nullptr);
        }
    }
    return why;
}

}  // namespace vesk::game
