/*
 * Fills a score row's four cells from a record. Cells and background depend on the row's width, so
 * drawRecord calls build only when that width changes and otherwise just replaces styles and
 * texts. The height is fixed by PointBox::ROW_HEIGHT, whatever the texts are.
 */
#include "screens/game/components/ListPointBoxRenderer.hpp"

#include "app/theme/VeskDynamicTexture.hpp"
#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/NumberText.hpp"
#include "screens/game/components/PointBox.hpp"
#include "screens/game/components/PointRowVO.hpp"

namespace vesk::screens::game {

// Also serves as a rebuild: the old background and cells are taken out and disposed before new
// ones replace them. The width is remembered so that drawRecord can skip this next time.
void ListPointBoxRenderer::build(double width, double height) {
    builtWidth_ = width;
    if (background_) {
        background_->removeFromParent();
        background_->dispose();
    }
    if (auto texture = app::VeskDynamicTexture::createPointBoxListItemRendererBackground(width, height, marginList)) {
        background_ = std::make_shared<platform::Image>(texture);
        // Index 0 puts the background behind the cells.
        addChildAt(background_, 0);
    }
    const double lefts[] = {0.0, marginList[0], marginList[1], marginList[2]};
    // Each cell runs to the next left edge and the last takes the rest: at width 220 the cells are
    // 26, 63, 62 and 69 wide.
    const double widths[] = {NUMBER_WIDTH, marginList[1] - marginList[0], marginList[2] - marginList[1],
                             width - marginList[2]};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i]) {
            cells_[i]->removeFromParent();
            cells_[i]->dispose();
        }
        cells_[i] = FixedLabel::makeCell(PointBox::BLACK_ROW_STYLE, widths[i], height);
        cells_[i]->setX(lefts[i]);
        addChild(cells_[i]);
    }
}

double ListPointBoxRenderer::drawRecord(const std::any& record, double width) {
    const auto* row = std::any_cast<PointRowPtr>(&record);
    if (!row || !*row) return actualHeight();
    const double height = PointBox::ROW_HEIGHT;
    // The background is drawn once, at the row's own size.
    if (width != builtWidth_) build(width, height);
    const PointRowVO& r = **row;
    // A placeholder row keeps its background but shows four empty cells; otherwise number 3 reads
    // "3.".
    const std::string texts[] = {r.placeholder ? "" : std::to_string(r.nr) + ".",
                                 r.placeholder ? "" : NumberText::shortest(r.p1),
                                 r.placeholder ? "" : NumberText::shortest(r.p2),
                                 r.placeholder ? "" : NumberText::shortest(r.p3)};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // The style is set only when it differs, and a placeholder leaves the cell's earlier style
        // alone.
        if (!r.placeholder && cells_[i]->style() != r.rowCSS) cells_[i]->setStyle(r.rowCSS);
        FixedLabel::setText(*cells_[i], texts[i]);
        cells_[i]->setH(height);
    }
    return height;
}

void ListPointBoxRenderer::dispose() {
    // The cells and the background are children; the background's texture goes with the row.
    AbstractListRenderer::dispose();
    // The base class has disposed the children by now; these only drop the row's references.
    background_.reset();
    for (auto& cell : cells_) cell.reset();
}

}  // namespace vesk::screens::game
