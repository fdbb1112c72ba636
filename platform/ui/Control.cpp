/*
 * Runs the life cycle of a UI control: setters collect invalidation flags, and one later
 * validation answers them all with a single draw(). Reaching the stage, or an earlier validate(),
 * first initializes the control, applies its styles and marks everything invalid. A subclass
 * measures itself in draw() and reports the result through saveMeasurements(); bounds and touch
 * area are computed from that stored size, not from the size last requested.
 */
#include "platform/ui/Control.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.hpp"
#include "platform/ui/UIEventType.hpp"
#include "platform/ui/ValidationQueue.hpp"

namespace vesk::platform {

Control::Control() {
    addEventListener(Event::ADDED_TO_STAGE, this, &Control::onAddedToStage);
}

Control::~Control() = default;

void Control::invalidate(unsigned flags) {
    if (disposed()) return;
    if (validating_) {
        // A change made while drawing is applied by one more validation.
        delayedInvalid_ |= flags;
        return;
    }
    // Only the step from valid to invalid queues the control; later flags join the validation
    // already pending. Before initialization or off the stage the flags just collect, and
    // onAddedToStage() does the queueing.
    const bool wasValid = invalid_ == 0;
    invalid_ |= flags;
    if (wasValid && initialized_ && stage() != nullptr) {
        if (auto self = std::dynamic_pointer_cast<Control>(sharedSelf())) ValidationQueue::main().add(self);
    }
}

void Control::initializeNow() {
    if (initialized_ || initializing_ || disposed()) return;
    initializing_ = true;
    initialize();
    // Styles come after initialize(), so they can override what it set. Setters called by either
    // do not queue the control, since initialized_ is still false; the full set of flags below
    // covers their changes.
    if (auto provider = styleProvider()) provider->applyStyles(*this);
    initializing_ = false;
    initialized_ = true;
    invalid_ = INVALIDATION_FLAG_ALL;
    dispatchEventWith(UIEventType::INITIALIZE);
}

void Control::validate() {
    if (disposed() || validating_) return;
    if (!initialized_) {
        if (initializing_) return;
        initializeNow();
    }
    if (invalid_ == 0 && created_) return;
    auto keepAlive = sharedSelf();  // a listener of "resize" may drop the last owner
    validating_ = true;
    draw();
    validating_ = false;
    invalid_ = 0;
    if (disposed()) return;
    // validating_ and invalid_ have to be cleared before this point. Otherwise invalidate() would
    // put the flags back into delayedInvalid_, or take the control for one already queued.
    if (delayedInvalid_ != 0) {
        const unsigned again = delayedInvalid_;
        delayedInvalid_ = 0;
        invalidate(again);
    }
    if (!created_) {
        // Set before the dispatch, so a listener that causes another validation does not raise the
        // event twice.
        created_ = true;
        dispatchEventWith(UIEventType::CREATION_COMPLETE);
    }
}

int Control::depth() const {
    int d = 0;
    for (const DisplayObject* node = parent(); node != nullptr; node = node->parent()) ++d;
    return d;
}

void Control::onAddedToStage(Event& event) {
    if (event.target() != this) return;
    initializeNow();
    if (invalid_ != 0 || !created_) {
        if (auto self = std::dynamic_pointer_cast<Control>(sharedSelf())) ValidationQueue::main().add(self);
    }
}

void Control::addStyleName(const std::string& name) {
    if (name.empty() || hasStyleName(name)) return;
    styleNames_.push_back(name);
}

void Control::removeStyleName(const std::string& name) { std::erase(styleNames_, name); }

bool Control::hasStyleName(const std::string& name) const {
    return std::find(styleNames_.begin(), styleNames_.end(), name) != styleNames_.end();
}

void Control::setStyleName(const std::string& name) {
    styleNames_.clear();
    addStyleName(name);
}

// A provider set on this control wins over the one of its class. It is asked for in
// initializeNow(), which runs once, so setting another one later does not restyle the control by
// itself.
std::shared_ptr<IStyleProvider> Control::styleProvider() const {
    return styleProvider_ ? styleProvider_ : defaultStyleProvider();
}

void Control::setStyleProvider(std::shared_ptr<IStyleProvider> provider) { styleProvider_ = std::move(provider); }

void Control::setIsEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    invalidate(INVALIDATION_FLAG_STATE);
}

void Control::setWidth(double w) {
    // NaN never equals itself, so it would pass the comparison below and invalidate on every call.
    if (std::isnan(w)) return;
    if (explicitWidth_ && *explicitWidth_ == w) return;
    explicitWidth_ = w;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setHeight(double h) {
    if (std::isnan(h)) return;
    if (explicitHeight_ && *explicitHeight_ == h) return;
    explicitHeight_ = h;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::resetWidth() {
    if (!explicitWidth_) return;
    explicitWidth_.reset();
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::resetHeight() {
    if (!explicitHeight_) return;
    explicitHeight_.reset();
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setMinWidth(double v) {
    if (v == minWidth_) return;
    minWidth_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setMinHeight(double v) {
    if (v == minHeight_) return;
    minHeight_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setMaxWidth(double v) {
    if (v == maxWidth_) return;
    maxWidth_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setMaxHeight(double v) {
    if (v == maxHeight_) return;
    maxHeight_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

// An explicit size ignores both limits. Otherwise the minimum wins over a smaller maximum: with
// min 50 and max 40, a measured 45 is first cut to 40 and then raised to 50.
double Control::clampWidth(double w) const {
    if (explicitWidth_) return *explicitWidth_;
    return std::max(minWidth_, std::min(maxWidth_, w));
}

double Control::clampHeight(double h) const {
    if (explicitHeight_) return *explicitHeight_;
    return std::max(minHeight_, std::min(maxHeight_, h));
}

// The new size is stored before "resize" goes out, so listeners read current values. An unchanged
// size raises nothing and returns false.
bool Control::saveMeasurements(double w, double h) {
    w = clampWidth(w);
    h = clampHeight(h);
    if (w == actualWidth_ && h == actualHeight_) return false;
    actualWidth_ = w;
    actualHeight_ = h;
    markChanged();
    dispatchEventWith(Event::RESIZE);
    return true;
}

// Children that stick out of the measured size do not count.
Rectangle Control::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle own{0.0, 0.0, actualWidth_, actualHeight_};
    if (targetSpace == this) return own;
    return getTransformationMatrix(targetSpace).transformRect(own);
}

// The extra touch space is split evenly between both sides. A width of 30 with a minimum of 44
// gives x = -7 and width 44, so the area runs from -7 to 37.
Rectangle Control::touchArea() const {
    Rectangle area{0.0, 0.0, actualWidth_, actualHeight_};
    if (minTouchWidth_ > area.width) {
        area.x = (actualWidth_ - minTouchWidth_) / 2.0;
        area.width = minTouchWidth_;
    }
    if (minTouchHeight_ > area.height) {
        area.y = (actualHeight_ - minTouchHeight_) / 2.0;
        area.height = minTouchHeight_;
    }
    return area;
}

bool Control::hitsOwnArea(const Point& localPoint) const { return touchArea().containsPoint(localPoint); }

DisplayObject* Control::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return Sprite::hitTest(localPoint, forTouch);
}

// Reads the measured size, so a tween can start from a width that was never set.
std::optional<double> Control::tweenProperty(const std::string& name) const {
    if (name == "width") return actualWidth_;
    if (name == "height") return actualHeight_;
    return Sprite::tweenProperty(name);
}

// Writes the explicit size, which stays in force after the tween until resetWidth() or
// resetHeight() is called.
bool Control::setTweenProperty(const std::string& name, double value) {
    if (name == "width") {
        setWidth(value);
        return true;
    }
    if (name == "height") {
        setHeight(value);
        return true;
    }
    return Sprite::setTweenProperty(name, value);
}

void Control::dispose() {
    styleProvider_.reset();
    Sprite::dispose();
}

}  // namespace vesk::platform
