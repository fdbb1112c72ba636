/*
 * Implements the geometry, tree walks and tween access shared by display nodes. Setters drop
 * unusable values and raise the change stamp only when a stored value really differs. Bounds,
 * sizes and point conversions all go through getTransformationMatrix, which is built from each
 * node's own matrix along the parent chain. Nothing is cached, so a moved ancestor is taken into
 * account at the next call.
 */
#include "platform/display/DisplayObject.hpp"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace vesk::platform {

void DisplayObject::setRotation(double radians) {
    if (!std::isfinite(radians)) return;
    constexpr double pi = std::numbers::pi;
    // fmod keeps the sign and leaves less than one full turn, so a single correction below is
    // enough: 3.5 pi becomes 1.5 pi, then -0.5 pi.
    radians = std::fmod(radians, 2.0 * pi);
    if (radians < -pi) radians += 2.0 * pi;
    if (radians > pi) radians -= 2.0 * pi;
    if (radians != rotation_) {
        rotation_ = radians;
        changed();
    }
}

void DisplayObject::setAlpha(double v) {
    // Only NaN is refused; an infinity is clamped to 0 or 1 like other values out of range.
    if (std::isnan(v)) return;
    v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
    if (v != alpha_) {
        alpha_ = v;
        changed();
    }
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return node;
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m = Matrix::scaling(scaleX_, scaleY_);
    // The left matrix applies first, so the object is scaled along its own axes and then turned.
    if (rotation_ != 0.0) m = m.concat(Matrix::rotation(rotation_));
    // The pivot of the object's space lands on (x, y) of the parent.
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace != nullptr && targetSpace == parent_) return transformationMatrix();
    // Up to global space (through the root's own transform), then down into the target's space.
    auto toGlobal = [](const DisplayObject* from) {
        Matrix m;
        // Walking from the node upwards appends each parent's transform after the child's, and the
        // root's own comes last.
        for (const DisplayObject* node = from; node != nullptr; node = node->parent_) {
            m = m.concat(node->transformationMatrix());
        }
        return m;
    };
    const Matrix mine = toGlobal(this);
    if (targetSpace == nullptr) return mine;
    return mine.concat(toGlobal(targetSpace).inverted());
}

// A plain object has no extent, so its bounds are just its origin; subclasses with content
// override this, and width() and height() follow.
Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    const Point p = getTransformationMatrix(targetSpace).transformPoint(0.0, 0.0);
    return {p.x, p.y, 0.0, 0.0};
}

double DisplayObject::width() const { return getBounds(parent_).width; }

double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w)) return;
    // Measured at scale 1 so that a zero scale can be left again.
    setScaleX(1.0);
    const double actual = width();
    // An unrotated object 50 wide at scale 1 and asked for 100 gets scale 2. One with no width
    // keeps scale 1, which avoids dividing by zero.
    if (actual != 0.0) setScaleX(w / actual);
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h)) return;
    setScaleY(1.0);
    const double actual = height();
    if (actual != 0.0) setScaleY(h / actual);
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

DisplayObject* DisplayObject::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible_ || !touchable_)) return nullptr;
    return getBounds(this).containsPoint(localPoint) ? this : nullptr;
}

void DisplayObject::render(Painter&) {}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
}

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
    // Starts at the object itself, so a node counts as its own ancestor; null gives false.
    for (const DisplayObject* node = other; node != nullptr; node = node->parent_) {
        if (node == this) return true;
    }
    return false;
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

std::optional<double> DisplayObject::tweenProperty(const std::string& name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "scaleX") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "rotation") return rotation_;
    if (name == "alpha") return alpha_;
    if (name == "width") return width();
    if (name == "height") return height();
    if (name == "pivotX") return pivotX_;
    if (name == "pivotY") return pivotY_;
    return std::nullopt;
}

// Goes through the setters, so tweened values are checked, clamped or wrapped as usual. True means
// the name is known, even if the setter ignored the value.
bool DisplayObject::setTweenProperty(const std::string& name, double value) {
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else if (name == "scaleX") setScaleX(value);
    else if (name == "scaleY") setScaleY(value);
    else if (name == "rotation") setRotation(value);
    else if (name == "alpha") setAlpha(value);
    else if (name == "width") setWidth(value);
    else if (name == "height") setHeight(value);
    else if (name == "pivotX") setPivotX(value);
    else if (name == "pivotY") setPivotY(value);
    else return false;
    return true;
}

}  // namespace vesk::platform
