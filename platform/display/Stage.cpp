/*
 * Keeps the stage's size, announces its changes and catches hits that no child takes.
 */
#include "platform/display/Stage.hpp"

namespace vesk::platform {

Stage::Stage(double width, double height, std::uint32_t color)
    : stageWidth_(width), stageHeight_(height), color_(color) {}

void Stage::setStageSize(double width, double height) {
    // An unchanged size raises no event; otherwise the new size is stored first, so listeners read
    // it.
    if (width == stageWidth_ && height == stageHeight_) return;
    stageWidth_ = width;
    stageHeight_ = height;
    changed();
    dispatchEventWith(Event::RESIZE, false);
}

DisplayObject* Stage::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Children reaching beyond the stage cannot be hit there.
    if (!Rectangle{0.0, 0.0, stageWidth_, stageHeight_}.containsPoint(localPoint)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint, forTouch)) return hit;
    return this;
}

}  // namespace vesk::platform
