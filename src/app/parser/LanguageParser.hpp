#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "app/model/TextItem.hpp"

namespace vesk::app {

// Reads one collection of a language file into text items.
class LanguageParser {
public:
    LanguageParser() = delete;

    // One item per child element, in document order: its "id" attribute (empty when missing) and its text with the
    // white space at both ends dropped (line breaks inside kept, entities decoded). The collection's children are
    // released once read; the collection element itself stays in its document.
    static std::vector<std::shared_ptr<TextItem>> parseLanguageCollectionToVector(pugi::xml_node collection);
};

}  // namespace vesk::app
