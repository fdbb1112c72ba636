#pragma once

#include <map>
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

// Looks cards of one deck up by id.
class DeckIndex {
public:
    explicit DeckIndex(const CardVector& deck) {
        for (const auto& card : deck) byId_[card->id()] = card;
    }
    // The record of the id (the test fails loudly on a typo by getting null).
    CardPtr operator()(const std::string& id) const {
        const auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }
    // The records of several ids, in order.
    CardVector list(const std::vector<std::string>& ids) const {
        CardVector out;
        for (const auto& id : ids) out.push_back((*this)(id));
        return out;
    }

private:
    std::map<std::string, CardPtr> byId_;
};

// The ids of a list of cards joined by ",".
inline std::string idsOf(const CardVector& cards) {
    std::string out;
    for (const auto& card : cards) out += (out.empty() ? "" : ",") + (card ? card->id() : std::string("null"));
    return out;
}

}  // namespace vesk::game::test
