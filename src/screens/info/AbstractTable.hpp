#pragma once

#include <memory>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "screens/info/AbstractCell.hpp"

namespace vesk::screens::info {

// A grid of rows times columns of cells, each cell as high as its content and every row as high as its tallest
// cell, with the grid lines drawn once into one texture behind the cells. The owner sets `w` before adding the
// table and waits for "DisplayObjectEvent.ADDED"; the table's `h` is then the sum of its rows.
class AbstractTable : public foundation::ExtendedSprite {
public:
    // Extra pixels of the grid texture beyond the table's size.
    static constexpr int TEXTURE_MARGIN = 4;

    AbstractTable(unsigned rows, unsigned collumns);

    unsigned rows() const { return rows_; }
    unsigned collumns() const { return collumns_; }
    const std::vector<std::shared_ptr<AbstractCell>>& cells() const { return cells_; }
    // The cell at a place, or null.
    AbstractCell* cellAt(unsigned row, unsigned collumn) const;
    const std::shared_ptr<platform::Image>& grid() const { return grid_; }

    // Releases every cell, the grid image and its texture.
    void dispose() override;

protected:
    // Runs first when the table is built (services are looked up here).
    virtual void inject() {}
    virtual std::shared_ptr<AbstractCell> createCell(unsigned row, unsigned collumn);
    virtual std::shared_ptr<platform::DataRecord> getCellData(unsigned row, unsigned collumn);
    virtual double getCellWidth(unsigned collumn);

private:
    void onAddedToStage(platform::Event& event);
    void build();
    void onCellReady(platform::Event& event);
    void layout();
    void drawGrid();

    unsigned rows_;
    unsigned collumns_;
    std::vector<std::shared_ptr<AbstractCell>> cells_;
    // Known up front, so that a cell that is ready while it is being added does not start the layout early.
    std::size_t cellCount_;
    std::size_t readyCells_ = 0;
    std::shared_ptr<platform::Image> grid_;
    std::shared_ptr<platform::Texture> gridTexture_;
    bool built_ = false;
    bool laidOut_ = false;
};

}  // namespace vesk::screens::info
