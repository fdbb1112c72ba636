#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/vo/CardVO.hpp"

namespace vesk::game {

// Reader of the card data file and the deck's consistency check.
class CardConfigParser {
public:
    static constexpr std::size_t DECK_SIZE = 26;      // cards in a deck
    static constexpr unsigned DECK_POINTS = 120;      // card points in a deck
    static constexpr std::size_t DECK_TRUMPS = 14;    // trumps in a deck

    // One record per `card` element, in order: id attribute, suit, type and points children; no texture.
    // A missing attribute or child gives the empty text; empty or non-numeric points give 0.
    static CardVector parseDeckConfig(const std::vector<pugi::xml_node>& source);

    // Every `card` element below the document's root, in document order.
    static std::vector<pugi::xml_node> cardElements(const pugi::xml_document& document);

    // Whether the records are the deck of Vesk: the 26 ids, each made of its type and suit, worth 120 points
    // with 14 trumps; otherwise the first fault found is put into `reason`.
    static bool checkDeck(const CardVector& deck, std::string& reason);

    // The ids of the 26 cards in the data file's order.
    static const std::vector<std::string>& deckIds();

private:
    // The element's child text, trimmed; empty when there is none.
    static std::string childText(const pugi::xml_node& node, const char* name);
};

}  // namespace vesk::game
