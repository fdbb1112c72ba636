/*
 * Shows a collection as a scrolling column, making rows just for the visible part when the layout
 * is virtual. measureViewPort computes the content size from measured row heights and an estimate
 * for the others; applyScrollPosition then hands out rows, records their real heights and asks for
 * another pass if the total changed. active_ holds the shown rows by item index, and pool_ holds
 * hidden ones for reuse. In heights_, -1 marks a row not measured yet. A change of data or factory
 * takes the active rows back, so the next pass fills them afresh.
 */
#include "platform/ui/ListView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

namespace {

// The list's view port: holds the rows and takes the size the list computes.
class RowsViewPort : public Control {
public:
    void setContentSize(double w, double h) {
        contentW_ = w;
        contentH_ = h;
        invalidate(INVALIDATION_FLAG_SIZE);
        // Validates at once, so the new size can be read as soon as this returns.
        validate();
    }

protected:
    void draw() override { saveMeasurements(contentW_, contentH_); }

private:
    double contentW_ = 0.0;
    double contentH_ = 0.0;
};

const ListenerKey kRowKey{"ListView.row"};

}  // namespace

ListView::ListView() : layout_(std::make_shared<VerticalLayout>()), rows_(std::make_shared<RowsViewPort>()) {
    layout_->setHorizontalAlign(HorizontalAlign::JUSTIFY);
    layout_->setHasVariableItemDimensions(true);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setViewPort(rows_);
}

std::shared_ptr<IStyleProvider> ListView::defaultStyleProvider() const { return globalStyleProvider; }

void ListView::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    if (data_) data_->removeEventListenersOf(this);
    data_ = std::move(data);
    if (data_) data_->addEventListener(Event::CHANGE, this, &ListView::onDataChange);
    heights_.clear();
    for (auto& [index, row] : active_) releaseRow(std::move(row));
    active_.clear();
    // Written directly, so a new provider clears the selection without a change event from the
    // list.
    selectedIndex_ = -1;
    setVerticalScrollPosition(0.0);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ListView::onDataChange(Event&) {
    // Rows are handed out again on the next pass; heights are measured again as rows show.
    heights_.assign(data_ ? data_->length() : 0, -1.0);
    for (auto& [index, row] : active_) releaseRow(std::move(row));
    // Has to precede setSelectedIndex, which walks active_: the entries were moved from and no
    // longer own their controls.
    active_.clear();
    // The selection is kept by index: index 4 stays with 5 items left and is cleared with 4.
    if (data_ && selectedIndex_ >= static_cast<int>(data_->length())) setSelectedIndex(-1);
    invalidate(INVALIDATION_FLAG_DATA);
}

void ListView::setItemRendererFactory(ItemRendererFactory factory) {
    factory_ = std::move(factory);
    // Active rows go through the pool so that the loop below removes every row the old factory
    // made.
    for (auto& [index, row] : active_) releaseRow(std::move(row));
    active_.clear();
    for (auto& row : pool_) rows_->removeChild(row.control.get(), true);
    pool_.clear();
    heights_.clear();
    invalidate(INVALIDATION_FLAG_DATA);
}

void ListView::setCustomItemRendererStyleName(const std::string& name) {
    if (name == rowStyleName_) return;
    rowStyleName_ = name;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ListView::setLayout(std::shared_ptr<VerticalLayout> layout) {
    // Null is ignored because the other methods use layout_ without a check.
    if (!layout || layout == layout_) return;
    layout_ = std::move(layout);
    heights_.clear();
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

Control* ListView::itemToItemRenderer(std::size_t index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.control.get();
}

void ListView::setSelectedIndex(int index) {
    const int count = data_ ? static_cast<int>(data_->length()) : 0;
    // An index out of range clears the selection instead of failing.
    if (index < -1 || index >= count) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // Only rows on show are updated here; others get their state when applyScrollPosition hands
    // them out.
    for (auto& [i, row] : active_) row.renderer->setIsSelected(static_cast<int>(i) == selectedIndex_);
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

std::any ListView::selectedItem() const {
    if (!data_ || selectedIndex_ < 0) return {};
    return data_->getItemAt(static_cast<std::size_t>(selectedIndex_));
}

void ListView::setIsSelectable(bool v) {
    if (v == selectable_) return;
    selectable_ = v;
    if (!v) setSelectedIndex(-1);
}

void ListView::onRowTriggered(Event& event) {
    auto* renderer = dynamic_cast<IListItemRenderer*>(event.target());
    if (renderer == nullptr || !isEnabled()) return;
    auto keepAlive = sharedSelf();
    // Read before the selection changes: a listener may change the data, which releases this row
    // and sets its index to -1.
    const int index = renderer->index();
    if (selectable_) setSelectedIndex(index);
    // A change listener may have disposed of the list. keepAlive keeps the object valid for this
    // check.
    if (!disposed()) dispatchEventWith(Event::TRIGGERED, false, index);
}

ListView::Row ListView::takeRow() {
    // A pooled row keeps its owner, listener and place in the view port, but the caller has to set
    // its index and data again.
    if (!pool_.empty()) {
        Row row = std::move(pool_.back());
        pool_.pop_back();
        row.control->setVisible(true);
        return row;
    }
    Row row;
    row.control = factory_ ? factory_() : std::make_shared<DefaultListItemRenderer>();
    row.renderer = dynamic_cast<IListItemRenderer*>(row.control.get());
    // A factory that gives null ends up here too, since the cast of a null pointer is null.
    if (!row.renderer) {
        std::fprintf(stderr, "ui: a list's item renderer factory made a control without the row protocol\n");
        auto fallback = std::make_shared<DefaultListItemRenderer>();
        row.control = fallback;
        row.renderer = fallback.get();
    }
    if (!rowStyleName_.empty()) row.control->addStyleName(rowStyleName_);
    row.renderer->setOwner(this);
    row.control->addEventListener(Event::TRIGGERED, kRowKey, [this](Event& e) { onRowTriggered(e); });
    rows_->addChild(row.control);
    return row;
}

void ListView::releaseRow(Row row) {
    if (!row.control) return;
    // The row stays a child of the view port and is just hidden, so taking it again needs no new
    // set-up.
    row.control->setVisible(false);
    row.renderer->setIndex(-1);
    pool_.push_back(std::move(row));
}

double ListView::rowWidth() const {
    return std::max(0.0, viewWidth_ - layout_->paddingLeft() - layout_->paddingRight());
}

// The first measured height stands for the unmeasured rows: {-1, 40, 60} gives 40. The minimum of
// 1 keeps those rows from having no extent.
double ListView::estimatedHeight() const {
    for (double h : heights_) {
        if (h >= 0.0) return std::max(1.0, h);
    }
    return 1.0;
}

double ListView::rowHeight(std::size_t index) const {
    if (index < heights_.size() && heights_[index] >= 0.0) return heights_[index];
    return estimatedHeight();
}

double ListView::contentHeight() const {
    const std::size_t n = data_ ? data_->length() : 0;
    double h = layout_->paddingTop() + layout_->paddingBottom();
    // Heights of 40 and 60, three unmeasured rows and a gap of 10 give 100 + 120 + 40 = 260, plus
    // the paddings.
    for (std::size_t i = 0; i < n; ++i) h += rowHeight(i);
    if (n > 1) h += layout_->gap() * static_cast<double>(n - 1);
    return h;
}

Point ListView::measureViewPort(double visibleW, double, bool widthFixed, bool) {
    const std::size_t n = data_ ? data_->length() : 0;
    if (heights_.size() != n) heights_.assign(n, -1.0);
    if (widthFixed && std::isfinite(visibleW)) {
        viewWidth_ = visibleW;
    } else if (n > 0) {
        // Without a set width the list is as wide as its first row wants to be.
        Row row = takeRow();
        row.renderer->setIndex(0);
        row.renderer->setData(data_->getItemAt(0));
        // A reused row may still carry the width of an earlier pass, which would hide its natural
        // one.
        row.control->resetWidth();
        row.control->validate();
        viewWidth_ = row.control->actualWidth() + layout_->paddingLeft() + layout_->paddingRight();
        releaseRow(std::move(row));
    }
    if (n > 0 && std::none_of(heights_.begin(), heights_.end(), [](double h) { return h >= 0.0; })) {
        // One measured row gives the estimate for all rows not yet shown.
        Row row = takeRow();
        row.renderer->setIndex(0);
        row.renderer->setData(data_->getItemAt(0));
        row.control->setWidth(rowWidth());
        row.control->validate();
        heights_[0] = row.control->actualHeight();
        releaseRow(std::move(row));
    }
    const double h = contentHeight();
    // The cast relies on the constructor having made rows_ a RowsViewPort.
    static_cast<RowsViewPort*>(rows_.get())->setContentSize(viewWidth_, h);
    return {viewWidth_, h};
}

void ListView::applyScrollPosition() {
    // The view port itself does not move with scrolling; the offset is taken off each row's
    // position, so the clip rectangle can stay at the origin.
    rows_->setPosition(paddingLeft(), insetTop());
    if (clipContent()) {
        rows_->setClipRect(Rectangle{0.0, 0.0, visibleWidth(), visibleHeight()});
    } else {
        rows_->setClipRect(std::nullopt);
    }
    const std::size_t n = data_ ? data_->length() : 0;
    if (heights_.size() != n) heights_.assign(n, -1.0);
    const bool virtualRows = layout_->useVirtualLayout();
    const double v = verticalScrollPosition();
    const double top = v;
    const double bottom = v + visibleHeight();
    const double before = contentHeight();
    std::map<std::size_t, Row> shown;
    double y = layout_->paddingTop();
    for (std::size_t i = 0; i < n; ++i) {
        double h = rowHeight(i);
        // With the view from 100 to 150, a row from 60 to 100 is out and one from 90 to 130 is in.
        const bool inView = !virtualRows || (y + h > top && y < bottom);
        if (inView) {
            Row row;
            auto it = active_.find(i);
            // A row already on show keeps its data; changes to the collection reach it because
            // onDataChange releases the active rows.
            if (it != active_.end()) {
                row = std::move(it->second);
                active_.erase(it);
            } else {
                row = takeRow();
                row.renderer->setIndex(static_cast<int>(i));
                row.renderer->setData(data_->getItemAt(i));
            }
            row.renderer->setIsSelected(static_cast<int>(i) == selectedIndex_);
            row.control->setWidth(rowWidth());
            row.control->validate();
            // The real height replaces the estimate at once, so the rows below are placed after
            // it.
            h = row.control->actualHeight();
            heights_[i] = h;
            row.control->setPosition(layout_->paddingLeft(), std::round(y - v));
            shown.emplace(i, std::move(row));
        } else if (virtualRows && y >= bottom) {
            // Later rows lie further down, so a virtual list can stop at the first one past the
            // bottom.
            break;
        }
        y += h + layout_->gap();
    }
    // What is left in active_ was not claimed by this pass and has gone out of view.
    for (auto& [index, row] : active_) releaseRow(std::move(row));
    active_ = std::move(shown);
    if (contentHeight() != before) invalidate(INVALIDATION_FLAG_SIZE);  // measured rows changed the range
}

void ListView::scrollToDisplayIndex(std::size_t index, double seconds) {
    const std::size_t n = data_ ? data_->length() : 0;
    if (index >= n) return;
    // Rows measured while scrolling can change the range: settle it in a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        validate();
        double top = layout_->paddingTop();
        for (std::size_t i = 0; i < index; ++i) top += rowHeight(i) + layout_->gap();
        const double rowBottom = top + rowHeight(index);
        double target = verticalScrollPosition();
        // Moves no further than needed: with 200 visible from 100, a row from 350 to 400 gives
        // 200. For a row taller than the view the second test wins and its bottom is shown.
        if (top < target) target = top;
        if (rowBottom > target + visibleHeight()) target = rowBottom - visibleHeight();
        // The last row goes to the end of the range, so that the bottom padding shows as well.
        if (index + 1 == n) target = maxVerticalScrollPosition();
        // An animated scroll starts towards the first target and skips the settling passes.
        if (seconds > 0.0) {
            scrollToPosition(0.0, target, seconds);
            return;
        }
        // Judged before scrolling: the position was already within half a point and the last
        // validation left nothing to do.
        const bool settled = std::abs(target - verticalScrollPosition()) < 0.5 && !isInvalid();
        scrollToPosition(0.0, target);
        if (settled) break;
    }
    validate();
}

void ListView::dispose() {
    // The collection may outlive the list, so it must not keep listeners that point here.
    if (data_) data_->removeEventListenersOf(this);
    data_.reset();
    active_.clear();
    pool_.clear();
    rows_.reset();
    Scroller::dispose();
}

}  // namespace vesk::platform
