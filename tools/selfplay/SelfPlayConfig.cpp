#include "SelfPlayConfig.hpp"

#include <iostream>
#include <pugixml.hpp>

#include "game/parser/CardConfigParser.hpp"

namespace vesk::tools {

using namespace vesk::game;

SelfPlayConfig::SelfPlayConfig(const std::string& cardConfigPath) : GameServicesConfig(loadDeck(cardConfigPath)) {}

CardVector SelfPlayConfig::loadDeck(const std::string& cardConfigPath) {
    pugi::xml_document document;
    const auto loaded = document.load_file(cardConfigPath.c_str());
    std::string reason;
    if (loaded) {
        CardVector deck = CardConfigParser::parseDeckConfig(CardConfigParser::cardElements(document));
        if (CardConfigParser::checkDeck(deck, reason)) return deck;
    } else {
        reason = loaded.description();
    }
    std::cerr << "vesk-selfplay: card data " << cardConfigPath << " unusable (" << reason
              << "); playing with the built-in deck\n";
    CardVector deck;
    for (const auto& id : CardConfigParser::deckIds()) {
        const auto cut = id.find('_');
        const std::string type = id.substr(0, cut);
        const std::string suit = id.substr(cut + 1);
        unsigned points = 0;
        if (type == "ace") points = 11;
        if (type == "10") points = 10;
        if (type == "king") points = 4;
        if (type == "queen") points = 3;
        if (type == "jack") points = 2;
        deck.push_back(std::make_shared<CardVO>(id, suit, type, nullptr, points));
    }
    return deck;
}

}  // namespace vesk::tools
