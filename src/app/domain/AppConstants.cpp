/*
 * Restores each variable to its initialiser in the header; both places must stay in step.
 */
#include "app/domain/AppConstants.hpp"

namespace vesk::app {

void AppConstants::reset() {
    stageSize.reset();
    viewPort.reset();
    scale = 1.0;
    isPhone = false;
    compactWidth = false;
    compactHeight = false;
    liteVersion = false;
}

}  // namespace vesk::app
