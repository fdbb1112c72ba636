#include "screens/info/RulesDeckPage.hpp"

#include <memory>

#include "screens/info/CardValueTable.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
// Narrowest card value table: the longest card label with four suit icons, and the points.
constexpr double MIN_WIDTH = 240.0;
}  // namespace

void RulesDeckPage::addContent() {
    addText("content_1", "deck_content_1_text", COLLECTION);
    addText("content_2", "deck_content_2_text", COLLECTION);
    addTable("card_value", std::make_shared<CardValueTable>(), tableWidth(0.6, MIN_WIDTH));
}

}  // namespace vesk::screens::info
