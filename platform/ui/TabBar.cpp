/*
 * Turns a data collection into a strip of tab buttons and keeps one index as the selection. Data
 * changes and taps both go through setSelectedIndex, which updates the existing tabs and raises
 * the change event. The tabs themselves are brought in line with the data only in draw, so between
 * a data change and the next validation their number can differ from the number of items.
 */
#include "platform/ui/TabBar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/DataRecord.hpp"
#include "platform/ui/LinearLayout.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

namespace {
const ListenerKey kTabKey{"TabBar.tab"};
}

std::shared_ptr<IStyleProvider> TabBar::defaultStyleProvider() const { return globalStyleProvider; }

void TabBar::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    // The old collection may live on elsewhere, so it must stop reporting to this bar before it is
    // let go.
    if (data_) data_->removeEventListenersOf(this);
    data_ = std::move(data);
    if (data_) data_->addEventListener(Event::CHANGE, this, &TabBar::onDataChange);
    // Swapping the collection raises no event of its own, so the handler is run by hand to check
    // the selection against the new length.
    Event none(Event::CHANGE);
    onDataChange(none);
}

void TabBar::onDataChange(Event&) {
    const int count = data_ ? static_cast<int>(data_->length()) : 0;
    invalidate(INVALIDATION_FLAG_DATA);
    if (count == 0) {
        setSelectedIndex(-1);
    } else if (selectedIndex_ < 0 || selectedIndex_ >= count) {
        // Moves the selection to the nearest valid tab: index 4 with three items left becomes 2,
        // and -1 becomes 0 once items arrive. An index that still fits is kept without a change
        // event, even if another item now stands there.
        setSelectedIndex(std::clamp(selectedIndex_, 0, count - 1));
    }
}

void TabBar::setLabelField(const std::string& v) {
    labelField_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void TabBar::setDirection(Direction v) {
    if (v == direction_) return;
    direction_ = v;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setDistributeTabSizes(bool v) {
    if (v == distribute_) return;
    distribute_ = v;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setGap(double v) {
    if (v == gap_) return;
    gap_ = v;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void TabBar::setSelectedIndex(int index) {
    const int count = data_ ? static_cast<int>(data_->length()) : 0;
    if (count == 0) index = -1;
    if (count > 0 && (index < 0 || index >= count)) return;  // a tab bar with tabs always has one selected
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // Updates the tabs there are at once; tabs made later get their state in rebuildTabs.
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setIsSelected(static_cast<int>(i) == selectedIndex_);
    invalidate(INVALIDATION_FLAG_SELECTED);
    // Raised last, so listeners already see the new index and tab states.
    dispatchEventWith(Event::CHANGE);
}

std::any TabBar::selectedItem() const {
    if (!data_ || selectedIndex_ < 0) return {};
    return data_->getItemAt(static_cast<std::size_t>(selectedIndex_));
}

std::string TabBar::labelOf(const std::any& item) const {
    // The pointer form of any_cast gives null on another type instead of throwing, so an item that
    // is neither a string nor a record gets an empty label.
    if (const auto* text = std::any_cast<std::string>(&item)) return *text;
    if (const auto* record = std::any_cast<std::shared_ptr<DataRecord>>(&item)) {
        if (*record) return (*record)->getAs<std::string>(labelField_);
    }
    return {};
}

void TabBar::onTabTriggered(Event& event) {
    if (!isEnabled()) return;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].get() == event.target()) {
            setSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

// Tabs are matched to items by position, not identity: surplus tabs go from the end, missing ones
// are appended, and then each label and selected state is written anew.
void TabBar::rebuildTabs() {
    const std::size_t count = data_ ? data_->length() : 0;
    while (tabs_.size() > count) {
        removeChild(tabs_.back().get(), true);
        tabs_.pop_back();
    }
    while (tabs_.size() < count) {
        auto tab = std::make_shared<ToggleButton>();
        // The selected state comes from selectedIndex_, so the button's own toggling is turned
        // off; otherwise a tap on the selected tab could clear it.
        tab->setIsToggle(false);
        tab->addStyleName(DEFAULT_CHILD_STYLE_NAME_TAB);
        tab->addEventListener(Event::TRIGGERED, kTabKey, [this](Event& e) { onTabTriggered(e); });
        addChild(tab);
        tabs_.push_back(tab);
    }
    for (std::size_t i = 0; i < count; ++i) {
        tabs_[i]->setLabel(labelOf(data_->getItemAt(i)));
        tabs_[i]->setIsSelected(static_cast<int>(i) == selectedIndex_);
    }
}

void TabBar::draw() {
    rebuildTabs();
    for (auto& tab : tabs_) tab->setIsEnabled(isEnabled());
    LinearLayout layout(direction_);
    layout.setGap(gap_);
    layout.setDistributeSizes(distribute_);
    // Justifying across the bar's direction gives the tabs its full thickness.
    if (direction_ == Direction::VERTICAL) {
        layout.setHorizontalAlign(HorizontalAlign::JUSTIFY);
    } else {
        layout.setVerticalAlign(VerticalAlign::JUSTIFY);
    }
    std::vector<DisplayObject*> items;
    for (auto& tab : tabs_) items.push_back(tab.get());
    ViewPortBounds bounds;
    bounds.explicitWidth = explicitWidth();
    bounds.explicitHeight = explicitHeight();
    if (distribute_ && !bounds.explicitWidth && direction_ == Direction::HORIZONTAL) {
        // Without a set length, equal tabs are as long as the longest one.
        double longest = 0.0;
        for (auto& tab : tabs_) {
            // The width is read right after, so the tab has to be validated first.
            tab->validate();
            longest = std::max(longest, tab->actualWidth());
        }
        // Three tabs 40, 60 and 50 wide with a gap of 5 give 60 * 3 + 5 * 2 = 190. The empty test
        // keeps the unsigned size() - 1 from wrapping round.
        bounds.explicitWidth = longest * static_cast<double>(tabs_.size()) +
                               gap_ * static_cast<double>(tabs_.empty() ? 0 : tabs_.size() - 1);
    }
    if (distribute_ && !bounds.explicitHeight && direction_ == Direction::VERTICAL) {
        double tallest = 0.0;
        for (auto& tab : tabs_) {
            tab->validate();
            tallest = std::max(tallest, tab->actualHeight());
        }
        bounds.explicitHeight = tallest * static_cast<double>(tabs_.size()) +
                                gap_ * static_cast<double>(tabs_.empty() ? 0 : tabs_.size() - 1);
    }
    const LayoutBoundsResult result = layout.layout(items, bounds);
    saveMeasurements(result.viewPortWidth, result.viewPortHeight);
}

void TabBar::dispose() {
    // The listener goes first, because the collection can outlive the bar and would otherwise
    // still call it.
    if (data_) data_->removeEventListenersOf(this);
    data_.reset();
    tabs_.clear();
    Control::dispose();
}

}  // namespace vesk::platform
