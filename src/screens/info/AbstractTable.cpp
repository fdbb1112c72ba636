/*
 * Builds a grid of cells when the table first reaches the stage and lays it out once the last cell
 * has reported ready. Cells may report during addChild or later, so build and onCellReady both
 * check the count, and the first to find it complete runs the layout. The layout evens out the
 * heights in each row, sets the table's own height, draws the lines from the final sizes and then
 * signals that the table is ready.
 */
#include "screens/info/AbstractTable.hpp"

#include <algorithm>
#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "platform/draw/VectorDrawing.hpp"
#include "screens/info/TextCell.hpp"

namespace vesk::screens::info {

AbstractTable::AbstractTable(unsigned rows, unsigned collumns)
    : rows_(rows), collumns_(collumns), cellCount_(static_cast<std::size_t>(rows) * collumns) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractTable::onAddedToStage);
}

std::shared_ptr<AbstractCell> AbstractTable::createCell(unsigned, unsigned) { return std::make_shared<TextCell>(); }

std::shared_ptr<platform::DataRecord> AbstractTable::getCellData(unsigned, unsigned) { return nullptr; }

// Equal whole widths: a table 100 wide with 3 columns gives 33 each and leaves 1 unused on the
// right.
double AbstractTable::getCellWidth(unsigned) {
    if (collumns_ == 0 || !std::isfinite(w())) return 0.0;
    return std::floor(w() / collumns_);
}

AbstractCell* AbstractTable::cellAt(unsigned row, unsigned collumn) const {
    if (row >= rows_ || collumn >= collumns_) return nullptr;
    // Cells are stored row by row: with 3 columns, row 2 and column 1 give index 7.
    const std::size_t i = static_cast<std::size_t>(row) * collumns_ + collumn;
    return i < cells_.size() ? cells_[i].get() : nullptr;
}

void AbstractTable::onAddedToStage(platform::Event& event) {
    if (event.target() != this) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractTable::onAddedToStage);
    build();
}

void AbstractTable::build() {
    if (built_ || disposed()) return;
    built_ = true;
    inject();
    for (std::size_t i = 0; i < cellCount_; ++i) {
        const auto row = static_cast<unsigned>(i / collumns_);
        const auto collumn = static_cast<unsigned>(i % collumns_);
        auto cell = createCell(row, collumn);
        if (!cell) cell = std::make_shared<TextCell>();
        // Data, width and place must be set before addChild, which can build the cell at once.
        cell->data = getCellData(row, collumn);
        cell->setW(getCellWidth(collumn));
        cell->row = row;
        cell->collumn = collumn;
        cell->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &AbstractTable::onCellReady);
        cells_.push_back(cell);
        addChild(cell);
        // A listener may dispose the table while a cell is being added; going on would fill a
        // released table.
        if (disposed()) return;
    }
    // A table without cells gets no ready signal, so this check is what lays it out, with height
    // 0.
    if (readyCells_ == cellCount_) layout();
}

void AbstractTable::onCellReady(platform::Event& event) {
    if (auto* cell = dynamic_cast<AbstractCell*>(event.target())) {
        cell->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &AbstractTable::onCellReady);
    }
    ++readyCells_;
    // Until every cell has been made, a ready cell only counts.
    if (cells_.size() == cellCount_ && readyCells_ == cellCount_) layout();
}

void AbstractTable::layout() {
    if (laidOut_ || disposed()) return;
    // The last cell can trigger the layout from inside addChild, and build then asks again; the
    // flag makes that second call do nothing.
    laidOut_ = true;
    double y = 0.0;
    for (unsigned r = 0; r < rows_ && collumns_ > 0; ++r) {
        double rowHeight = 0.0;
        for (unsigned c = 0; c < collumns_; ++c) rowHeight = std::max(rowHeight, cellAt(r, c)->h());
        // Whole row heights keep the cells at whole coordinates: heights 20.6 and 31.4 give a row
        // of 31.
        rowHeight = std::floor(rowHeight);
        double x = 0.0;
        for (unsigned c = 0; c < collumns_; ++c) {
            AbstractCell* cell = cellAt(r, c);
            cell->setSize(0, rowHeight);
            cell->setPosition(x, y);
            x += std::floor(cell->w());
        }
        y += rowHeight;
    }
    // The height must be set before drawGrid, which reads it, and before ready, after which the
    // owner may read it.
    setH(y);
    drawGrid();
    ready();
}

void AbstractTable::drawGrid() {
    const double scale = app::AppConstants::scale;
    const double width = std::isfinite(w()) ? w() : 0.0;
    platform::VectorDrawing d;
    d.lineStyle(2, 0xFFFFFF, 0.5, platform::VectorDrawing::Caps::Square, false, false);
    // Coordinates here are texture pixels, hence the scale. Rows of 30 and 20 at scale 2 put the
    // lines at 2, 62 and 102; the table is 100 pixels high, and the texture margin makes room for
    // the last line.
    double y = 2.0;
    for (unsigned r = 0; r <= rows_; ++r) {
        d.moveTo(2.0, y);
        d.lineTo(width * scale, y);
        // The closing line after the last row has no cell below it, so nothing is added.
        if (const AbstractCell* cell = r < rows_ ? cellAt(r, 0) : nullptr) y += std::floor(cell->h() * scale);
    }
    double x = 2.0;
    for (unsigned c = 0; c <= collumns_; ++c) {
        d.moveTo(x, 2.0);
        d.lineTo(x, h() * scale);
        if (const AbstractCell* cell = c < collumns_ ? cellAt(0, c) : nullptr) x += std::floor(cell->w() * scale);
    }
    const int pixelWidth = static_cast<int>(width * scale) + TEXTURE_MARGIN;
    const int pixelHeight = static_cast<int>(h() * scale) + TEXTURE_MARGIN;
    gridTexture_ = d.toTexture(pixelWidth, pixelHeight, scale);
    if (!gridTexture_) return;
    grid_ = std::make_shared<platform::Image>(gridTexture_);
    grid_->setPosition(0.0, 0.0);
    // Index 0 puts the grid behind the cells, which were added earlier.
    addChildAt(grid_, 0);
}

void AbstractTable::dispose() {
    for (const auto& cell : cells_) {
        cell->removeEventListenersOf(this);
        cell->removeFromParent();
        cell->dispose();
    }
    cells_.clear();
    if (grid_) {
        grid_->removeFromParent();
        grid_->dispose();
        grid_.reset();
    }
    gridTexture_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::info
