#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Align.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/ToggleButton.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A row or column of tabs, one toggle button per item of its data (a string label, or a DataRecord's
// field `labelField`); exactly one tab is selected once there are items, and a tap on another tab selects it
// and raises "change". With distributeTabSizes the tabs share the bar's length equally.
class TabBar : public Control {
public:
    // The style name the kit gives every tab (the theme styles tabs by it).
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_TAB = "vesk-tab-bar-tab";
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    TabBar() = default;

    // One entry per tab.
    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    // The DataRecord field that labels a tab.
    const std::string& labelField() const { return labelField_; }
    void setLabelField(const std::string& v);
    // A row or a column of tabs.
    Direction direction() const { return direction_; }
    void setDirection(Direction v);
    // Tabs of equal size filling the bar.
    bool distributeTabSizes() const { return distribute_; }
    void setDistributeTabSizes(bool v);
    // Space between tabs.
    double gap() const { return gap_; }
    void setGap(double v);

    // The selected tab's index.
    int selectedIndex() const { return selectedIndex_; }
    // Selects a tab (-1 only when there are no items); raises "change" when the selection changed.
    void setSelectedIndex(int index);
    // The selected tab's item.
    std::any selectedItem() const;
    // The tabs, in item order (made at validation).
    const std::vector<std::shared_ptr<ToggleButton>>& tabs() const { return tabs_; }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    // Keeps one tab selected when the data changes.
    void onDataChange(Event& event);
    // A tapped tab becomes the selected one.
    void onTabTriggered(Event& event);
    // The label of an item.
    std::string labelOf(const std::any& item) const;
    // One tab per item, reusing the tabs there are.
    void rebuildTabs();

    std::shared_ptr<ListCollection> data_;
    std::vector<std::shared_ptr<ToggleButton>> tabs_;
    std::string labelField_ = "label";
    Direction direction_ = Direction::HORIZONTAL;
    bool distribute_ = true;
    double gap_ = 0.0;
    int selectedIndex_ = -1;
};

}  // namespace vesk::platform
