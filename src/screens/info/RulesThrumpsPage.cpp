#include "screens/info/RulesThrumpsPage.hpp"

#include <memory>

#include "screens/info/CardWeightTableContainer.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
}

void RulesThrumpsPage::addContent() {
    addText("content_1", "thrumps_content_1_text", COLLECTION);
    addText("content_2", "thrumps_content_2_text", COLLECTION);
    addTable("card_weight", std::make_shared<CardWeightTableContainer>(), pageWidth() * 0.7);
}

}  // namespace vesk::screens::info
