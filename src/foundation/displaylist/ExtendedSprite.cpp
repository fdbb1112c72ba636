/*
 * Extends a platform sprite with lookup by id, control of child depth, sizing and an announcement
 * that it is ready. Index 0 is the back and getHighestDepth the front. The depth methods check
 * their arguments with isDirectChild, so null, the sprite itself or a child of another parent
 * changes nothing. At the end of building, ready measures the content through reportSize and then
 * dispatches ADDED.
 */
#include "foundation/displaylist/ExtendedSprite.hpp"

#include <algorithm>

#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "foundation/displaylist/Notification.hpp"

namespace vesk::foundation {

bool ExtendedSprite::isDirectChild(const platform::DisplayObject* child) const {
    return child != nullptr && child != this && getChildIndex(child) >= 0;
}

ExtendedSprite* ExtendedSprite::getChildById(const std::string& id) const {
    for (const auto& child : children()) {
        // Children of other types have no id here and are passed over; among equal ids the first
        // in child order wins.
        auto* sprite = dynamic_cast<ExtendedSprite*>(child.get());
        if (sprite && sprite->id() == id) return sprite;
    }
    return nullptr;
}

void ExtendedSprite::removeChildById(const std::string& id, bool dispose) {
    if (auto* child = getChildById(id)) removeChild(child, dispose);
}

void ExtendedSprite::arrangeFromTop(const std::vector<const platform::DisplayObject*>& childs) {
    int target = getHighestDepth();
    std::vector<const platform::DisplayObject*> seen;
    // The first entry ends in front, the next just below it. With A, B, C, D and the list A, C,
    // moving A to 3 gives B, C, D, A, then moving C to 2 gives B, D, C, A.
    for (const auto* child : childs) {
        if (target < 0) break;
        // Invalid and repeated entries are skipped without using up a place.
        if (!isDirectChild(child) || std::find(seen.begin(), seen.end(), child) != seen.end()) continue;
        seen.push_back(child);
        // Moving up to the target shifts the children passed over down one place, in order.
        if (getChildIndex(child) < target) setChildIndex(child, target);
        --target;
    }
}

void ExtendedSprite::arrangeFromBottom(const std::vector<const platform::DisplayObject*>& childs) {
    int target = 0;
    std::vector<const platform::DisplayObject*> seen;
    // Mirrors arrangeFromTop from index 0 up: with A, B, C, D and the list D, B the result is D,
    // B, A, C.
    for (const auto* child : childs) {
        if (target > getHighestDepth()) break;
        if (!isDirectChild(child) || std::find(seen.begin(), seen.end(), child) != seen.end()) continue;
        seen.push_back(child);
        if (getChildIndex(child) > target) setChildIndex(child, target);
        ++target;
    }
}

void ExtendedSprite::bringToFront(const platform::DisplayObject* child) {
    if (isDirectChild(child) && getChildIndex(child) != getHighestDepth()) setChildIndex(child, getHighestDepth());
}

void ExtendedSprite::sendToBackground(const platform::DisplayObject* child) {
    if (isDirectChild(child) && getChildIndex(child) != 0) setChildIndex(child, 0);
}

void ExtendedSprite::moveForward(const platform::DisplayObject* child) {
    if (!isDirectChild(child)) return;
    const int index = getChildIndex(child);
    if (index < getHighestDepth()) swapChildrenAt(index, index + 1);
}

void ExtendedSprite::moveBackward(const platform::DisplayObject* child) {
    if (!isDirectChild(child)) return;
    const int index = getChildIndex(child);
    if (index > 0) swapChildrenAt(index, index - 1);
}

void ExtendedSprite::swapChildrenDepth(const platform::DisplayObject* lower, const platform::DisplayObject* upper) {
    if (!isDirectChild(lower) || !isDirectChild(upper)) return;
    // Swaps only when the first child really lies below the second: indices 1 and 3 are exchanged,
    // 3 and 1 are left.
    if (getChildIndex(lower) < getChildIndex(upper)) swapChildren(lower, upper);
}

int ExtendedSprite::getChildObjectDepth(const platform::DisplayObject* child) const {
    return isDirectChild(child) ? getChildIndex(child) : -1;
}

void ExtendedSprite::setChildObjectDepth(const platform::DisplayObject* child, int depth) {
    if (!isDirectChild(child)) return;
    // A depth out of range is brought to the nearest end: with children at 0 to 3, -2 becomes 0
    // and 9 becomes 3.
    if (depth < 0) {
        sendToBackground(child);
    } else if (depth > getHighestDepth()) {
        bringToFront(child);
    } else if (getChildIndex(child) != depth) {
        setChildIndex(child, depth);
    }
}

void ExtendedSprite::setSize(double width, double height) {
    // NaN compares false, so it leaves the side unchanged as well.
    if (width > 0) setW(width);
    if (height > 0) setH(height);
}

const std::shared_ptr<platform::Signal>& ExtendedSprite::centralDispatcher() {
    // Fetched on first use and then kept until dispose drops it.
    if (!centralDispatcher_) centralDispatcher_ = Notification::mainNotification();
    return centralDispatcher_;
}

platform::Rectangle ExtendedSprite::getBounds(const platform::DisplayObject* targetSpace) const {
    return platform::Sprite::getBounds(targetSpace);
}

void ExtendedSprite::reportSize() {
    // The size is measured from the sprite's own origin, not from the content's left edge: content
    // from -20 to 80 gives a width of 80, and content wholly left of the origin gives 0.
    const platform::Rectangle content = platform::Sprite::getBounds(this);
    saveMeasurements(std::max(0.0, content.right()), std::max(0.0, content.bottom()));
}

void ExtendedSprite::dispose() {
    platform::Control::dispose();
    centralDispatcher_.reset();
}

void ExtendedSprite::ready() {
    if (!disposed()) reportSize();
    // The mark is set before the event, so listeners already find it true.
    isAdded_ = true;
    dispatchEventWith(DisplayObjectEvent::ADDED, false);
}

}  // namespace vesk::foundation
