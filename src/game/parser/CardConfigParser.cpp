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
                if ((rank == "8" || rank == "7") && suit != "diamond") continue;
                out.push_back(rank + "_" + suit);
            }
        }
        return out;
    }();
    return ids;
}

bool CardConfigParser::checkDeck(const CardVector& deck, std::string& reason) {
    if (deck.size() != DECK_SIZE) {
        reason = "it holds " + std::to_string(deck.size()) + " cards, not " + std::to_string(DECK_SIZE);
        return false;
    }
    const auto& expected = deckIds();
    std::set<std::string> seen;
    unsigned points = 0;
    std::size_t trumps = 0;
    for (const auto& card : deck) {
        if (!card) {
            reason = "it holds a missing card";
            return false;
        }
        if (std::find(expected.begin(), expected.end(), card->id()) == expected.end()) {
            reason = "it holds the unknown card \"" + card->id() + "\"";
            return false;
        }
        if (!seen.insert(card->id()).second) {
            reason = "it holds the card \"" + card->id() + "\" twice";
            return false;
        }
        if (card->id() != card->type() + "_" + card->suit()) {
            reason = "the card \"" + card->id() + "\" has the type \"" + card->type() + "\" and the suit \"" +
                     card->suit() + "\"";
            return false;
        }
        points += std::min(card->points(), DECK_POINTS + 1);
        trumps += CardInfo::isTrump(card.get()) ? 1 : 0;
    }
    if (points != DECK_POINTS) {
        reason = "its cards are worth " + std::to_string(points) + " points, not " + std::to_string(DECK_POINTS);
        return false;
    }
    if (trumps != DECK_TRUMPS) {
        reason = "it holds " + std::to_string(trumps) + " trumps, not " + std::to_string(DECK_TRUMPS);
        return false;
    }
    return true;
}

}  // namespace vesk::game
