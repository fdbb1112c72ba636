#pragma once

#include <memory>
#include <string>

#include "screens/info/AbstractTable.hpp"

namespace vesk::app {
class LanguageController;
}

namespace vesk::screens::info {

// A part of the trump order: each row the rank text (from "mini_rules") and the card with its suit.
class CardWeightTableBase : public AbstractTable {
public:
    static constexpr double FIRST_COLUMN_WIDTH = 40.0;

    CardWeightTableBase(unsigned rows, const std::string& tableId);

protected:
    void inject() override;
    std::shared_ptr<AbstractCell> createCell(unsigned row, unsigned collumn) override;
    std::shared_ptr<platform::DataRecord> getCellData(unsigned row, unsigned collumn) override;
    double getCellWidth(unsigned collumn) override;

    // The rank ("queen", "ace", ...) and suit of the card in a row.
    virtual std::string getCardTypeByRow(unsigned) { return {}; }
    virtual std::string getCardSuitByRow(unsigned) { return {}; }

private:
    std::shared_ptr<app::LanguageController> language_;
};

}  // namespace vesk::screens::info
