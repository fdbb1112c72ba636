/*
 * Works out a dialog frame in stages: margins from the grid, then bounds and a first content size,
 * then the finished frame once content and title are measured, and last the places of the parts
 * inside it. The functions share no state; the caller carries each result to the next.
 */
#include "app/view/PopupLayout.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::app {

namespace {

// Half a size with the fraction dropped.
double half(double v) { return std::floor(v / 2.0); }

}  // namespace

// Insets of 10 and 50 give a margin of 10 and a header of 40, so the content starts at 10, 50: the
// grid's own corner.
PopupLayout::Margins PopupLayout::margins(double gridX, double gridY) {
    Margins m;
    m.contentMargin = gridX;
    m.headerHeight = gridY - gridX;
    m.contentX = m.contentMargin;
    m.contentY = m.headerHeight + m.contentMargin;
    return m;
}

// A header of 40 and a button of 25 give 20 - 12 = 8.
double PopupLayout::closeMargin(double headerHeight, double closeButtonHeight) {
    return half(headerHeight) - half(closeButtonHeight);
}

PopupLayout::SizeData PopupLayout::sizeData(double stageWidth, double stageHeight, bool compactWidth,
                                            bool compactHeight, const Margins& margins) {
    SizeData s;
    s.popupMaxWidth = stageWidth - 10.0;
    s.popupMaxHeight = stageHeight - 10.0;
    s.popupMinWidth = compactWidth ? s.popupMaxWidth : 0.6 * stageWidth;
    // On a stage 1000 wide that is not compact, with a margin of 10, the frame starts at 600 and
    // its content at 580.
    s.contentWidth = s.popupMinWidth - 2.0 * margins.contentMargin;
    s.popupMinHeight = compactHeight ? s.popupMaxHeight : 0.75 * stageHeight;
    s.contentHeight = s.popupMinHeight - 2.0 * margins.contentMargin - margins.headerHeight;
    return s;
}

PopupLayout::Frame PopupLayout::finalize(const FinalizeInput& in) {
    Frame f;
    const double margin = in.margins.contentMargin;
    f.contentWidth = in.contentWidth;
    f.width = in.contentWidth + 2.0 * margin;
    f.height = in.contentHeight + in.margins.headerHeight + 2.0 * margin;

    // Room for the title between two close-button slots; never wider than the maximum, never narrower than before.
    const double slot = in.closeButtonWidth + in.closeMargin;
    const double needed = in.titleLabelWidth + 10.0 + 2.0 * slot;
    if (f.width < needed) {
        // A frame of 220 that needs 266 grows to 266, or to the maximum if that is smaller. The
        // outer max keeps a frame that already exceeds the maximum from shrinking.
        f.width = std::max(f.width, std::min(needed, in.popupMaxWidth));
        f.contentWidth = f.width - 2.0 * margin;
    }

    // The pair of slots is truncated as a whole: two of 38.4 take 76, not 76.8.
    f.titleWidth = f.width - std::trunc(2.0 * slot);
    f.popupX = in.centerOnX ? half(in.stageWidth) - half(f.width) : in.popupX;
    f.popupY = in.centerOnY ? half(in.stageHeight) - half(f.height) : in.popupY;
    return f;
}

PopupLayout::Parts PopupLayout::positionParts(double frameWidth, double closeButtonWidth, double closeButtonHeight,
                                              double closeMargin, double titleHeight) {
    Parts p;
    p.closeX = frameWidth - closeButtonWidth - closeMargin;
    p.closeY = closeMargin;
    p.titleX = closeButtonWidth + closeMargin;
    p.titleY = p.closeY + closeButtonHeight / 2.0 - half(titleHeight);
    return p;
}

}  // namespace vesk::app
