// Card data: any bytes are refused as XML, or read into card records that the deck check accepts only when they
// are exactly the deck; a refused deck always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <pugixml.hpp>

#include "game/parser/CardConfigParser.hpp"

using vesk::game::CardConfigParser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const auto deck = CardConfigParser::parseDeckConfig(CardConfigParser::cardElements(document));
    CardConfigParser::DeckFault fault;
    const bool whole = CardConfigParser::checkDeck(deck, fault);
    if (whole != fault.kind.empty()) std::abort();
    if (!whole && fault.describe().empty()) std::abort();
    if (whole && deck.size() != CardConfigParser::DECK_SIZE) std::abort();
    return 0;
}
