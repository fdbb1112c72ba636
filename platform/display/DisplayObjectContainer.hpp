#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace vesk::platform {

// A display object that holds an ordered list of children; index 0 is drawn first (at the back).
// Adding a child raises "added" on it (bubbling) and, when the container is on the stage, "addedToStage" on
// every object of the child's subtree; removing raises "removed" and "removedFromStage" in the same way.
// Bad indexes and impossible moves are reported on standard error and ignored.
class DisplayObjectContainer : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Adds a child on top, taking it from its former parent; gives the child back.
    DisplayObject* addChild(const Ptr& child) { return addChildAt(child, numChildren()); }
    // Adds a child at an index from 0 to numChildren(); a child of this container is moved there.
    DisplayObject* addChildAt(const Ptr& child, int index);
    // Removes a direct child, disposing it when asked; nothing for another object.
    DisplayObject* removeChild(const DisplayObject* child, bool dispose = false);
    // Removes the child at an index; gives the removed child (or null for a bad index).
    Ptr removeChildAt(int index, bool dispose = false);
    // Removes the children from `beginIndex` to `endIndex` inclusive (-1: to the last).
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    // The child at an index, or null; a negative index counts from the top (-1 is the topmost).
    DisplayObject* getChildAt(int index) const;
    // The child at an index as a shared pointer, or null.
    Ptr getChildPtrAt(int index) const;
    // The index of a direct child, or -1.
    int getChildIndex(const DisplayObject* child) const;
    // Moves a direct child to an index (clamped to the valid range).
    void setChildIndex(const DisplayObject* child, int index);
    // Exchanges the places of two direct children.
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True when `child` is this container or lies anywhere below it.
    bool contains(const DisplayObject* child) const { return isAncestorOf(child); }
    // The first direct child of that name, or null.
    DisplayObject* getChildByName(const std::string& name) const;
    // The children, back to front.
    const std::vector<Ptr>& children() const { return children_; }

    // A touch group is hit as one object: a hit on anything below it hits the container itself.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool on) { touchGroup_ = on; }

    // Sorts the children, keeping equal ones in order.
    template <class Less>
    void sortChildren(Less less);

    // Dispatches the event on this object and every object below it (without bubbling).
    void broadcastEvent(Event& event);
    void broadcastEventWith(const std::string& type, const std::any& data = {});

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(Painter& painter) override;
    // Disposes every child and drops them, then the container's own listeners.
    void dispose() override;

private:
    std::vector<Ptr> children_;
    bool touchGroup_ = false;
};

template <class Less>
void DisplayObjectContainer::sortChildren(Less less) {
    std::stable_sort(children_.begin(), children_.end(), [&](const Ptr& a, const Ptr& b) { return less(*a, *b); });
    changed();
}

}  // namespace vesk::platform
