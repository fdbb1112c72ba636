#pragma once

#include <memory>

#include "screens/info/AbstractTable.hpp"

namespace vesk::app {
class LanguageController;
}

namespace vesk::screens::info {

// The card points by rank: a card label with its suits, and its points in a narrow column on the right.
class CardValueTable : public AbstractTable {
public:
    static constexpr double VALUE_COLUMN_WIDTH = 30.0;

    CardValueTable();

protected:
    void inject() override;
    std::shared_ptr<AbstractCell> createCell(unsigned row, unsigned collumn) override;
    std::shared_ptr<platform::DataRecord> getCellData(unsigned row, unsigned collumn) override;
    double getCellWidth(unsigned collumn) override;

private:
    std::shared_ptr<app::LanguageController> language_;
};

}  // namespace vesk::screens::info
