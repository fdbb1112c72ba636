/*
 * Turns the child elements of one collection into text items and then empties the collection. Id
 * and text are copied into each item, so the items do not depend on the removed nodes. A second
 * call on the same collection gives an empty list.
 */
#include "app/parser/LanguageParser.hpp"

#include <string>
#include <string_view>

namespace vesk::app {

namespace {

// Just the four XML white space characters; a no-break space at either end is kept.
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && isXmlSpace(view.front())) view.remove_prefix(1);
    while (!view.empty() && isXmlSpace(view.back())) view.remove_suffix(1);
    return std::string(view);
}

// The element's own character data, text and CDATA sections run together.
std::string contentOf(pugi::xml_node element) {
    std::string text;
    // Looks at direct children only, so the text of a nested element is left out.
    for (pugi::xml_node part = element.first_child(); part; part = part.next_sibling()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
    }
    return trimmed(text);
}

}  // namespace

std::vector<std::shared_ptr<TextItem>> LanguageParser::parseLanguageCollectionToVector(pugi::xml_node collection) {
    std::vector<std::shared_ptr<TextItem>> items;
    for (pugi::xml_node child = collection.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        items.push_back(std::make_shared<TextItem>(child.attribute("id").value(), contentOf(child)));
    }
    while (pugi::xml_node child = collection.first_child()) collection.remove_child(child);
    return items;
}

}  // namespace vesk::app
