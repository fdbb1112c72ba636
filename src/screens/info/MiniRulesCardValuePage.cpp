/*
 * Queues the headline before the point table, since the base class stacks elements in the order
 * they were queued.
 */
#include "screens/info/MiniRulesCardValuePage.hpp"

#include "screens/info/CardValueTable.hpp"

namespace vesk::screens::info {

void MiniRulesCardValuePage::addContent() {
    addHeadline("headline", "card_value_headline_text", "mini_rules");
    addTable("card_value", std::make_shared<CardValueTable>(), w() - 2);
}

}  // namespace vesk::screens::info
