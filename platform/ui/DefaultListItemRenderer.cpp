/*
 * Turns a list item into the label and icon of a toggle button. Setters only store a value and
 * mark the data invalid, so several changes before a validation cost one pass through draw().
 * There the item is resolved to a text and a texture, which go to the button before its own
 * drawing runs.
 */
#include "platform/ui/DefaultListItemRenderer.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

DefaultListItemRenderer::DefaultListItemRenderer() {
    setIsToggle(false);  // the list decides the selection
}

std::shared_ptr<IStyleProvider> DefaultListItemRenderer::defaultStyleProvider() const { return globalStyleProvider; }

void DefaultListItemRenderer::setData(const std::any& item) {
    data_ = item;
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setLabelField(const std::string& v) {
    labelField_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setLabelFunction(std::function<std::string(const std::any&)> fn) {
    labelFunction_ = std::move(fn);
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setIconSourceField(const std::string& v) {
    iconField_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void DefaultListItemRenderer::setIconSourceFunction(std::function<std::shared_ptr<Texture>(const std::any&)> fn) {
    iconFunction_ = std::move(fn);
    invalidate(INVALIDATION_FLAG_DATA);
}

// The function wins over everything else, then a string item, then a record's field. A field of
// another type counts as missing: a record whose label holds the int 5 shows an empty label.
std::string DefaultListItemRenderer::itemToLabel(const std::any& item) const {
    if (labelFunction_) return labelFunction_(item);
    if (const auto* text = std::any_cast<std::string>(&item)) return *text;
    if (const auto* record = std::any_cast<std::shared_ptr<DataRecord>>(&item)) {
        if (*record) return (*record)->getAs<std::string>(labelField_);
    }
    return {};
}

std::shared_ptr<Texture> DefaultListItemRenderer::itemToIcon(const std::any& item) const {
    if (iconFunction_) return iconFunction_(item);
    if (iconField_.empty()) return nullptr;
    if (const auto* record = std::any_cast<std::shared_ptr<DataRecord>>(&item)) {
        if (*record) return (*record)->getAs<std::shared_ptr<Texture>>(iconField_);
    }
    return nullptr;
}

void DefaultListItemRenderer::refreshIcon() {
    auto texture = itemToIcon(data_);
    // Rows are reused for other items, so an unchanged texture keeps its picture. Two nulls also
    // match, which leaves an icon set by other means in place.
    if (texture == iconTexture_) return;
    iconTexture_ = texture;
    // The previous picture goes; the texture itself is shared and stays.
    auto old = defaultIcon();
    // The button gets its new icon before the old one is disposed, so it is not left holding a
    // disposed picture.
    setDefaultIcon(texture ? std::make_shared<Image>(texture) : nullptr);
    if (old) old->dispose();
}

void DefaultListItemRenderer::draw() {
    if (isInvalid(INVALIDATION_FLAG_DATA)) {
        setLabel(itemToLabel(data_));
        refreshIcon();
    }
    ToggleButton::draw();
}

}  // namespace vesk::platform
