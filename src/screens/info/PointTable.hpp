#pragma once

#include <string>

#include "screens/info/AbstractTable.hpp"

namespace vesk::screens::info {

// A point table of a contract: every cell a text of "rules" fetched by the table's id and its place; the owner
// sets the id. Subclasses fix the size, the column widths and the styles.
class PointTable : public AbstractTable {
public:
    PointTable(unsigned rows, unsigned collumns) : AbstractTable(rows, collumns) {}

protected:
    std::shared_ptr<platform::DataRecord> getCellData(unsigned row, unsigned collumn) override;
    // The style of a cell.
    virtual std::string styleOf(unsigned row, unsigned collumn) const = 0;
};

// The standard and vesk contracts: a narrow first column and three equal columns.
class StandardGameTable : public PointTable {
public:
    static constexpr double FIRST_COLUMN_WIDTH = 70.0;
    StandardGameTable() : PointTable(7, 4) {}

protected:
    double getCellWidth(unsigned collumn) override;
    std::string styleOf(unsigned row, unsigned collumn) const override;
};

// The little contract: four equal columns; the top-left cell is empty.
class LittleVeskGameTable : public PointTable {
public:
    LittleVeskGameTable() : PointTable(3, 4) {}

protected:
    std::shared_ptr<platform::DataRecord> getCellData(unsigned row, unsigned collumn) override;
    std::string styleOf(unsigned row, unsigned collumn) const override;
};

// The table game: three equal columns.
class GaldsGameTable : public PointTable {
public:
    GaldsGameTable() : PointTable(2, 3) {}

protected:
    std::string styleOf(unsigned row, unsigned collumn) const override;
};

}  // namespace vesk::screens::info
