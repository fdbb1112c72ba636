#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/ListView.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A button that shows the selected item's label and, when pressed, opens a list of the items as a modal
// pop-up centred vertically on the stage within margins. Picking a row closes the list and raises "change"
// when the selection changed; a tap beside the list closes it without a change.
class PickerList : public Control {
public:
    // The style names the kit gives the button and the pop-up list.
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_BUTTON = "vesk-picker-list-button";
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_LIST = "vesk-picker-list-list";
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    PickerList() = default;

    // The items to pick from.
    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    // The item field (of DataRecords) that labels the button and the rows.
    const std::string& labelField() const { return labelField_; }
    void setLabelField(const std::string& v);
    // The picked item's index (-1: none).
    int selectedIndex() const { return selectedIndex_; }
    // Selects an item (-1: none); raises "change" when it changed.
    void setSelectedIndex(int index);
    // The picked item, or an empty value.
    std::any selectedItem() const;

    // Room kept free around the open list, in points.
    void setPopUpMargins(double top, double right, double bottom, double left);
    // Opens and closes the pop-up list.
    void openList();
    void closeList();
    // True while the list is shown.
    bool isOpen() const { return open_; }

    // The button and the list (made when the picker is initialised, so at once on the stage).
    Button* button() const { return button_.get(); }
    ListView* list() const { return list_.get(); }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void initialize() override;
    void draw() override;

private:
    // Makes the button and the list once.
    void createParts();
    // The label of an item.
    std::string labelOf(const std::any& item) const;
    // A row was picked: close, then select it.
    void onListTriggered(Event& event);

    std::shared_ptr<ListCollection> data_;
    std::string labelField_ = "label";
    int selectedIndex_ = -1;
    std::shared_ptr<Button> button_;
    std::shared_ptr<ListView> list_;
    bool open_ = false;
    double marginTop_ = 0.0, marginRight_ = 0.0, marginBottom_ = 0.0, marginLeft_ = 0.0;
};

}  // namespace vesk::platform
