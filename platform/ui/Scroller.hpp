#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PaddedControl.hpp"
#include "platform/ui/PointerInput.hpp"
#include "platform/ui/SimpleScrollBar.hpp"

namespace vesk::platform {

class Tween;

// Shows a view port through a clipped window and scrolls it: dragging with a finger (the content follows it
// and, with elastic edges, stretches past the ends and springs back), a throw when the finger lets go, the
// mouse wheel ("mouseWheel" events), and scrollToPosition. Floating scroll bars show while it scrolls.
// A drag takes the touch from the controls inside, so a button under a dragging finger never triggers.
// An optional background skin lies behind the content at the scroller's full size and does not scroll.
class Scroller : public PaddedControl {
public:
    // When a direction scrolls: AUTO when the content is larger than the window, ON always, OFF never.
    enum class ScrollPolicy { AUTO, ON, OFF };
    // FLOAT: bars over the content, shown while scrolling; FIXED: always shown; NONE: no bars.
    enum class ScrollBarDisplayMode { FLOAT, FIXED, NONE };
    // Makes a scroll bar.
    using ScrollBarFactory = std::function<std::shared_ptr<SimpleScrollBar>()>;

    // The bubbling event of a mouse wheel turn; its data is the distance in points (double, positive: down).
    static inline const std::string MOUSE_WHEEL = "mouseWheel";
    // Distance a finger moves before a touch becomes a drag.
    static constexpr double MINIMUM_DRAG_DISTANCE = 6.0;

    // A scroller without content (subclasses give it a view port).
    Scroller();

    // --- Scrolling --------------------------------------------------------------------------------------
    double horizontalScrollPosition() const { return hPos_; }
    double verticalScrollPosition() const { return vPos_; }
    // Moves the content at once (no bounds check, so elastic positions are possible); raises "scroll".
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    // The ends of the scroll range (from 0).
    double maxHorizontalScrollPosition() const { return maxH_; }
    double maxVerticalScrollPosition() const { return maxV_; }
    // Animates to a position within the bounds (seconds: 0 moves at once).
    void scrollToPosition(double h, double v, double seconds = 0.0);
    // Stops a throw or a spring-back where it is.
    void stopScrolling();
    // True while a finger drags or a throw or spring-back moves the content.
    bool isScrolling() const { return scrollTween_ != nullptr || dragging_; }

    // When each direction scrolls.
    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy v);
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setVerticalScrollPolicy(ScrollPolicy v);
    // How the scroll bars show.
    ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode v);
    // Dragging past the ends stretches (and springs back).
    bool hasElasticEdges() const { return elastic_; }
    void setHasElasticEdges(bool v) { elastic_ = v; }
    // Share of a drag past the edge that the content follows.
    double elasticity() const { return elasticity_; }
    void setElasticity(double v) { elasticity_ = v; }
    // The scroll bars' factories (the theme's scroller styling sets them).
    void setHorizontalScrollBarFactory(ScrollBarFactory f);
    void setVerticalScrollBarFactory(ScrollBarFactory f);
    SimpleScrollBar* verticalScrollBar() const { return vBar_.get(); }
    SimpleScrollBar* horizontalScrollBar() const { return hBar_.get(); }

    // --- Layout -----------------------------------------------------------------------------------------
    // The window's size inside the padding, after the latest validation.
    double visibleWidth() const { return visibleW_; }
    double visibleHeight() const { return visibleH_; }
    // False: content is not clipped to the window.
    bool clipContent() const { return clip_; }
    void setClipContent(bool v);
    // The picture behind the content, at the scroller's full size; it stays put while the content scrolls.
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
    // Sets the background (null: none); the previous one is removed (not disposed: the caller may hold it).
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    // Gives the mouse wheel to the scroller (as a "mouseWheel" event does).
    void scrollByWheel(double points);

    // The content first; anywhere else in the window, the background included, hits the scroller, so a drag
    // works on empty parts.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    // The scroll positions tween by name.
    std::optional<double> tweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;
    void dispose() override;

protected:
    void draw() override;
    // The scrolled content; subclasses set it in initialize().
    void setViewPort(std::shared_ptr<Control> viewPort);
    Control* viewPort() const { return viewPort_.get(); }
    // Sizes the view port for a window and gives the content's size (the view port's own size by default).
    virtual Point measureViewPort(double visibleW, double visibleH, bool widthFixed, bool heightFixed);
    // Shows the content at the current scroll position (moves the view port by default).
    virtual void applyScrollPosition();
    // The content size without a window (for measuring the scroller itself).
    Point contentSize() const { return content_; }
    // Room above and below the window kept for parts of a subclass (an alert's header and buttons).
    void setChrome(double top, double bottom) {
        chromeTop_ = top;
        chromeBottom_ = bottom;
    }
    // The room kept above and below the window: padding plus chrome.
    double insetTop() const { return paddingTop_ + chromeTop_; }
    double insetBottom() const { return paddingBottom_ + chromeBottom_; }

private:
    // Dragging and throwing.
    void onTouch(Event& event);
    // The mouse wheel.
    void onWheel(Event& event);
    // Animates the scroll position.
    void startTween(double h, double v, double seconds, const char* ease);
    // At the end of a drag: spring back, throw, or hide the bars.
    void finishDrag();
    // Sizes and places the bars for the range and position.
    void refreshBars();
    // Floating bars show at once and fade a little after scrolling stops.
    void showBars();
    void hideBarsLater();
    // A dragged position past an end, reduced by the elasticity.
    double elasticClamp(double pos, double max) const;

    std::shared_ptr<Control> viewPort_;
    std::shared_ptr<DisplayObject> backgroundSkin_;
    std::shared_ptr<SimpleScrollBar> hBar_, vBar_;
    ScrollBarFactory hBarFactory_, vBarFactory_;
    ScrollPolicy hPolicy_ = ScrollPolicy::AUTO;
    ScrollPolicy vPolicy_ = ScrollPolicy::AUTO;
    ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::FLOAT;
    bool elastic_ = true;
    double elasticity_ = 0.33;
    bool clip_ = true;
    double chromeTop_ = 0.0, chromeBottom_ = 0.0;
    double hPos_ = 0.0, vPos_ = 0.0;
    double maxH_ = 0.0, maxV_ = 0.0;
    double visibleW_ = 0.0, visibleH_ = 0.0;
    Point content_;
    std::shared_ptr<Tween> scrollTween_;
    std::vector<std::shared_ptr<Tween>> barTweens_;

    // Drag state.
    int touchId_ = -1;
    bool dragging_ = false;
    Point touchStart_;
    Point posStart_;
    Point lastPoint_;
    double lastTime_ = 0.0;
    Point velocity_;
};

}  // namespace vesk::platform
