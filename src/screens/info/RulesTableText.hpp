#pragma once

#include <memory>
#include <string>

#include "platform/ui/DataRecord.hpp"

namespace vesk::screens::info {

// The cell records that the rules tables share.
class RulesTableText {
public:
    RulesTableText() = delete;

    // The id of a fetched cell text: table id, row, column, "_text".
    static std::string cellTextId(const std::string& tableId, unsigned row, unsigned collumn);
    // A cell whose text is fetched from a collection.
    static std::shared_ptr<platform::DataRecord> fetched(const std::string& textId, const std::string& collection,
                                                         const std::string& style);
    // A cell whose text is shown as given.
    static std::shared_ptr<platform::DataRecord> fixed(const std::string& text, const std::string& style);
    // A card cell: the label shown as given and its suit icons.
    static std::shared_ptr<platform::DataRecord> card(const std::string& text, const std::string& suit,
                                                      const std::string& style);
};

}  // namespace vesk::screens::info
