/*
 * Turns the `card` elements of an XML document into card records and tests whether those records
 * form the exact deck the game needs. cardElements() gathers the nodes, parseDeckConfig() makes
 * one record from each, and checkDeck() judges the list. Parsing rejects nothing: unusable values
 * become empty text or 0, and checkDeck() names the first fault that results. The only lasting
 * state is the id list, which deckIds() builds once.
 */
#include "game/parser/CardConfigParser.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <set>

#include "game/domain/CardInfo.hpp"

namespace vesk::game {

namespace {

std::string trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

unsigned parsePoints(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars() skips no blanks and takes no sign for an unsigned, so the text must be digits
    // from first to last: "11" gives 11, while "11x", "-4" and a number too big for unsigned give
    // 0.
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

}  // namespace

std::string CardConfigParser::childText(const pugi::xml_node& node, const char* name) {
    return trim(node.child(name).child_value());
}

CardVector CardConfigParser::parseDeckConfig(const std::vector<pugi::xml_node>& source) {
    CardVector cards;
    cards.reserve(source.size());
    for (const auto& node : source) {
        cards.push_back(std::make_shared<CardVO>(trim(node.attribute("id").value()), childText(node, "suit"),
                                                 childText(node, "type"), nullptr,
                                                 parsePoints(childText(node, "points"))));
    }
    return cards;
}

std::vector<pugi::xml_node> CardConfigParser::cardElements(const pugi::xml_document& document) {
    struct Collector : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element && std::strcmp(node.name(), "card") == 0) found.push_back(node);
            // Returning true keeps the walk going, so `card` elements are found at any depth, not
            // just right below the root.
            return true;
        }
    } collector;
    pugi::xml_node root = document.document_element();
    if (root) root.traverse(collector);
    return collector.found;
}

const std::vector<std::string>& CardConfigParser::deckIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const std::string suit : {"club", "spade", "heart", "diamond"}) {
            for (const std::string rank : {"ace", "king", "queen", "jack", "10", "9", "8", "7"}) {
                // Only diamonds keep the 8 and the 7: three suits of 6 ranks and one of 8 make 26
                // ids.
                if ((rank == "8" || rank == "7") && suit != "diamond") continue;
                out.push_back(rank + "_" + suit);
            }
        }
        return out;
    }();
    return ids;
}

std::string CardConfigParser::DeckFault::describe() const {
    const std::string f = std::to_string(found), e = std::to_string(expected);
    if (kind == COUNT) return "it holds " + f + " cards, not " + e;
    if (kind == MISSING) return "it holds a missing card";
    if (kind == UNKNOWN) return "it holds the unknown card \"" + card + "\"";
    if (kind == TWICE) return "it holds the card \"" + card + "\" twice";
    if (kind == MISMATCH) return "the card \"" + card + "\" has the type \"" + type + "\" and the suit \"" + suit + "\"";
    if (kind == POINTS) return "its cards are worth " + f + " points, not " + e;
    if (kind == TRUMPS) return "it holds " + f + " trumps, not " + e;
    // Kinds set elsewhere, such as InitializeDeckCommand::NO_CARDS, end here with an empty text
    // and need a message of their own.
    return {};
}

bool CardConfigParser::checkDeck(const CardVector& deck, std::string& reason) {
    DeckFault fault;
    if (checkDeck(deck, fault)) return true;
    reason = fault.describe();
    return false;
}

bool CardConfigParser::checkDeck(const CardVector& deck, DeckFault& fault) {
    const auto failWith = [&fault](const std::string& kind, std::string card, std::size_t found, std::size_t expected) {
        // The whole record is replaced, so no field of an earlier fault survives; the mismatch
        // branch has to fill in type and suit after this call.
        fault = DeckFault{kind, std::move(card), found, expected, {}, {}};
        return false;
    };
    if (deck.size() != DECK_SIZE) return failWith(DeckFault::COUNT, {}, deck.size(), DECK_SIZE);
    const auto& expected = deckIds();
    std::set<std::string> seen;
    unsigned points = 0;
    std::size_t trumps = 0;
    for (const auto& card : deck) {
        if (!card) return failWith(DeckFault::MISSING, {}, 0, 0);
        if (std::find(expected.begin(), expected.end(), card->id()) == expected.end()) {
            return failWith(DeckFault::UNKNOWN, card->id(), 0, 0);
        }
        // With 26 records, known ids and no repeats, every id of the deck must be there, so an
        // absent card needs no test of its own.
        if (!seen.insert(card->id()).second) return failWith(DeckFault::TWICE, card->id(), 0, 0);
        if (card->id() != card->type() + "_" + card->suit()) {
            failWith(DeckFault::MISMATCH, card->id(), 0, 0);
            fault.type = card->type();
            fault.suit = card->suit();
            return false;
        }
        // Capping a card at 121 keeps the sum of 26 cards at 3146 or less, so it can't wrap round
        // to 120, and one oversized card is still enough to fail the total.
        points += std::min(card->points(), DECK_POINTS + 1);
        trumps += CardInfo::isTrump(card.get()) ? 1 : 0;
    }
    if (points != DECK_POINTS) return failWith(DeckFault::POINTS, {}, points, DECK_POINTS);
    if (trumps != DECK_TRUMPS) return failWith(DeckFault::TRUMPS, {}, trumps, DECK_TRUMPS);
    fault = DeckFault{};
    return true;
}

}  // namespace vesk::game
