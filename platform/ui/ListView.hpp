#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/IListItemRenderer.hpp"
#include "platform/ui/LinearLayout.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/Scroller.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// The kit's list: shows the items of a list collection as rows, top to bottom, and scrolls them. With the
// layout's virtual mode (the default) rows exist only for the visible part and are reused as it scrolls;
// rows may differ in height (each measured when it is shown, unmeasured ones estimated from the first).
// A tap on a row selects it (when selectable; "change" when the selection changed), then raises "triggered"
// with the row's index.
class ListView : public Scroller {
public:
    // Makes one row.
    using ItemRendererFactory = std::function<std::shared_ptr<Control>()>;

    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    // An empty list with a vertical virtual layout, scrolling vertically only.
    ListView();

    // --- Data -------------------------------------------------------------------------------------------
    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);

    // --- Rows -------------------------------------------------------------------------------------------
    // Makes a row: a control implementing IListItemRenderer (the kit's DefaultListItemRenderer when unset).
    void setItemRendererFactory(ItemRendererFactory factory);
    // The style name every row gets before it is styled (the theme sets it for language lists).
    const std::string& customItemRendererStyleName() const { return rowStyleName_; }
    void setCustomItemRendererStyleName(const std::string& name);
    // The rows' layout: gap, padding, virtual mode, variable heights.
    const std::shared_ptr<VerticalLayout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<VerticalLayout> layout);
    // Rows made so far (shown and kept for reuse).
    std::size_t numItemRenderers() const { return active_.size() + pool_.size(); }
    // The row showing an index, or null when that index is not in view.
    Control* itemToItemRenderer(std::size_t index) const;

    // --- Selection --------------------------------------------------------------------------------------
    int selectedIndex() const { return selectedIndex_; }
    // Selects an index (-1: none); raises "change" when the selection changed.
    void setSelectedIndex(int index);
    // The selected item, or an empty value.
    std::any selectedItem() const;
    // False: taps do not select (and the selection is cleared).
    bool isSelectable() const { return selectable_; }
    void setIsSelectable(bool v);

    // Scrolls so that a row is in view (the last row: to the end of the list).
    void scrollToDisplayIndex(std::size_t index, double seconds = 0.0);

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    Point measureViewPort(double visibleW, double visibleH, bool widthFixed, bool heightFixed) override;
    void applyScrollPosition() override;

private:
    struct Row {
        std::shared_ptr<Control> control;
        IListItemRenderer* renderer = nullptr;
    };

    // Rows are handed out again and measured anew after a data change.
    void onDataChange(Event& event);
    void onRowTriggered(Event& event);
    // A row from the pool, or a new one.
    Row takeRow();
    // Hides a row and keeps it for reuse.
    void releaseRow(Row row);
    // Measured height of a row, or the estimate.
    double rowHeight(std::size_t index) const;
    // The height assumed for rows not measured yet.
    double estimatedHeight() const;
    // Height of all rows with gaps and padding.
    double contentHeight() const;
    // Width every row gets.
    double rowWidth() const;

    std::shared_ptr<ListCollection> data_;
    std::shared_ptr<VerticalLayout> layout_;
    std::shared_ptr<Control> rows_;  // the view port: holds the rows
    ItemRendererFactory factory_;
    std::string rowStyleName_;
    std::map<std::size_t, Row> active_;
    std::vector<Row> pool_;
    std::vector<double> heights_;  // measured row heights; negative: not measured yet
    double viewWidth_ = 0.0;
    int selectedIndex_ = -1;
    bool selectable_ = true;
};

}  // namespace vesk::platform
