/*
 * Defers a cell's content until it first reaches the stage, when data and width are already set,
 * and refits it on later height changes.
 */
#include "screens/info/AbstractCell.hpp"

#include <cmath>

namespace vesk::screens::info {

AbstractCell::AbstractCell() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractCell::onAddedToStage);
}

void AbstractCell::onAddedToStage(platform::Event& event) {
    if (event.target() != this || built_ || disposed()) return;
    built_ = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractCell::onAddedToStage);
    build();
}

void AbstractCell::setH(double value) {
    foundation::ExtendedSprite::setH(value);
    // Before the build there is no content to fit, so the height is only stored.
    if (built_ && !disposed()) fitContent();
    reportSize();
}

std::string AbstractCell::field(const std::string& name) const {
    return data ? data->getAs<std::string>(name) : std::string();
}

void AbstractCell::reportSize() {
    // An unset or infinite size is reported as 0.
    const double width = std::isfinite(w()) ? w() : 0.0;
    const double height = std::isfinite(h()) ? h() : 0.0;
    saveMeasurements(width, height);
}

void AbstractCell::dispose() {
    data.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::info
