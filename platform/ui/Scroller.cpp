/*
 * Moves a view port behind a clipped window by drag, throw, wheel or tween. These all go through
 * the two position setters, which record the value, invalidate and raise a scroll event. draw()
 * then measures the content, derives the ranges maxH_ and maxV_, and places the view port and the
 * bars. A touch passes through onTouch, with touchId_ and dragging_ as its state, and finishDrag
 * ends it with a snap back, a throw or a fade of the bars. The range in use is that of the last
 * full draw.
 */
#include "platform/ui/Scroller.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/display/Tween.hpp"
#include "platform/ui/LayoutItems.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::platform {

namespace {
// Keys shared by startTween, which animates these names, and tweenProperty and setTweenProperty,
// which map them to hPos_ and vPos_.
constexpr const char* kHPos = "horizontalScrollPosition";
constexpr const char* kVPos = "verticalScrollPosition";
constexpr double kSnapBackSeconds = 0.5;
constexpr double kThrowSeconds = 0.6;
constexpr double kThrowMs = 250.0;  // how far a throw carries: finger speed times this
constexpr double kBarFadeSeconds = 0.25;
}  // namespace

Scroller::Scroller() : PaddedControl(INVALIDATION_FLAG_SIZE) {
    addEventListener(PointerInput::eventType(), this, &Scroller::onTouch);
    addEventListener(MOUSE_WHEEL, this, &Scroller::onWheel);
}

void Scroller::setViewPort(std::shared_ptr<Control> viewPort) {
    if (viewPort_ == viewPort) return;
    if (viewPort_) removeChild(viewPort_.get());
    viewPort_ = std::move(viewPort);
    // Just above the background, below the scroll bars.
    const bool hasBackground = backgroundSkin_ && backgroundSkin_->parent() == this;
    const int index = hasBackground ? getChildIndex(backgroundSkin_.get()) + 1 : 0;
    // The qualified call makes the view port a child of the scroller itself, even where a subclass
    // redirects addChildAt to its content.
    if (viewPort_) DisplayObjectContainer::addChildAt(viewPort_, index);
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (skin == backgroundSkin_) return;
    if (backgroundSkin_ && backgroundSkin_->parent() == this) removeChild(backgroundSkin_.get());
    backgroundSkin_ = std::move(skin);
    // A child of the scroller, not of the content, so that it does not scroll.
    if (backgroundSkin_) DisplayObjectContainer::addChildAt(backgroundSkin_, 0);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Scroller::setHorizontalScrollPosition(double v) {
    // NaN differs from everything, itself included, so it needs its own test. The value is not
    // clamped here because an elastic drag has to go past the range; draw() clamps once drag and
    // tween are over.
    if (v == hPos_ || std::isnan(v)) return;
    hPos_ = v;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(UIEventType::SCROLL);
}

void Scroller::setVerticalScrollPosition(double v) {
    if (v == vPos_ || std::isnan(v)) return;
    vPos_ = v;
    invalidate(INVALIDATION_FLAG_SCROLL);
    dispatchEventWith(UIEventType::SCROLL);
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy v) {
    if (v == hPolicy_) return;
    hPolicy_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy v) {
    if (v == vPolicy_) return;
    vPolicy_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Scroller::setScrollBarDisplayMode(ScrollBarDisplayMode v) {
    if (v == barMode_) return;
    barMode_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setHorizontalScrollBarFactory(ScrollBarFactory f) {
    hBarFactory_ = std::move(f);
    // Dropping the old bar makes the next draw() build one with the new factory. The flag matters:
    // bars are built only when something other than the scroll position is invalid.
    if (hBar_) {
        removeChild(hBar_.get(), true);
        hBar_.reset();
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setVerticalScrollBarFactory(ScrollBarFactory f) {
    vBarFactory_ = std::move(f);
    if (vBar_) {
        removeChild(vBar_.get(), true);
        vBar_.reset();
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Scroller::setClipContent(bool v) {
    if (v == clip_) return;
    clip_ = v;
    invalidate(INVALIDATION_FLAG_SIZE);
}

// Lays the content out for a window and gives its size. A "fixed" direction, one that does not
// scroll, takes the window's size exactly; the other grows freely. An infinite visible size means
// no limit is known.
Point Scroller::measureViewPort(double visibleW, double visibleH, bool widthFixed, bool heightFixed) {
    if (!viewPort_) return {};
    // Content that scrolls in a direction is at least as large as a window of set size.
    if (widthFixed && std::isfinite(visibleW)) {
        viewPort_->setWidth(std::max(0.0, visibleW));
    } else {
        viewPort_->resetWidth();
        // The reset drops a size fixed by an earlier pass. With a set width that leaves 300
        // visible, content 200 wide is stretched to 300; without a set width the minimum is 0, so
        // the scroller can shrink to its content.
        viewPort_->setMinWidth(explicitWidth() && std::isfinite(visibleW) ? std::max(0.0, visibleW) : 0.0);
    }
    if (heightFixed && std::isfinite(visibleH)) {
        viewPort_->setHeight(std::max(0.0, visibleH));
    } else {
        viewPort_->resetHeight();
        viewPort_->setMinHeight(explicitHeight() && std::isfinite(visibleH) ? std::max(0.0, visibleH) : 0.0);
    }
    // The sizes below are current only after the content has been validated.
    viewPort_->validate();
    return {viewPort_->actualWidth(), viewPort_->actualHeight()};
}

void Scroller::applyScrollPosition() {
    if (!viewPort_) return;
    // With paddingLeft_ 10 and hPos_ 30 the content lies at x = -20. The clip starts at 30 in the
    // content's space, which lands at 10 in the scroller, the window's left edge.
    viewPort_->setPosition(paddingLeft_ - hPos_, insetTop() - vPos_);
    // The clip lies on the content, in its own space, so that parts beside the window are not cut.
    if (clip_) {
        viewPort_->setClipRect(Rectangle{hPos_, vPos_, visibleW_, visibleH_});
    } else {
        viewPort_->setClipRect(std::nullopt);
    }
}

void Scroller::draw() {
    // A mere change of position skips measuring and bar creation, which keeps each scroll step
    // cheap.
    const bool onlyScrolled = !isInvalid(INVALIDATION_FLAG_ALL & ~INVALIDATION_FLAG_SCROLL);
    if (!onlyScrolled) {
        if (barMode_ != ScrollBarDisplayMode::NONE) {
            if (!vBar_ && vPolicy_ != ScrollPolicy::OFF) {
                vBar_ = vBarFactory_ ? vBarFactory_() : std::make_shared<SimpleScrollBar>();
                // A factory may give null; there is then no bar, and the factory is asked again at
                // the next full draw.
                if (vBar_) {
                    // Bars only show the position; touches are left to what lies beneath them.
                    vBar_->setTouchable(false);
                    DisplayObjectContainer::addChild(vBar_);
                }
            }
            if (!hBar_ && hPolicy_ != ScrollPolicy::OFF) {
                hBar_ = hBarFactory_ ? hBarFactory_() : [] {
                    auto bar = std::make_shared<SimpleScrollBar>();
                    bar->setDirection(Direction::HORIZONTAL);
                    return bar;
                }();
                if (hBar_) {
                    hBar_->setTouchable(false);
                    DisplayObjectContainer::addChild(hBar_);
                }
            }
        }
        const double padW = paddingLeft_ + paddingRight_;
        const double padH = insetTop() + insetBottom();
        // Space inside the padding: a set size of 320 with padding 20 gives 300. Without a set
        // size the maximum is used, and infinity when there is none.
        auto room = [](std::optional<double> set, double max, double pad) {
            if (set) return *set - pad;
            return std::isfinite(max) ? max - pad : std::numeric_limits<double>::infinity();
        };
        double visW = room(explicitWidth(), maxWidth(), padW);
        double visH = room(explicitHeight(), maxHeight(), padH);
        content_ = measureViewPort(visW, visH, hPolicy_ == ScrollPolicy::OFF, vPolicy_ == ScrollPolicy::OFF);
        saveMeasurements(content_.x + padW, content_.y + padH);
        // The window comes from the size the scroller ended up with, which may differ from the one
        // proposed to saveMeasurements.
        visibleW_ = std::max(0.0, actualWidth() - padW);
        visibleH_ = std::max(0.0, actualHeight() - padH);
        // The first pass may have assumed another window. If no width was known, visW was
        // infinite; once the scroller settles on 200, content that does not scroll sideways is
        // laid out again at 200, which can change its height.
        if ((hPolicy_ == ScrollPolicy::OFF && visibleW_ != visW) || (vPolicy_ == ScrollPolicy::OFF && visibleH_ != visH)) {
            content_ = measureViewPort(visibleW_, visibleH_, hPolicy_ == ScrollPolicy::OFF, vPolicy_ == ScrollPolicy::OFF);
        }
        // Content 500 wide in a window of 300 scrolls from 0 to 200; content that fits gives 0.
        maxH_ = hPolicy_ == ScrollPolicy::OFF ? 0.0 : std::max(0.0, content_.x - visibleW_);
        maxV_ = vPolicy_ == ScrollPolicy::OFF ? 0.0 : std::max(0.0, content_.y - visibleH_);
        // The background covers the whole scroller, padding included.
        if (backgroundSkin_) {
            backgroundSkin_->setPosition(0.0, 0.0);
            LayoutItems::setWidthOf(backgroundSkin_.get(), actualWidth());
            LayoutItems::setHeightOf(backgroundSkin_.get(), actualHeight());
        }
    }
    // A drag may hold the position outside the range, and a tween may be bringing it back, so
    // clamping waits for both. It writes the fields directly, so no scroll event or new
    // invalidation arises while drawing.
    if (!dragging_ && !scrollTween_) {
        // Content that shrank leaves the position inside the new range.
        hPos_ = std::clamp(hPos_, 0.0, maxH_);
        vPos_ = std::clamp(vPos_, 0.0, maxV_);
    }
    applyScrollPosition();
    refreshBars();
}

void Scroller::refreshBars() {
    auto place = [this](SimpleScrollBar* bar, bool vertical) {
        if (bar == nullptr) return;
        if (vertical) {
            bar->setRange(0.0, maxV_, visibleH_);
            bar->setValue(vPos_);
            bar->setHeight(visibleH_);
            // Validated before its thickness is read, which the position on the next line needs.
            bar->validate();
            bar->setPosition(actualWidth() - bar->actualWidth(), insetTop());
        } else {
            bar->setRange(0.0, maxH_, visibleW_);
            bar->setValue(hPos_);
            bar->setWidth(visibleW_);
            bar->validate();
            // With height 400, insetBottom() 30, paddingBottom_ 10 and a bar 6 high, y is 374:
            // inside the padding just below the window, which ends at 370.
            bar->setPosition(paddingLeft_, actualHeight() - insetBottom() + paddingBottom_ - bar->actualHeight());
        }
        const bool needed = vertical ? maxV_ > 0.0 : maxH_ > 0.0;
        bar->setVisible(needed);
        if (barMode_ == ScrollBarDisplayMode::FIXED) bar->setAlpha(1.0);
        // Idle floating bars are hidden, but a running fade keeps control of alpha; setting 0 here
        // would cut it short.
        if (barMode_ == ScrollBarDisplayMode::FLOAT && !isScrolling() && barTweens_.empty()) bar->setAlpha(0.0);
    };
    place(vBar_.get(), true);
    place(hBar_.get(), false);
}

void Scroller::showBars() {
    if (barMode_ != ScrollBarDisplayMode::FLOAT) return;
    // A fade still running would go on dimming the bars that are shown again below.
    for (auto& tween : barTweens_) Juggler::main().remove(tween.get());
    barTweens_.clear();
    if (vBar_) vBar_->setAlpha(1.0);
    if (hBar_) hBar_->setAlpha(1.0);
}

// Starts a delayed fade for each bar. While barTweens_ holds entries, refreshBars leaves alpha
// alone, and showBars can call the fades off.
void Scroller::hideBarsLater() {
    if (barMode_ != ScrollBarDisplayMode::FLOAT) return;
    for (auto* bar : {vBar_.get(), hBar_.get()}) {
        if (bar == nullptr) continue;
        auto target = std::dynamic_pointer_cast<DisplayObject>(bar->sharedSelf());
        if (!target) continue;
        auto tween = std::make_shared<Tween>(target, kBarFadeSeconds, Transitions::EASE_OUT);
        tween->fadeTo(0.0);
        tween->setDelay(0.2);
        tween->setOnComplete([this] { barTweens_.clear(); });
        barTweens_.push_back(tween);
        Juggler::main().add(tween);
    }
}

// Outside the range only a share of the distance counts. With max 200 and elasticity_ 0.5, 260
// becomes 230 and -40 becomes -20; with elastic_ off they become 200 and 0.
double Scroller::elasticClamp(double pos, double max) const {
    if (pos < 0.0) return elastic_ ? pos * elasticity_ : 0.0;
    if (pos > max) return elastic_ ? max + (pos - max) * elasticity_ : max;
    return pos;
}

void Scroller::onTouch(Event& event) {
    auto sample = PointerInput::read(event, this, touchId_);
    if (!sample || !isEnabled()) return;
    // Policy ON lets a finger pull even content that fits; otherwise there must be a range to
    // scroll.
    const bool canH = hPolicy_ != ScrollPolicy::OFF && (maxH_ > 0.0 || hPolicy_ == ScrollPolicy::ON);
    const bool canV = vPolicy_ != ScrollPolicy::OFF && (maxV_ > 0.0 || vPolicy_ == ScrollPolicy::ON);
    const double now = Clock::main().now();
    switch (sample->phase) {
        case PointerSample::Phase::BEGAN:
            // One finger is followed at a time: a second one is ignored until touchId_ is back at
            // -1.
            if (touchId_ >= 0 || (!canH && !canV)) return;
            touchId_ = sample->id;
            // A finger put down catches content that is still gliding.
            stopScrolling();
            dragging_ = false;
            touchStart_ = sample->global;
            lastPoint_ = sample->global;
            lastTime_ = now;
            velocity_ = {};
            break;
        case PointerSample::Phase::MOVED: {
            if (sample->id != touchId_) return;
            Point delta = sample->global - touchStart_;
            if (!dragging_) {
                // Only directions that can scroll count, so a sideways swipe over a vertical list
                // does not start a drag. Below the minimum distance the touch may still be a tap.
                const double along = std::max(canH ? std::abs(delta.x) : 0.0, canV ? std::abs(delta.y) : 0.0);
                if (along < MINIMUM_DRAG_DISTANCE) return;
                dragging_ = true;
                PointerInput::claim(touchId_, this);
                // The drag is measured from here, not from where the finger went down, so the
                // content does not jump by the distance it took to start. Zeroing delta makes this
                // first sample move nothing.
                touchStart_ = sample->global;
                posStart_ = {hPos_, vPos_};
                delta = {};
                showBars();
                dispatchEventWith(UIEventType::BEGIN_INTERACTION);
            }
            if (canH) setHorizontalScrollPosition(elasticClamp(posStart_.x - delta.x, maxH_));
            // From a start of 50, a finger 30 points further up (delta.y = -30) gives 80. Working
            // from posStart_ rather than the last position keeps the elastic share from being
            // applied again with each sample.
            if (canV) setVerticalScrollPosition(elasticClamp(posStart_.y - delta.y, maxV_));
            const double dt = now - lastTime_;
            // Two samples with the same time would divide by zero; the earlier velocity is kept
            // then.
            if (dt > 0.0) velocity_ = (sample->global - lastPoint_) * (1.0 / dt);
            lastPoint_ = sample->global;
            lastTime_ = now;
            break;
        }
        case PointerSample::Phase::ENDED:
        // A cancelled touch ends like a lifted one, so a drag in progress still settles inside the
        // range.
        case PointerSample::Phase::CANCELLED:
            if (sample->id != touchId_) return;
            touchId_ = -1;
            // The claim is released only if this scroller holds it; another object may have
            // claimed the touch.
            if (PointerInput::claimant(sample->id) == this) PointerInput::release(sample->id);
            if (dragging_) finishDrag();
            break;
        default:
            break;
    }
}

void Scroller::finishDrag() {
    dragging_ = false;
    // A listener of the end event may drop the last reference or dispose the scroller. This
    // pointer keeps the object valid until the method returns, and the check below stops work on a
    // disposed one.
    auto keepAlive = sharedSelf();
    dispatchEventWith(UIEventType::END_INTERACTION);
    if (disposed()) return;
    // Past an edge, snapping back takes the place of a throw: vPos_ 230 with maxV_ 200 glides to
    // 200, whatever the velocity.
    const bool outside = hPos_ < 0.0 || hPos_ > maxH_ || vPos_ < 0.0 || vPos_ > maxV_;
    if (outside) {
        startTween(std::clamp(hPos_, 0.0, maxH_), std::clamp(vPos_, 0.0, maxV_), kSnapBackSeconds, Transitions::EASE_OUT);
        return;
    }
    // A finger still moving when it lets go throws the content on.
    const double h = std::clamp(hPos_ - velocity_.x * kThrowMs, 0.0, maxH_);
    // The sign turns because content moves against the position: at vPos_ 100, a velocity of -0.4
    // (finger going up) aims at 100 + 0.4 * 250 = 200, or at maxV_ if that is less.
    const double v = std::clamp(vPos_ - velocity_.y * kThrowMs, 0.0, maxV_);
    // A throw of less than one point in both directions is dropped, and the bars fade straight
    // away.
    if (std::abs(h - hPos_) >= 1.0 || std::abs(v - vPos_) >= 1.0) {
        startTween(h, v, kThrowSeconds, Transitions::EASE_OUT);
        return;
    }
    hideBarsLater();
}

void Scroller::scrollToPosition(double h, double v, double seconds) {
    // Clamped to the range of the last full draw, so content added since then does not count yet.
    h = std::clamp(h, 0.0, maxH_);
    v = std::clamp(v, 0.0, maxV_);
    // A tween left running would overwrite the new position at its next step.
    stopScrolling();
    if (seconds <= 0.0) {
        setHorizontalScrollPosition(h);
        setVerticalScrollPosition(v);
        return;
    }
    startTween(h, v, seconds, Transitions::EASE_OUT);
}

void Scroller::startTween(double h, double v, double seconds, const char* ease) {
    auto target = std::dynamic_pointer_cast<DisplayObject>(sharedSelf());
    // Without a shared owner there is no target for a tween, so the position jumps to its end.
    if (!target) {
        setHorizontalScrollPosition(h);
        setVerticalScrollPosition(v);
        return;
    }
    if (scrollTween_) Juggler::main().remove(scrollTween_.get());
    showBars();
    scrollTween_ = std::make_shared<Tween>(target, seconds, ease);
    scrollTween_->animate(kHPos, h).animate(kVPos, v);
    scrollTween_->setOnComplete([this] {
        scrollTween_.reset();
        // Once scrollTween_ is empty, draw() clamps again; this request makes it do so in case the
        // range shrank during the tween.
        invalidate(INVALIDATION_FLAG_SCROLL);
        hideBarsLater();
    });
    Juggler::main().add(scrollTween_);
}

// Leaves the position wherever the tween had brought it.
void Scroller::stopScrolling() {
    if (!scrollTween_) return;
    Juggler::main().remove(scrollTween_.get());
    scrollTween_.reset();
}

// Vertical scrolling goes first; the wheel moves sideways only when there is nothing to scroll
// vertically. The result is clamped without elasticity, as no release follows that would snap it
// back.
void Scroller::scrollByWheel(double points) {
    if (vPolicy_ != ScrollPolicy::OFF && maxV_ > 0.0) {
        stopScrolling();
        setVerticalScrollPosition(std::clamp(vPos_ + points, 0.0, maxV_));
    } else if (hPolicy_ != ScrollPolicy::OFF && maxH_ > 0.0) {
        stopScrolling();
        setHorizontalScrollPosition(std::clamp(hPos_ + points, 0.0, maxH_));
    }
}

void Scroller::onWheel(Event& event) {
    const double points = event.dataAs<double>(0.0);
    const bool canScroll = (vPolicy_ != ScrollPolicy::OFF && maxV_ > 0.0) || (hPolicy_ != ScrollPolicy::OFF && maxH_ > 0.0);
    // Left to travel on when nothing can scroll here, so an outer scroller can use the event.
    if (!canScroll || points == 0.0) return;
    scrollByWheel(points);
    event.stopPropagation();  // an outer scroller does not scroll as well
}

DisplayObject* Scroller::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    const Rectangle window{0.0, 0.0, actualWidth(), actualHeight()};
    if (DisplayObject* hit = Control::hitTest(localPoint, forTouch)) {
        // The background is part of the scroller, as a picture inside a button is part of the button.
        const auto* background = dynamic_cast<const DisplayObjectContainer*>(backgroundSkin_.get());
        if (hit == backgroundSkin_.get() || (background && background->contains(hit))) return this;
        return hit;
    }
    // Empty places in the window count as the scroller itself, so a drag can begin between
    // children.
    return window.containsPoint(localPoint) ? this : nullptr;
}

std::optional<double> Scroller::tweenProperty(const std::string& name) const {
    if (name == kHPos) return hPos_;
    if (name == kVPos) return vPos_;
    return Control::tweenProperty(name);
}

bool Scroller::setTweenProperty(const std::string& name, double value) {
    if (name == kHPos) {
        // Going through the setter makes each tween step redraw and raise the scroll event, as a
        // drag does.
        setHorizontalScrollPosition(value);
        return true;
    }
    if (name == kVPos) {
        setVerticalScrollPosition(value);
        return true;
    }
    return Control::setTweenProperty(name, value);
}

void Scroller::dispose() {
    // The tweens' callbacks hold a plain this pointer, so they are taken off the juggler before
    // anything is torn down.
    stopScrolling();
    for (auto& tween : barTweens_) Juggler::main().remove(tween.get());
    barTweens_.clear();
    // Without this the touch would stay claimed by a disposed scroller.
    if (touchId_ >= 0 && PointerInput::claimant(touchId_) == this) PointerInput::release(touchId_);
    viewPort_.reset();
    backgroundSkin_.reset();
    hBar_.reset();
    vBar_.reset();
    Control::dispose();
}

}  // namespace vesk::platform
