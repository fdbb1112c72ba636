#pragma once

#include <memory>

#include "platform/ui/ListView.hpp"

namespace vesk::screens::game {

// The lists of the game screen's panels and score sheet: rows of one renderer class, top-aligned, as high as
// their content, made only for the visible part and reused while the list scrolls, no gap between rows, not
// selectable.
class PanelList {
public:
    PanelList() = delete;

    // A list of that size whose rows are Renderers.
    template <class Renderer>
    static std::shared_ptr<platform::ListView> make(double width, double height) {
        auto list = std::make_shared<platform::ListView>();
        configure(*list, width, height);
        list->setItemRendererFactory([] { return std::static_pointer_cast<platform::Control>(std::make_shared<Renderer>()); });
        return list;
    }

private:
    static void configure(platform::ListView& list, double width, double height);
};

}  // namespace vesk::screens::game
