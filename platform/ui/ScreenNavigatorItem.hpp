#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.hpp"

namespace vesk::platform {

// How a navigator makes the screen of one id: a new instance each time the id is shown.
class ScreenNavigatorItem {
public:
    // Makes a screen.
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    // An item without a factory (it makes no screen).
    ScreenNavigatorItem() = default;
    explicit ScreenNavigatorItem(Factory factory) : factory_(std::move(factory)) {}

    // The item for a screen class with a default constructor.
    template <class T>
    static ScreenNavigatorItem ofClass() {
        return ScreenNavigatorItem([] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); });
    }

    // A new screen, or null when the item has no factory.
    std::shared_ptr<DisplayObject> createScreen() const { return factory_ ? factory_() : nullptr; }

private:
    Factory factory_;
};

}  // namespace vesk::platform
