#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/vo/CardVO.hpp"

namespace vesk::game::test {

// The 26 cards in the order and with the points of the shipped card data (club, spade, heart: ace, king, queen,
// jack, 10, 9; diamond: the same and 8, 7). Each call makes new records.
inline CardVector makeDeck() {
    static const std::vector<std::string> suits = {"club", "spade", "heart", "diamond"};
    static const std::vector<std::pair<std::string, unsigned>> ranks = {
        {"ace", 11}, {"king", 4}, {"queen", 3}, {"jack", 2}, {"10", 10}, {"9", 0}, {"8", 0}, {"7", 0}};
    CardVector deck;
    for (const auto& suit : suits) {
        const std::size_t count = suit == "diamond" ? 8 : 6;
        for (std::size_t i = 0; i < count; ++i) {
            deck.push_back(std::make_shared<CardVO>(ranks[i].first + "_" + suit, suit, ranks[i].first, nullptr,
                                                    ranks[i].second));
        }
    }
    return deck;
}

// A deck's records looked up by id: a fresh 26-card deck, or the records of a deck a service already holds.
class TestDeck {
public:
    TestDeck() : TestDeck(makeDeck()) {}
    explicit TestDeck(CardVector cards) : cards_(std::move(cards)) {
        for (const auto& card : cards_) byId_[card->id()] = card;
    }

    // The record of that id ("queen_club"); throws for a mistyped id so a table row cannot silently pass.
    const CardPtr& operator[](const std::string& id) const {
        const auto it = byId_.find(id);
        if (it == byId_.end()) throw std::invalid_argument("no card " + id);
        return it->second;
    }
    // The record of that id, unowned.
    const CardVO* get(const std::string& id) const { return (*this)[id].get(); }

    // The records with these ids, in order.
    CardVector hand(const std::vector<std::string>& ids) const {
        CardVector out;
        for (const auto& id : ids) out.push_back((*this)[id]);
        return out;
    }

    // All the records in deck order.
    const CardVector& all() const { return cards_; }

private:
    CardVector cards_;
    std::map<std::string, CardPtr> byId_;
};

// The absolute order of the 26 cards, strongest first, written out by hand from the rules.
inline const std::vector<std::string> kAbsoluteOrder{
    "queen_club", "queen_spade", "queen_heart", "queen_diamond", "jack_club", "jack_spade", "jack_heart",
    "jack_diamond", "ace_diamond", "10_diamond", "king_diamond", "9_diamond", "8_diamond", "7_diamond",
    "ace_club", "10_club", "king_club", "9_club", "ace_spade", "10_spade", "king_spade", "9_spade",
    "ace_heart", "10_heart", "king_heart", "9_heart"};

// The ids of a list of cards joined by ",".
inline std::string idsOf(const CardVector& cards) {
    std::string out;
    for (const auto& card : cards) out += (out.empty() ? "" : ",") + (card ? card->id() : std::string("null"));
    return out;
}

}  // namespace vesk::game::test
