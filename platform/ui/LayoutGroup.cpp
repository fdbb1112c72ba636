/*
 * Measures a container around its children and sizes an optional skin behind them. Changes to the
 * layout object, the child list or a child's size arrive as events and invalidate the group; draw
 * then lets the layout place the items, or takes their bounds when there is none. The skin is a
 * child like the others, but layoutItems leaves it out, so it does not affect the measured size.
 * While draw runs, layingOut_ mutes the resize events that its own sizing causes.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <algorithm>

#include "platform/ui/LayoutItems.hpp"

namespace vesk::platform {

LayoutGroup::LayoutGroup() {
    addEventListener(Event::ADDED, this, &LayoutGroup::onChildAdded);
    addEventListener(Event::REMOVED, this, &LayoutGroup::onChildRemoved);
}

void LayoutGroup::setLayout(std::shared_ptr<ILayout> layout) {
    if (layout == layout_) return;
    // The old layout may live on elsewhere; its changes must no longer invalidate this group.
    if (layout_) layout_->removeEventListenersOf(this);
    layout_ = std::move(layout);
    if (layout_) layout_->addEventListener(Event::CHANGE, this, &LayoutGroup::onLayoutChange);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (skin == backgroundSkin_) return;
    if (backgroundSkin_ && backgroundSkin_->parent() == this) removeChild(backgroundSkin_.get());
    backgroundSkin_ = std::move(skin);
    // backgroundSkin_ is already set when the child is added, so layoutItems can tell the skin
    // from the content. Index 0 puts it behind the other children.
    if (backgroundSkin_) addChildAt(backgroundSkin_, 0);
    invalidate(INVALIDATION_FLAG_SKIN);
}

std::vector<DisplayObject*> LayoutGroup::layoutItems() const {
    std::vector<DisplayObject*> items;
    for (const auto& child : children()) {
        if (child != backgroundSkin_) items.push_back(child.get());
    }
    return items;
}

void LayoutGroup::onChildAdded(Event& event) {
    auto* child = dynamic_cast<DisplayObject*>(event.target());
    // Passes over events whose target is not a direct child, such as the group itself being added
    // to its own parent.
    if (child == nullptr || child->parent() != this) return;
    child->addEventListener(Event::RESIZE, this, &LayoutGroup::onChildResize);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::onChildRemoved(Event& event) {
    auto* child = dynamic_cast<DisplayObject*>(event.target());
    // Works while the child still has this group as its parent, so the event has to come before
    // the parent is cleared.
    if (child == nullptr || child->parent() != this) return;
    child->removeEventListener(Event::RESIZE, this, &LayoutGroup::onChildResize);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::onChildResize(Event&) {
    if (!layingOut_) invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::onLayoutChange(Event&) { invalidate(INVALIDATION_FLAG_LAYOUT); }

void LayoutGroup::draw() {
    layingOut_ = true;
    const auto items = layoutItems();
    double w = 0.0;
    double h = 0.0;
    if (layout_) {
        ViewPortBounds bounds;
        bounds.explicitWidth = explicitWidth();
        bounds.explicitHeight = explicitHeight();
        bounds.minWidth = minWidth();
        bounds.minHeight = minHeight();
        bounds.maxWidth = maxWidth();
        bounds.maxHeight = maxHeight();
        const LayoutBoundsResult result = layout_->layout(items, bounds);
        w = result.viewPortWidth;
        h = result.viewPortHeight;
    } else {
        // Measured from the group's origin: children spanning x 10 to 60 and 80 to 110 give a
        // width of 110, and one wholly left of 0 adds nothing.
        for (auto* item : items) {
            LayoutItems::validate(item);
            const Rectangle r = item->getBounds(this);
            w = std::max(w, r.right());
            h = std::max(h, r.bottom());
        }
    }
    if (backgroundSkin_ && !explicitWidth() && !explicitHeight()) {
        LayoutItems::validate(backgroundSkin_.get());
    }
    // Has to come before the skin is sized, because the skin takes the resulting actual size.
    saveMeasurements(w, h);
    if (backgroundSkin_) {
        backgroundSkin_->setPosition(0.0, 0.0);
        LayoutItems::setWidthOf(backgroundSkin_.get(), actualWidth());
        LayoutItems::setHeightOf(backgroundSkin_.get(), actualHeight());
    }
    layingOut_ = false;
}

void LayoutGroup::dispose() {
    if (layout_) layout_->removeEventListenersOf(this);
    layout_.reset();
    backgroundSkin_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
