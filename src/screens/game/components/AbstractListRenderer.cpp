/*
 * Marks a new record invalid and draws it at the next validation, then reports the row's size.
 */
#include "screens/game/components/AbstractListRenderer.hpp"

namespace vesk::screens::game {

void AbstractListRenderer::setData(const std::any& item) {
    data_ = item;
    invalidate(INVALIDATION_FLAG_DATA);
}

void AbstractListRenderer::draw() {
    const double width = explicitWidth().value_or(actualWidth());
    // Other passes skip the drawing and report the last height again.
    if (data_.has_value() && isInvalid(INVALIDATION_FLAG_DATA | INVALIDATION_FLAG_SIZE)) {
        shownHeight_ = drawRecord(data_, width);
    }
    saveMeasurements(width, shownHeight_);
}

}  // namespace vesk::screens::game
