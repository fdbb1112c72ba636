#pragma once

namespace vesk::platform {

class DisplayObject;

// Size access that layouts share: a control's own size (validated first) or any object's bounds.
class LayoutItems {
public:
    // Validates a control so that its measured size is known; nothing for other objects.
    static void validate(DisplayObject* item);
    // The item's width and height in its parent's space.
    static double widthOf(const DisplayObject* item);
    static double heightOf(const DisplayObject* item);
    // Sets a size: a control's explicit size, any other object's scaled bounds.
    static void setWidthOf(DisplayObject* item, double w);
    static void setHeightOf(DisplayObject* item, double h);
};

}  // namespace vesk::platform
