/*
 * Keeps one selected index and shows it through two parts, a button and a modal list that read the
 * same collection. The data, label and selection setters store their value and invalidate; draw()
 * then passes label and size to the button. openList() sizes the list to the stage and hands it to
 * PopUpManager. A tap on a row or on the overlay leads back through closeList(), and after a row
 * tap the index is set only once the list has closed.
 */
#include "platform/ui/PickerList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::platform {

std::shared_ptr<IStyleProvider> PickerList::defaultStyleProvider() const { return globalStyleProvider; }

void PickerList::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    data_ = std::move(data);
    // An old index would point at an unrelated item of the new collection, so the selection is
    // dropped; no "change" is dispatched here.
    selectedIndex_ = -1;
    if (list_) list_->setDataProvider(data_);
    invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setLabelField(const std::string& v) {
    labelField_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void PickerList::setSelectedIndex(int index) {
    const int count = data_ ? static_cast<int>(data_->length()) : 0;
    // With three items, 3 and -5 both become -1; without data every index does. The new index is
    // stored before the dispatch, so listeners already read it.
    if (index < -1 || index >= count) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(Event::CHANGE);
}

std::any PickerList::selectedItem() const {
    if (!data_ || selectedIndex_ < 0) return {};
    return data_->getItemAt(static_cast<std::size_t>(selectedIndex_));
}

void PickerList::setPopUpMargins(double top, double right, double bottom, double left) {
    // Read only while openList() runs, so there is nothing to invalidate.
    marginTop_ = top;
    marginRight_ = right;
    marginBottom_ = bottom;
    marginLeft_ = left;
}

std::string PickerList::labelOf(const std::any& item) const {
    // A plain string is its own label. An empty value, a null record or another type falls through
    // to an empty label, which is what the button gets when nothing is selected.
    if (const auto* text = std::any_cast<std::string>(&item)) return *text;
    if (const auto* record = std::any_cast<std::shared_ptr<DataRecord>>(&item)) {
        if (*record) return (*record)->getAs<std::string>(labelField_);
    }
    return {};
}

void PickerList::createParts() {
    // initialize(), draw() and openList() all call this, so whichever runs first makes the parts
    // and later calls change nothing.
    if (button_) return;
    button_ = std::make_shared<Button>();
    button_->addStyleName(DEFAULT_CHILD_STYLE_NAME_BUTTON);
    button_->addEventListener(Event::TRIGGERED, this, ListenerKey{"PickerList.button"}, [this](Event&) {
        if (isEnabled()) openList();
    });
    addChild(button_);
    list_ = std::make_shared<ListView>();
    list_->addStyleName(DEFAULT_CHILD_STYLE_NAME_LIST);
    list_->setDataProvider(data_);
    list_->setItemRendererFactory([this] {
        auto row = std::make_shared<DefaultListItemRenderer>();
        row->setLabelField(labelField_);
        return row;
    });
    list_->addEventListener(Event::TRIGGERED, this, &PickerList::onListTriggered);
}

void PickerList::initialize() { createParts(); }

void PickerList::draw() {
    createParts();
    button_->setLabel(labelOf(selectedItem()));
    button_->setIsEnabled(isEnabled());
    if (explicitWidth()) {
        button_->setWidth(*explicitWidth());
    } else {
        button_->resetWidth();
    }
    if (explicitHeight()) {
        button_->setHeight(*explicitHeight());
    } else {
        button_->resetHeight();
    }
    // The picker takes over the button's size, so the button has to be laid out before it is read.
    button_->validate();
    saveMeasurements(button_->actualWidth(), button_->actualHeight());
    if (!open_) list_->setSelectedIndex(selectedIndex_);
}

void PickerList::openList() {
    createParts();
    if (open_) return;
    auto& manager = PopUpManager::instance();
    auto root = manager.root();
    Stage* stage = root ? root->stage() : nullptr;
    // Leaving before open_ is set keeps isOpen() false when there is no stage to size against.
    if (!stage) return;
    open_ = true;
    list_->setSelectedIndex(selectedIndex_);
    // Centred vertically within the margins; as tall as its rows, at most the room between the margins.
    const double roomW = std::max(0.0, stage->stageWidth() - marginLeft_ - marginRight_);
    const double roomH = std::max(0.0, stage->stageHeight() - marginTop_ - marginBottom_);
    list_->setWidth(roomW);
    list_->resetHeight();
    list_->setMaxHeight(roomH);
    // The kit's overlay, which also closes the list when it is tapped beside the list.
    manager.addPopUp(list_, true, false, [this]() -> std::shared_ptr<DisplayObject> {
        // The overlay is built here, not left to the manager, because the closing tap listener
        // must be attached to it.
        std::shared_ptr<DisplayObject> overlay = PopUpManager::overlayFactory ? PopUpManager::overlayFactory() : nullptr;
        if (!overlay) {
            overlay = std::make_shared<Quad>(100.0, 100.0, 0x000000);
            overlay->setAlpha(0.0);
        }
        overlay->addEventListener(TouchEvent::TOUCH, this, ListenerKey{"PickerList.overlay"}, [this](Event& e) {
            auto* touches = dynamic_cast<TouchEvent*>(&e);
            if (touches && touches->getTouch(dynamic_cast<DisplayObject*>(e.currentTarget()), TouchPhase::ENDED)) {
                closeList();
            }
        });
        return overlay;
    });
    list_->validate();
    const Point origin = root->globalToLocal({0.0, 0.0});
    // With a stage 480 high and margins of 20, roomH is 440; a list 300 high is placed at 20 +
    // round(140 / 2) = 90 below the stage's top.
    list_->setPosition(origin.x + marginLeft_,
                       origin.y + marginTop_ + std::round((roomH - list_->actualHeight()) / 2.0));
    dispatchEventWith(UIEventType::OPEN);
}

void PickerList::closeList() {
    if (!open_) return;
    // Cleared before anything is dispatched, so a nested closeList() returns at once. The list is
    // removed without disposal because the next opening shows it again.
    open_ = false;
    auto keepAlive = sharedSelf();
    PopUpManager::instance().removePopUp(list_.get(), false);
    dispatchEventWith(UIEventType::CLOSE);
}

void PickerList::onListTriggered(Event& event) {
    const int index = event.dataAs<int>(-1);
    auto keepAlive = sharedSelf();
    closeList();
    // Listeners of the close event may have disposed the picker; the reference held above keeps
    // the object itself valid for this check.
    if (!disposed()) setSelectedIndex(index);
}

void PickerList::dispose() {
    // Closing comes first, while list_ still names the pop-up that the manager has to remove. The
    // list is never added as a child of the picker, so it is disposed explicitly.
    if (open_) closeList();
    if (list_) list_->dispose();
    list_.reset();
    button_.reset();
    data_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
