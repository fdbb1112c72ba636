#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.hpp"
#include "platform/ui/PointerInput.hpp"
#include "platform/ui/SimpleScrollBar.hpp"

namespace vesk::platform {

class Tween;

// Shows a view port through a clipped window and scrolls it: dragging with a finger (the content follows it
// and, with elastic edges, stretches past the ends and springs back), a throw when the finger lets go, the
// mouse wheel ("mouseWheel" events), and scrollToPosition. Floating scroll bars show while it scrolls.
// A drag takes the touch from the controls inside, so a button under a dragging finger never triggers.
class Scroller : public Control {
public:
    // When a direction scrolls: AUTO when the content is larger than the window, ON always, OFF never.
    enum class ScrollPolicy { AUTO, ON, OFF };
    // FLOAT: bars over the content, shown while scrolling; FIXED: always shown; NONE: no bars.
    enum class ScrollBarDisplayMode { FLOAT, FIXED, NONE };
    using ScrollBarFactory = std::function<std::shared_ptr<SimpleScrollBar>()>;

    // The bubbling event of a mouse wheel turn; its data is the distance in points (double, positive: down).
    static inline const std::string MOUSE_WHEEL = "mouseWheel";
    // Distance a finger moves before a touch becomes a drag.
    static constexpr double MINIMUM_DRAG_DISTANCE = 6.0;

    Scroller();

    // --- Scrolling --------------------------------------------------------------------------------------
    double horizontalScrollPosition() const { return hPos_; }
    double verticalScrollPosition() const { return vPos_; }
    // Moves the content at once (no bounds check, so elastic positions are possible); raises "scroll".
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    double maxHorizontalScrollPosition() const { return maxH_; }
    double maxVerticalScrollPosition() const { return maxV_; }
    // Animates to a position within the bounds (seconds: 0 moves at once).
    void scrollToPosition(double h, double v, double seconds = 0.0);
    // Stops a throw or a spring-back where it is.
    void stopScrolling();
    bool isScrolling() const { return scrollTween_ != nullptr || dragging_; }

    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy v);
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setVerticalScrollPolicy(ScrollPolicy v);
    ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode v);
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
    double paddingTop() const { return paddingTop_; }
    void setPaddingTop(double v) { setPad(paddingTop_, v); }
    double paddingRight() const { return paddingRight_; }
    void setPaddingRight(double v) { setPad(paddingRight_, v); }
    double paddingBottom() const { return paddingBottom_; }
    void setPaddingBottom(double v) { setPad(paddingBottom_, v); }
    double paddingLeft() const { return paddingLeft_; }
    void setPaddingLeft(double v) { setPad(paddingLeft_, v); }
    void setPadding(double v);
    // The window's size inside the padding, after the latest validation.
    double visibleWidth() const { return visibleW_; }
    double visibleHeight() const { return visibleH_; }
    // False: content is not clipped to the window.
    bool clipContent() const { return clip_; }
    void setClipContent(bool v);

    // Gives the mouse wheel to the scroller (as a "mouseWheel" event does).
    void scrollByWheel(double points);

    // The content first; anywhere else in the window hits the scroller, so a drag works on empty parts.
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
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

private:
    void onTouch(Event& event);
    void onWheel(Event& event);
    void setPad(double& field, double v);
    void startTween(double h, double v, double seconds, const char* ease);
    void finishDrag();
    void refreshBars();
    void showBars();
    void hideBarsLater();
    double elasticClamp(double pos, double max) const;

    std::shared_ptr<Control> viewPort_;
    std::shared_ptr<SimpleScrollBar> hBar_, vBar_;
    ScrollBarFactory hBarFactory_, vBarFactory_;
    ScrollPolicy hPolicy_ = ScrollPolicy::AUTO;
    ScrollPolicy vPolicy_ = ScrollPolicy::AUTO;
    ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::FLOAT;
    bool elastic_ = true;
    double elasticity_ = 0.33;
    bool clip_ = true;
    double paddingTop_ = 0.0, paddingRight_ = 0.0, paddingBottom_ = 0.0, paddingLeft_ = 0.0;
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
