// Language files: any bytes are refused as XML or read collection by collection into text items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <pugixml.hpp>

#include "app/parser/LanguageParser.hpp"

using vesk::app::LanguageParser;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node root = document.document_element();
    for (pugi::xml_node collection = root.child("collection"); collection;
         collection = collection.next_sibling("collection")) {
        std::size_t children = 0;
        for (pugi::xml_node child = collection.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) ++children;
        }
        const auto items = LanguageParser::parseLanguageCollectionToVector(collection);
        if (items.size() != children) std::abort();  // one item per element
        for (const auto& item : items) {
            if (!item) std::abort();
        }
    }
    return 0;
}
