#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/BlendMode.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/TweenTarget.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

class DisplayObjectContainer;
class Painter;
class Stage;

// A node of the display tree: position, scale, rotation about a pivot, alpha, visibility and touchability,
// a name, and a back-pointer to its parent. Sizes come from bounds; coordinates convert between any two nodes.
// Its numeric properties can be tweened by name.
// Values that are not finite (a broken tween or layout) are ignored, so that one bad number cannot blank a subtree.
class DisplayObject : public EventDispatcher, public TweenTarget {
public:
    // An object at the origin, unscaled, visible.
    DisplayObject() = default;
    ~DisplayObject() override = default;

    // Position and scale in the parent's space (values that are not finite are ignored).
    double x() const { return x_; }
    void setX(double v) { if (std::isfinite(v) && v != x_) { x_ = v; changed(); } }
    double y() const { return y_; }
    void setY(double v) { if (std::isfinite(v) && v != y_) { y_ = v; changed(); } }
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { if (std::isfinite(v) && v != scaleX_) { scaleX_ = v; changed(); } }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { if (std::isfinite(v) && v != scaleY_) { scaleY_ = v; changed(); } }
    // Sets both scales.
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    // Rotation about the pivot in radians, clockwise on screen; kept within -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    // The point of the object's own space that sits at (x, y) in its parent and about which it scales and turns.
    double pivotX() const { return pivotX_; }
    void setPivotX(double v) { if (std::isfinite(v) && v != pivotX_) { pivotX_ = v; changed(); } }
    double pivotY() const { return pivotY_; }
    void setPivotY(double v) { if (std::isfinite(v) && v != pivotY_) { pivotY_ = v; changed(); } }
    // Opacity 0..1, multiplied down the tree.
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    // A hidden object is neither drawn nor hit.
    bool visible() const { return visible_; }
    void setVisible(bool v) { if (v != visible_) { visible_ = v; changed(); } }
    // An untouchable object (and, for a container, its whole subtree) is not hit by touches.
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode v) { if (v != blendMode_) { blendMode_ = v; changed(); } }

    // Sets x and y.
    void setPosition(double px, double py) { setX(px); setY(py); }
    // Sets the pivot.
    void alignPivot(double px, double py) { setPivotX(px); setPivotY(py); }

    // The parent container, or null.
    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* root();
    // The stage this object is on, or null.
    Stage* stage();
    // Removes the object from its parent, if any.
    void removeFromParent(bool dispose = false);

    // Width and height of the bounds in the parent's space; setting one scales the object to match.
    virtual double width() const;
    virtual void setWidth(double w);
    virtual double height() const;
    virtual void setHeight(double h);

    // The transform from this object's space to its parent's.
    Matrix transformationMatrix() const;
    // The transform from this object's space to `targetSpace` (global space, where the root's own transform
    // applies too, when null).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The object's bounds in `targetSpace` (global space when null).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The bounds in the object's own space.
    Rectangle bounds() const { return getBounds(this); }

    // Converts between the object's space and the stage's.
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object at a point of its own space, or null. For touches, hidden and untouchable objects are never hit.
    virtual DisplayObject* hitTest(const Point& localPoint, bool forTouch = false);

    // Draws the object with the painter (the renderer calls it on visible objects only).
    virtual void render(Painter& painter);

    // Removes the object's listeners and lets go of what it holds; the object stays usable but inert.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    std::optional<double> tweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

    // True when the object is an ancestor of `other` or `other` itself.
    bool isAncestorOf(const DisplayObject* other) const;

    // A count that grows whenever anything drawable changes anywhere; the frame loop draws when it moved.
    static std::uint64_t changeStamp() { return changeStamp_; }
    // Asks for the next frame to be drawn.
    static void markChanged() { ++changeStamp_; }

protected:
    EventDispatcher* bubbleParent() const override;
    // Tells the stage that something visible changed, so the next frame is drawn.
    void changed() { ++changeStamp_; }

private:
    friend class DisplayObjectContainer;

    double x_ = 0.0;
    double y_ = 0.0;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
    double rotation_ = 0.0;
    double pivotX_ = 0.0;
    double pivotY_ = 0.0;
    double alpha_ = 1.0;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    static inline std::uint64_t changeStamp_ = 0;
};

}  // namespace vesk::platform
