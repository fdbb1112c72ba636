#include "screens/info/RulesDeckPage.hpp"

#include <memory>

#include "screens/info/CardValueTable.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
}

void RulesDeckPage::addContent() {
    addText("content_1", "deck_content_1_text", COLLECTION);
    addText("content_2", "deck_content_2_text", COLLECTION);
    addTable("card_value", std::make_shared<CardValueTable>(), pageWidth() * 0.6);
}

}  // namespace vesk::screens::info
