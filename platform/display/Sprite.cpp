/*
 * Applies the optional clip rectangle to measuring, hit testing and drawing, leaving the rest to
 * the container.
 */
#include "platform/display/Sprite.hpp"

#include "platform/display/Painter.hpp"

namespace vesk::platform {

Rectangle Sprite::getBounds(const DisplayObject* targetSpace) const {
    Rectangle b = DisplayObjectContainer::getBounds(targetSpace);
    if (clipRect_) {
        // Both rectangles must be in the target space before they are intersected.
        const Rectangle clip = getTransformationMatrix(targetSpace).transformRect(*clipRect_);
        b = b.intersection(clip);
    }
    return b;
}

DisplayObject* Sprite::hitTest(const Point& localPoint, bool forTouch) {
    if (clipRect_ && !clipRect_->containsPoint(localPoint)) return nullptr;
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::render(Painter& painter) {
    if (clipRect_) {
        painter.pushClipRect(*clipRect_);
        DisplayObjectContainer::render(painter);
        // Popped only after the children are drawn, or the clip would stay on for whatever comes
        // next.
        painter.popClipRect();
    } else {
        DisplayObjectContainer::render(painter);
    }
}

}  // namespace vesk::platform
