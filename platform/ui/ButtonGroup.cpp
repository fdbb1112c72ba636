/*
 * Builds one button for each item of a list collection, lays the buttons out in a line and turns a
 * press on one into an event that carries its item. Changes to the data or the settings only
 * invalidate the group; draw() does the work at the next validation. Buttons and items are matched
 * by index, so buttons_ has to keep the order of the collection.
 */
#include "platform/ui/ButtonGroup.hpp"

#include "platform/ui/DataRecord.hpp"
#include "platform/ui/LinearLayout.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

namespace {
const ListenerKey kButtonKey{"ButtonGroup.button"};

// An item of any other type gives an empty label, as does a null record. any_cast matches the
// exact type, so a const char* item does not count as a string.
std::string labelOf(const std::any& item) {
    if (const auto* text = std::any_cast<std::string>(&item)) return *text;
    if (const auto* record = std::any_cast<std::shared_ptr<DataRecord>>(&item)) {
        if (*record) return (*record)->getAs<std::string>("label");
    }
    return {};
}
}  // namespace

std::shared_ptr<IStyleProvider> ButtonGroup::defaultStyleProvider() const { return globalStyleProvider; }

void ButtonGroup::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) return;
    // The listener captures a bare this, so it has to come off here and in dispose(): other owners
    // may keep the collection longer than the group lives.
    if (data_) data_->removeEventListenersOf(this);
    data_ = std::move(data);
    if (data_) {
        data_->addEventListener(Event::CHANGE, this, ListenerKey{"ButtonGroup.data"},
                                [this](Event&) { invalidate(INVALIDATION_FLAG_DATA); });
    }
    invalidate(INVALIDATION_FLAG_DATA);
}

void ButtonGroup::setPadding(double top, double right, double bottom, double left) {
    paddingTop_ = top;
    paddingRight_ = right;
    paddingBottom_ = bottom;
    paddingLeft_ = left;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ButtonGroup::onButtonTriggered(Event& event) {
    if (!data_ || !isEnabled()) return;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].get() == event.target()) {
            // A listener may drop the last owner of the group; this reference holds it until the
            // dispatch returns.
            auto keepAlive = sharedSelf();
            dispatchEventWith(Event::TRIGGERED, false, data_->getItemAt(i));
            return;
        }
    }
}

void ButtonGroup::draw() {
    // Other changes, such as a new size or enabled state, keep the existing buttons and only run
    // the steps below the rebuild.
    if (isInvalid(INVALIDATION_FLAG_DATA | INVALIDATION_FLAG_STYLES)) {
        for (auto& button : buttons_) removeChild(button.get(), true);
        buttons_.clear();
        const std::size_t count = data_ ? data_->length() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            auto button = std::make_shared<Button>();
            // The name goes on before addChild(), because reaching the stage initializes a
            // control, and that is when its styles are applied.
            button->addStyleName(buttonStyleName_);
            button->setLabel(labelOf(data_->getItemAt(i)));
            button->addEventListener(Event::TRIGGERED, kButtonKey, [this](Event& e) { onButtonTriggered(e); });
            addChild(button);
            buttons_.push_back(button);
        }
    }
    for (auto& button : buttons_) button->setIsEnabled(isEnabled());
    LinearLayout layout(direction_);
    layout.setGap(gap_);
    layout.setPaddingTop(paddingTop_);
    layout.setPaddingRight(paddingRight_);
    layout.setPaddingBottom(paddingBottom_);
    layout.setPaddingLeft(paddingLeft_);
    layout.setHorizontalAlign(horizontalAlign_);
    layout.setVerticalAlign(verticalAlign_);
    layout.setDistributeSizes(distribute_);
    std::vector<DisplayObject*> items;
    for (auto& button : buttons_) items.push_back(button.get());
    ViewPortBounds bounds;
    bounds.explicitWidth = explicitWidth();
    bounds.explicitHeight = explicitHeight();
    bounds.maxWidth = maxWidth();
    bounds.maxHeight = maxHeight();
    const LayoutBoundsResult result = layout.layout(items, bounds);
    saveMeasurements(result.viewPortWidth, result.viewPortHeight);
}

void ButtonGroup::dispose() {
    if (data_) data_->removeEventListenersOf(this);
    data_.reset();
    buttons_.clear();
    Control::dispose();
}

}  // namespace vesk::platform
