/*
 * Gives layouts one way to read and set sizes in the parent's space, scaling a control's own size
 * and leaving other display objects to their own width and height. Apart from validate, the
 * methods need a non-null item.
 */
#include "platform/ui/LayoutItems.hpp"

#include "platform/ui/Control.hpp"

namespace vesk::platform {

void LayoutItems::validate(DisplayObject* item) {
    if (auto* control = dynamic_cast<Control*>(item)) control->validate();
}

double LayoutItems::widthOf(const DisplayObject* item) {
    if (auto* control = dynamic_cast<const Control*>(item)) return control->actualWidth() * control->scaleX();
    return item->width();
}

double LayoutItems::heightOf(const DisplayObject* item) {
    if (auto* control = dynamic_cast<const Control*>(item)) return control->actualHeight() * control->scaleY();
    return item->height();
}

void LayoutItems::setWidthOf(DisplayObject* item, double w) {
    if (auto* control = dynamic_cast<Control*>(item)) {
        // The explicit size is before scaling: at scale 2, a width of 100 is set as 50, and
        // widthOf gives 100 again if the control takes it. A scale of 0 divides by 1 instead.
        control->setWidth(w / (control->scaleX() == 0.0 ? 1.0 : control->scaleX()));
        control->validate();
    } else {
        item->setWidth(w);
    }
}

void LayoutItems::setHeightOf(DisplayObject* item, double h) {
    if (auto* control = dynamic_cast<Control*>(item)) {
        control->setHeight(h / (control->scaleY() == 0.0 ? 1.0 : control->scaleY()));
        control->validate();
    } else {
        item->setHeight(h);
    }
}

}  // namespace vesk::platform
