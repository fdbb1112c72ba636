/*
 * Places items in a row or column with one algorithm, written in terms of a main and a cross axis
 * that the direction maps to x and y. A layout pass first settles item sizes, then measures the
 * content, derives the view port from set sizes or limits, and finally positions the items.
 * Setters raise a change event so that a listening container can run the pass again. Nothing is
 * kept between passes except the settings.
 */
#include "platform/ui/LinearLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.hpp"
#include "platform/ui/LayoutItems.hpp"

namespace vesk::platform {

void LinearLayout::set(double& field, double v) {
    if (field == v) return;
    field = v;
    changed();
}

void LinearLayout::changed() { dispatchEventWith(Event::CHANGE); }

void LinearLayout::setPadding(double v) {
    // Sets the four fields directly so that one change event is raised instead of four; it is
    // raised even when the values stay the same.
    paddingTop_ = paddingRight_ = paddingBottom_ = paddingLeft_ = v;
    changed();
}

void LinearLayout::setHorizontalAlign(HorizontalAlign v) {
    if (v == horizontalAlign_) return;
    horizontalAlign_ = v;
    changed();
}

void LinearLayout::setVerticalAlign(VerticalAlign v) {
    if (v == verticalAlign_) return;
    verticalAlign_ = v;
    changed();
}

void LinearLayout::setDistributeSizes(bool v) {
    if (v == distribute_) return;
    distribute_ = v;
    changed();
}

LayoutBoundsResult LinearLayout::layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds) {
    const bool vertical = direction_ == Direction::VERTICAL;
    // Main axis: the direction of the flow; cross axis: the other one.
    const double padMainStart = vertical ? paddingTop_ : paddingLeft_;
    const double padMainEnd = vertical ? paddingBottom_ : paddingRight_;
    const double padCrossStart = vertical ? paddingLeft_ : paddingTop_;
    const double padCrossEnd = vertical ? paddingRight_ : paddingBottom_;
    const std::optional<double> explicitMain = vertical ? bounds.explicitHeight : bounds.explicitWidth;
    const std::optional<double> explicitCross = vertical ? bounds.explicitWidth : bounds.explicitHeight;
    const double minMain = vertical ? bounds.minHeight : bounds.minWidth;
    const double maxMain = vertical ? bounds.maxHeight : bounds.maxWidth;
    const double minCross = vertical ? bounds.minWidth : bounds.minHeight;
    const double maxCross = vertical ? bounds.maxWidth : bounds.maxHeight;
    const bool justify = vertical ? horizontalAlign_ == HorizontalAlign::JUSTIFY
                                  : verticalAlign_ == VerticalAlign::JUSTIFY;

    auto mainOf = [&](const DisplayObject* item) {
        return vertical ? LayoutItems::heightOf(item) : LayoutItems::widthOf(item);
    };
    auto crossOf = [&](const DisplayObject* item) {
        return vertical ? LayoutItems::widthOf(item) : LayoutItems::heightOf(item);
    };
    auto setMain = [&](DisplayObject* item, double v) {
        vertical ? LayoutItems::setHeightOf(item, v) : LayoutItems::setWidthOf(item, v);
    };
    auto setCross = [&](DisplayObject* item, double v) {
        vertical ? LayoutItems::setWidthOf(item, v) : LayoutItems::setHeightOf(item, v);
    };
    auto place = [&](DisplayObject* item, double mainPos, double crossPos) {
        if (vertical) {
            item->setPosition(crossPos, mainPos);
        } else {
            item->setPosition(mainPos, crossPos);
        }
    };

    // Controls need current measurements before their sizes are read below.
    for (auto* item : items) LayoutItems::validate(item);
    // A known cross size is applied before the main sizes are summed, because an item's height may
    // depend on its width, as with wrapped text.
    if (justify && explicitCross) {
        const double room = std::max(0.0, *explicitCross - padCrossStart - padCrossEnd);
        for (auto* item : items) setCross(item, room);
    }
    // The empty case is separate because size() - 1 is unsigned and would wrap round to a huge
    // number.
    const double gapsTotal = items.empty() ? 0.0 : gap_ * static_cast<double>(items.size() - 1);
    // Sharing needs a set main size; without one the items keep their own sizes.
    if (distribute_ && explicitMain && !items.empty()) {
        const double room = std::max(0.0, *explicitMain - padMainStart - padMainEnd - gapsTotal);
        const double share = room / static_cast<double>(items.size());
        // Whole-point edges from the exact running sum, so the last item ends at the far padding.
        double at = 0.0;
        for (auto* item : items) {
            // Three items in a room of 100 have edges at 0, 33, 67 and 100, so their sizes are 33,
            // 34 and 33.
            const double from = std::round(at);
            at += share;
            setMain(item, std::round(at) - from);
        }
    }

    double maxItemCross = 0.0;
    double mainTotal = 0.0;
    for (auto* item : items) {
        maxItemCross = std::max(maxItemCross, crossOf(item));
        mainTotal += mainOf(item);
    }
    const double contentMain = padMainStart + mainTotal + gapsTotal + padMainEnd;
    const double contentCross = padCrossStart + maxItemCross + padCrossEnd;
    // A set size wins over the limits. Otherwise the upper limit is raised to at least the lower
    // one, as std::clamp requires: content 30 with minimum 50 and maximum 40 gives 50.
    const double viewMain = explicitMain ? *explicitMain : std::clamp(contentMain, minMain, std::max(minMain, maxMain));
    const double viewCross =
        explicitCross ? *explicitCross : std::clamp(contentCross, minCross, std::max(minCross, maxCross));
    // Without a set cross size, the stretch has to wait until the largest item and the limits have
    // decided it.
    if (justify && !explicitCross) {
        for (auto* item : items) setCross(item, std::max(0.0, viewCross - padCrossStart - padCrossEnd));
    }

    // Along the axis: items start at the padding, or move down/right when the content is shorter.
    double start = padMainStart;
    // A view of 200 around content of 120 leaves 80: middle moves the start by 40, end by 80.
    // Content longer than the view keeps its start at the padding, whatever the alignment.
    const double slack = viewMain - contentMain;
    if (slack > 0.0) {
        const bool middle = vertical ? verticalAlign_ == VerticalAlign::MIDDLE : horizontalAlign_ == HorizontalAlign::CENTER;
        const bool end = vertical ? verticalAlign_ == VerticalAlign::BOTTOM : horizontalAlign_ == HorizontalAlign::RIGHT;
        if (middle) start += slack / 2.0;
        if (end) start += slack;
    }
    const double crossRoom = viewCross - padCrossStart - padCrossEnd;
    double pos = start;
    for (auto* item : items) {
        const double c = crossOf(item);
        double crossPos = padCrossStart;
        const bool middle = vertical ? horizontalAlign_ == HorizontalAlign::CENTER : verticalAlign_ == VerticalAlign::MIDDLE;
        const bool end = vertical ? horizontalAlign_ == HorizontalAlign::RIGHT : verticalAlign_ == VerticalAlign::BOTTOM;
        // There is no check for overflow here: an item of 140 centred in a room of 100 starts 20
        // before the padding edge and sticks out equally on both sides. A justified item stays at
        // the padding.
        if (middle) crossPos += (crossRoom - c) / 2.0;
        if (end) crossPos += crossRoom - c;
        place(item, pos, crossPos);
        pos += mainOf(item) + gap_;
    }

    LayoutBoundsResult result;
    // The content size is never below the view port's, even when the items fill just a part of it.
    result.contentWidth = vertical ? std::max(contentCross, viewCross) : std::max(contentMain, viewMain);
    result.contentHeight = vertical ? std::max(contentMain, viewMain) : std::max(contentCross, viewCross);
    result.viewPortWidth = vertical ? viewCross : viewMain;
    result.viewPortHeight = vertical ? viewMain : viewCross;
    return result;
}

}  // namespace vesk::platform
