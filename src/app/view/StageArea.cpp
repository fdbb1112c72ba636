/*
 * Picks the layout size from the app's metrics or, failing those, from the view's own stage.
 */
#include "app/view/StageArea.hpp"

#include "app/domain/AppConstants.hpp"
#include "platform/display/Stage.hpp"

namespace vesk::app {

platform::Rectangle StageArea::of(platform::DisplayObject& view) {
    double width = AppConstants::stageWidth();
    double height = AppConstants::stageHeight();
    // One unset dimension replaces both, so width and height share a source.
    if ((width <= 0 || height <= 0) && view.stage()) {
        width = view.stage()->stageWidth();
        height = view.stage()->stageHeight();
    }
    return platform::Rectangle(0, 0, width, height);
}

}  // namespace vesk::app
