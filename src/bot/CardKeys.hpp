#pragma once

#include <string_view>

#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::bot {

// A suit or a rank as the computer players ask about it: its place in the order, compared as a number, with its
// text kept for a name outside the order (then compared as text). A card's place is worked out when its suit or
// rank is set, so the questions the policies ask on every move compare no text.
struct SuitKey {
    int index;
    std::string_view text;

    explicit SuitKey(std::string_view name) : index(game::SuitList::suitIndex(name)), text(name) {}
    explicit SuitKey(const game::CardVO& card) : index(card.suitIndex()), text(card.suit()) {}
    // Whether the card is of this suit.
    bool of(const game::CardVO& card) const { return index >= 0 ? card.suitIndex() == index : card.suit() == text; }
};

struct RankKey {
    int index = -1;
    std::string_view text;

    RankKey() = default;
    explicit RankKey(std::string_view name) : index(game::CardList::rankIndex(name)), text(name) {}
    // Whether the card is of this rank.
    bool of(const game::CardVO& card) const { return index >= 0 ? card.rankIndex() == index : card.type() == text; }
};

// The places of the names the policies ask about most, looked up once.
struct CardKeys {
    int diamond, ace, ten, king, queen, jack, nine;

    static const CardKeys& get() {
        static const CardKeys keys{game::SuitList::suitIndex(game::SuitList::DIAMOND),
                                   game::CardList::rankIndex(game::CardList::ACE),
                                   game::CardList::rankIndex(game::CardList::CARD_10),
                                   game::CardList::rankIndex(game::CardList::KING),
                                   game::CardList::rankIndex(game::CardList::QUEEN),
                                   game::CardList::rankIndex(game::CardList::JACK),
                                   game::CardList::rankIndex(game::CardList::CARD_9)};
        return keys;
    }
};

}  // namespace vesk::bot
