/*
 * Supplies the cell records, column widths and styles of the point tables. getCellData() joins the
 * table's id with row and column into a text id and asks the virtual styleOf() for the look, so a
 * subclass can change styles without touching the lookup. The id must be set before cells are
 * requested.
 */
#include "screens/info/PointTable.hpp"

#include <cmath>

#include "screens/info/RulesTableText.hpp"

namespace vesk::screens::info {

namespace {
const std::string HEADLINE = "rulesTableHeadline";
const std::string HEADLINE_CENTER = "rulesTableHeadlineCenter";
const std::string VALUE_CENTER = "rulesCardValueTableLabelCenter";
}  // namespace

std::shared_ptr<platform::DataRecord> PointTable::getCellData(unsigned row, unsigned collumn) {
    return RulesTableText::fetched(RulesTableText::cellTextId(id(), row, collumn), "rules", styleOf(row, collumn));
}

double StandardGameTable::getCellWidth(unsigned collumn) {
    if (collumn == 0) return FIRST_COLUMN_WIDTH;
    // Rounded down, so the columns never exceed the table: width 300 gives floor(230 / 3) = 76,
    // together 70 + 228 = 298.
    return std::floor((w() - FIRST_COLUMN_WIDTH) / 3.0);
}

std::string StandardGameTable::styleOf(unsigned row, unsigned collumn) const {
    if (collumn == 0) return HEADLINE;
    return row == 0 ? HEADLINE_CENTER : VALUE_CENTER;
}

std::shared_ptr<platform::DataRecord> LittleVeskGameTable::getCellData(unsigned row, unsigned collumn) {
    if (row == 0 && collumn == 0) return nullptr;
    return PointTable::getCellData(row, collumn);
}

std::string LittleVeskGameTable::styleOf(unsigned row, unsigned collumn) const {
    if (row == 0) return HEADLINE_CENTER;
    return collumn == 0 ? HEADLINE : VALUE_CENTER;
}

std::string GaldsGameTable::styleOf(unsigned row, unsigned) const { return row == 0 ? HEADLINE_CENTER : VALUE_CENTER; }

}  // namespace vesk::screens::info
