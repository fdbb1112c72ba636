#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Signal.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::foundation {

// The display base of the app's components: an id, a stored layout size, reordering of direct children,
// the moment of readiness ("DisplayObjectEvent.ADDED"), and cached access to the central bus.
// A component builds its content when it is placed on the stage, then calls ready().
// Child-order operations act only on direct children; anything else (null, the sprite itself) is ignored.
// Every component is a control, so that a layout holding it hears its size changes ("resize"): by default it
// reports the extent of its content when it validates and when it becomes ready; a component that knows its
// size better overrides reportSize(). Its drawn bounds stay those of its content.
class ExtendedSprite : public platform::Control {
public:
    ExtendedSprite() = default;

    // The component's id, by which its parent can find it.
    const std::string& id() const { return id_; }
    void setId(const std::string& id) { id_ = id; }
    // True once ready() has run.
    bool isAdded() const { return isAdded_; }

    // The first direct child that is an ExtendedSprite of that id, or null.
    ExtendedSprite* getChildById(const std::string& id) const;
    // Removes (and by default disposes) the child that getChildById finds.
    void removeChildById(const std::string& id, bool dispose = true);
    // The number of children less one (-1 when empty).
    int getHighestDepth() const { return numChildren() - 1; }

    // Stacks the listed direct children at the top, the first listed topmost; each counts once.
    template <class Range>
    void arrangeChildsFromTop(const Range& childs) {
        arrangeFromTop(rawList(childs));
    }
    // Stacks the listed direct children at the bottom, the first listed at depth 0; each counts once.
    template <class Range>
    void arrangeChildsFromBottom(const Range& childs) {
        arrangeFromBottom(rawList(childs));
    }
    void arrangeFromTop(const std::vector<const platform::DisplayObject*>& childs);
    void arrangeFromBottom(const std::vector<const platform::DisplayObject*>& childs);

    // Moves a direct child to the top; the others keep their order.
    void bringToFront(const platform::DisplayObject* child);
    // Moves a direct child to depth 0; the others keep their order.
    void sendToBackground(const platform::DisplayObject* child);
    // Exchanges a direct child with the one directly above it.
    void moveForward(const platform::DisplayObject* child);
    // Exchanges a direct child with the one directly below it.
    void moveBackward(const platform::DisplayObject* child);
    // Exchanges two direct children when the first lies below the second.
    void swapChildrenDepth(const platform::DisplayObject* lower, const platform::DisplayObject* upper);
    // The depth of a direct child, -1 for anything else.
    int getChildObjectDepth(const platform::DisplayObject* child) const;
    // Puts a direct child at a depth; below 0 to the back, beyond the highest depth to the front.
    void setChildObjectDepth(const platform::DisplayObject* child, int depth);

    // Sets the position.
    void moveTo(double px, double py) { setPosition(px, py); }
    // Stores each value that is greater than 0 as w or h.
    virtual void setSize(double width = 0, double height = 0);
    // The stored layout width (NaN until set), independent of the drawn bounds.
    virtual double w() const { return w_; }
    virtual void setW(double value) { w_ = value; }
    // The stored layout height (NaN until set).
    virtual double h() const { return h_; }
    virtual void setH(double value) { h_ = value; }

    // The central bus, cached on first read.
    const std::shared_ptr<platform::Signal>& centralDispatcher();

    // The bounds of the content, as a plain container's.
    platform::Rectangle getBounds(const platform::DisplayObject* targetSpace) const override;

    // The container's own disposal, then the cached bus reference is dropped (the bus stays).
    void dispose() override;

protected:
    // Reports the size; the default is the content's extent from the origin.
    virtual void reportSize();
    // Validation reports the size.
    void draw() override { reportSize(); }
    // Marks the component built, reports its size and raises "DisplayObjectEvent.ADDED" on it (no bubbling,
    // no data).
    void ready();

private:
    bool isDirectChild(const platform::DisplayObject* child) const;

    template <class Range>
    static std::vector<const platform::DisplayObject*> rawList(const Range& childs) {
        std::vector<const platform::DisplayObject*> out;
        for (const auto& c : childs) {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(c)>>) {
                out.push_back(c);
            } else {
                out.push_back(c.get());
            }
        }
        return out;
    }

    std::string id_;
    bool isAdded_ = false;
    std::shared_ptr<platform::Signal> centralDispatcher_;
    double w_ = std::numeric_limits<double>::quiet_NaN();
    double h_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace vesk::foundation
