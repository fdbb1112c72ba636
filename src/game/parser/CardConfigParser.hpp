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

    // The first fault found in a deck: its kind, the card concerned, and the number found against the one
    // expected.
    struct DeckFault {
        static inline const std::string COUNT = "count";        // not 26 records
        static inline const std::string MISSING = "missing";    // an empty record
        static inline const std::string UNKNOWN = "unknown";    // an id not of the deck
        static inline const std::string TWICE = "twice";        // an id held twice
        static inline const std::string MISMATCH = "mismatch";  // an id not made of its type and suit
        static inline const std::string POINTS = "points";      // not 120 card points
        static inline const std::string TRUMPS = "trumps";      // not 14 trumps

        std::string kind;  // one of the above, empty when the deck is whole
        std::string card;  // the card's id, for UNKNOWN, TWICE and MISMATCH
        std::size_t found = 0;
        std::size_t expected = 0;
        std::string type, suit;  // the card's type and suit as written, for MISMATCH

        // The fault in English, as standard error gets it.
        std::string describe() const;
    };

    // Whether the records are the deck of Vesk: the 26 ids, each made of its type and suit, worth 120 points
    // with 14 trumps; otherwise the first fault found is put into `fault`.
    static bool checkDeck(const CardVector& deck, DeckFault& fault);
    // The same with the fault in English.
    static bool checkDeck(const CardVector& deck, std::string& reason);

    // The ids of the 26 cards in the data file's order.
    static const std::vector<std::string>& deckIds();

private:
    // The element's child text, trimmed; empty when there is none.
    static std::string childText(const pugi::xml_node& node, const char* name);
};

}  // namespace vesk::game
