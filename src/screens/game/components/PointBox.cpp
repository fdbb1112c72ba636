/*
 * Builds the sheet when it is first added to the stage and then fills it from calls that name
 * players by id or by column. The order of the addUserToList calls decides the columns, and both
 * totals and rounds look their column up there. The row collection exists from construction, but
 * its five placeholders are put in by the build, and the first five rounds replace them. The sheet
 * should therefore be on the stage before nicks, totals or rounds are given.
 */
#include "screens/game/components/PointBox.hpp"

#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/ListPointBoxRenderer.hpp"
#include "screens/game/components/PanelList.hpp"
#include "screens/game/components/PointRowVO.hpp"

namespace vesk::screens::game {

namespace {

// A pair's number, whatever numeric type it was stored as; 0 for anything else.
double numberOf(const foundation::KeyPairVO& pair) {
    if (const auto* v = pair.valueAs<int>()) return *v;
    if (const auto* v = pair.valueAs<double>()) return *v;
    if (const auto* v = pair.valueAs<unsigned>()) return *v;
    if (const auto* v = pair.valueAs<long>()) return static_cast<double>(*v);
    return 0.0;
}

}  // namespace

PointBox::PointBox() : rows_(std::make_shared<platform::ListCollection>()) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &PointBox::onAddedToStage);
}

void PointBox::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &PointBox::onAddedToStage);
    // A second build would add another set of cells and five more placeholders, which would push
    // the round rows out of step with their numbers.
    if (built_ || disposed()) return;
    built_ = true;
    background_ = GamePictures::image("point_table_bg");
    if (background_) {
        addChild(background_);
        setSize(background_->width(), background_->height());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        nickCells_[i] = FixedLabel::makeCell(CELL_STYLE, CELL_WIDTH, CELL_HEIGHT);
        nickCells_[i]->setPosition(COLUMN_X[i], NICK_ROW_Y);
        addChild(nickCells_[i]);
        totalCells_[i] = FixedLabel::makeCell(CELL_STYLE, CELL_WIDTH, CELL_HEIGHT, "0");
        totalCells_[i]->setPosition(COLUMN_X[i], TOTALS_ROW_Y);
        addChild(totalCells_[i]);
    }
    list_ = PanelList::make<ListPointBoxRenderer>(LIST_WIDTH, LIST_HEIGHT);
    list_->setPosition(LIST_X, LIST_Y);
    list_->setDataProvider(rows_);
    addChild(list_);
    // These rows fill the list's visible part from the start, and addCompletedRoundByPoints relies
    // on indexes 0 to 4 being there.
    for (unsigned i = 0; i < VISIBLE_ROWS; ++i) rows_->addItem(std::make_shared<PointRowVO>());
    ready();
}

int PointBox::columnOf(const std::string& id) const {
    for (std::size_t i = 0; i < columnIds_.size(); ++i) {
        if (columnIds_[i] == id) return static_cast<int>(i);
    }
    return -1;
}

void PointBox::addUserToList(const std::string& id, const std::string& nick) {
    // Each call takes the next slot, whether or not the cells exist yet. Ids after the third are
    // kept but have no column, so the range check below skips them.
    columnIds_.push_back(id);
    const int column = columnOf(id);
    if (column >= 0 && column < 3 && nickCells_[static_cast<std::size_t>(column)]) {
        FixedLabel::setText(*nickCells_[static_cast<std::size_t>(column)], nick);
    }
}

void PointBox::setTotalPointsForUser(const std::string& id, int points) {
    const int column = columnOf(id);
    // An unknown id gives -1 and is ignored, as is a total that comes before the cells are built.
    if (column < 0 || column >= 3 || !totalCells_[static_cast<std::size_t>(column)]) return;
    FixedLabel::setText(*totalCells_[static_cast<std::size_t>(column)], std::to_string(points));
}

void PointBox::addCompletedRound(const std::vector<std::shared_ptr<foundation::KeyPairVO>>& source) {
    double values[3] = {0.0, 0.0, 0.0};
    // Values are put in column order, whatever the order of the source. With columns A, B, C and a
    // source holding only B = 4, the row becomes 0, 4, 0.
    for (std::size_t c = 0; c < 3 && c < columnIds_.size(); ++c) {
        if (const auto pair = foundation::KeyPairVO::find(source, columnIds_[c])) values[c] = numberOf(*pair);
    }
    addCompletedRoundByPoints(values[0], values[1], values[2]);
}

void PointBox::addCompletedRoundByPoints(double p1, double p2, double p3) {
    auto row = std::make_shared<PointRowVO>();
    row->placeholder = false;
    row->rowCSS = nextStyle_;
    row->nr = nextRow_;
    row->p1 = p1;
    row->p2 = p2;
    row->p3 = p3;
    // Row numbers start at 1 and indexes at 0: round 5 replaces the placeholder at index 4, and
    // round 6 is appended.
    if (row->nr > VISIBLE_ROWS) {
        rows_->addItem(row);
        if (list_) {
            // The list has to lay out the new row first, otherwise the maximum scroll position
            // would still be that of the shorter list.
            list_->validate();
            list_->setVerticalScrollPosition(list_->maxVerticalScrollPosition());
        }
    } else {
        rows_->setItemAt(row, row->nr - 1);
    }
    ++nextRow_;
    // The style alternates with the number, so odd rows are black and even rows white.
    nextStyle_ = nextStyle_ == BLACK_ROW_STYLE ? WHITE_ROW_STYLE : BLACK_ROW_STYLE;
}

void PointBox::dispose() {
    foundation::ExtendedSprite::dispose();
    background_.reset();
    for (auto& cell : nickCells_) cell.reset();
    for (auto& cell : totalCells_) cell.reset();
    list_.reset();
    if (rows_) rows_->removeAll();
    columnIds_.clear();
}

}  // namespace vesk::screens::game
