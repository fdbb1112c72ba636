/*
 * Fills a two-column table from a fixed list of ranks: the first column pairs a translated label
 * with suit icons, the second shows the points. The language controller is fetched in inject() and
 * read when cell data is asked for. Cell type and cell data are chosen by the same column test, so
 * the two must change together.
 */
#include "screens/info/CardValueTable.hpp"

#include <array>
#include <string>

#include "app/controller/LanguageController.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/info/CardCell.hpp"
#include "screens/info/CardLabels.hpp"
#include "screens/info/RulesTableText.hpp"
#include "screens/info/TextCell.hpp"

namespace vesk::screens::info {

namespace {
// The rank completes a label's text id, and the suits are one comma-separated string whose names
// become icons.
struct Row {
    const char* rank;
    const char* suits;
    const char* points;
};
// The points equal those of the card data.
constexpr std::array<Row, 8> ROWS{{{"ace", "spade,diamond,club,heart", "11"},
                                   {"10", "spade,diamond,club,heart", "10"},
                                   {"king", "spade,diamond,club,heart", "4"},
                                   {"queen", "spade,diamond,club,heart", "3"},
                                   {"jack", "spade,diamond,club,heart", "2"},
                                   {"9", "spade,diamond,club,heart", "0"},
                                   {"8", "diamond", "0"},
                                   {"7", "diamond", "0"}}};
}  // namespace

// The row count must match the length of ROWS.
CardValueTable::CardValueTable() : AbstractTable(8, 2) {}

void CardValueTable::inject() {
    language_ = foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
}

std::shared_ptr<AbstractCell> CardValueTable::createCell(unsigned, unsigned collumn) {
    if (collumn == 0) return std::make_shared<CardCell>();
    return std::make_shared<TextCell>();
}

std::shared_ptr<platform::DataRecord> CardValueTable::getCellData(unsigned row, unsigned collumn) {
    // Rows past the list give no record rather than reading beyond the array.
    if (row >= ROWS.size()) return nullptr;
    const Row& r = ROWS[row];
    if (collumn == 0) return RulesTableText::card(CardLabels::label(language_.get(), r.rank), r.suits, "rulesTableHeadline");
    return RulesTableText::fixed(r.points, "rulesCardValueTableLabelCenter");
}

// The points column keeps its fixed 30 and the labels take the rest: a width of 200 gives 170 and
// 30.
double CardValueTable::getCellWidth(unsigned collumn) {
    return collumn == 0 ? w() - VALUE_COLUMN_WIDTH : VALUE_COLUMN_WIDTH;
}

}  // namespace vesk::screens::info
