#include "screens/info/RulesThrumpsPage.hpp"

#include <memory>

#include "screens/info/CardWeightTableContainer.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
// Narrowest trump order: each half still holds "1." and the longest card label with its suit.
constexpr double MIN_WIDTH = 340.0;
}  // namespace

void RulesThrumpsPage::addContent() {
    addText("content_1", "thrumps_content_1_text", COLLECTION);
    addText("content_2", "thrumps_content_2_text", COLLECTION);
    addTable("card_weight", std::make_shared<CardWeightTableContainer>(), tableWidth(0.7, MIN_WIDTH));
}

}  // namespace vesk::screens::info
