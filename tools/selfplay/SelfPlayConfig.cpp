/*
 * Loads the XML card data, has CardConfigParser build a deck from its card elements and check it,
 * and stops at the first failing step with the reason in `why`.
 */
#include "SelfPlayConfig.hpp"

#include <pugixml.hpp>

#include "game/parser/CardConfigParser.hpp"

namespace vesk::tools {

using namespace vesk::game;

bool SelfPlayConfig::loadDeck(const std::string& cardConfigPath, CardVector& deck, std::string& why) {
    pugi::xml_document document;
    const auto loaded = document.load_file(cardConfigPath.c_str());
    if (!loaded) {
        why = "the card data \"" + cardConfigPath + "\" is missing or unreadable (" + loaded.description() + ")";
        return false;
    }
    // name() returns a char pointer, so the std::string makes this compare text instead of
    // addresses.
    if (std::string(document.document_element().name()) != "cards") {
        why = "the card data has no \"cards\" root element";
        return false;
    }
    deck = CardConfigParser::parseDeckConfig(CardConfigParser::cardElements(document));
    std::string fault;
    if (!CardConfigParser::checkDeck(deck, fault)) {
        why = "the card data is broken: " + fault;
        // Parsing has already filled the caller's vector, so a failed check empties it again.
        deck.clear();
        return false;
    }
    return true;
}

}  // namespace vesk::tools
