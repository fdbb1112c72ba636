/*
 * Queues the headline above the pair of trump tables; the container counts as a single element for
 * the base class's stacking.
 */
#include "screens/info/MiniRulesCardWeightPage.hpp"

#include "screens/info/CardWeightTableContainer.hpp"

namespace vesk::screens::info {

void MiniRulesCardWeightPage::addContent() {
    addHeadline("headline", "card_weight_headline_text", "mini_rules");
    addTable("card_weight", std::make_shared<CardWeightTableContainer>(), w() - 2);
}

}  // namespace vesk::screens::info
