/*
 * Supplies the cells of a trump table whose rows are defined by subclasses. The first column's
 * text is found through the table's id and the row; the second asks the subclass for rank and suit
 * and turns them into a label with an icon.
 */
#include "screens/info/CardWeightTableBase.hpp"

#include "app/controller/LanguageController.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/info/CardCell.hpp"
#include "screens/info/CardLabels.hpp"
#include "screens/info/RulesTableText.hpp"
#include "screens/info/TextCell.hpp"

namespace vesk::screens::info {

// The id is part of each rank text's id, so renaming a table also changes which texts it looks up.
CardWeightTableBase::CardWeightTableBase(unsigned rows, const std::string& tableId) : AbstractTable(rows, 2) {
    setId(tableId);
}

void CardWeightTableBase::inject() {
    language_ = foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
}

std::shared_ptr<AbstractCell> CardWeightTableBase::createCell(unsigned, unsigned collumn) {
    if (collumn == 0) return std::make_shared<TextCell>();
    return std::make_shared<CardCell>();
}

std::shared_ptr<platform::DataRecord> CardWeightTableBase::getCellData(unsigned row, unsigned collumn) {
    if (collumn == 0) {
        return RulesTableText::fetched(RulesTableText::cellTextId(id(), row, 0), "mini_rules", "rulesTableHeadline");
    }
    return RulesTableText::card(CardLabels::label(language_.get(), getCardTypeByRow(row)), getCardSuitByRow(row),
                                "rulesCardValueTableLabel");
}

// The rank column stays at 40, so a table 145 wide leaves 105 for the card.
double CardWeightTableBase::getCellWidth(unsigned collumn) {
    return collumn == 0 ? FIRST_COLUMN_WIDTH : w() - FIRST_COLUMN_WIDTH;
}

}  // namespace vesk::screens::info
