/*
 * Builds the property records that describe table cells. fetched() and fixed() set "textBlocked",
 * by which TextCell decides whether to look a text up or show it as given; card() sets no such
 * flag and adds the suit.
 */
#include "screens/info/RulesTableText.hpp"

namespace vesk::screens::info {

std::string RulesTableText::cellTextId(const std::string& tableId, unsigned row, unsigned collumn) {
    // Table "vesk_table", row 2, column 1 gives "vesk_table_2_1_text".
    return tableId + "_" + std::to_string(row) + "_" + std::to_string(collumn) + "_text";
}

std::shared_ptr<platform::DataRecord> RulesTableText::fetched(const std::string& textId, const std::string& collection,
                                                              const std::string& style) {
    // The flag is a string, not a bool, because TextCell compares it with "true".
    return platform::DataRecord::make(
        {{"textBlocked", std::string("false")}, {"textID", textId}, {"collection", collection}, {"style", style}});
}

std::shared_ptr<platform::DataRecord> RulesTableText::fixed(const std::string& text, const std::string& style) {
    return platform::DataRecord::make({{"textBlocked", std::string("true")}, {"text", text}, {"style", style}});
}

std::shared_ptr<platform::DataRecord> RulesTableText::card(const std::string& text, const std::string& suit,
                                                           const std::string& style) {
    return platform::DataRecord::make({{"text", text}, {"suit", suit}, {"style", style}});
}

}  // namespace vesk::screens::info
