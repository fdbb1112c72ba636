/*
 * Derives the scale, stage and viewport from a screen size and leaves AppConstants untouched until
 * apply is called. A screen below the standard size in either direction gets the whole standard
 * stage fitted into the full screen; a larger one gets a stage cut to its own size, with the scale
 * taken from its height.
 */
#include "app/domain/ScreenMetrics.hpp"

#include <algorithm>
#include <cmath>

#include "app/domain/AppConstants.hpp"

namespace vesk::app {

double ScreenMetrics::heightFactor(double height) {
    if (height <= AppConstants::STANDARD_HEIGHT) return 1.0;
    // Tries the largest factor first: a height of 1000 gives 250 at 4, about 286 at 3.5 and 333 at
    // 3, so 3 is returned.
    for (double factor = AppConstants::MAX_SCALE; factor > 1.0; factor -= 0.5) {
        if (height / factor >= AppConstants::STANDARD_HEIGHT) return factor;
    }
    return 1.0;
}

int ScreenMetrics::roundedUpScale(double scale) {
    return std::clamp(static_cast<int>(std::ceil(scale)), 1, static_cast<int>(AppConstants::MAX_SCALE));
}

std::string ScreenMetrics::scaleName(double scale) {
    // Counting in halves makes the test for ".5" an integer one: 1.5 becomes 3, which is odd, so
    // "1" gains ".5".
    const double halves = std::round(scale * 2.0);
    const int whole = static_cast<int>(halves) / 2;
    return static_cast<int>(halves) % 2 == 0 ? std::to_string(whole) : std::to_string(whole) + ".5";
}

ScreenMetrics ScreenMetrics::fromScreen(double width, double height, double fullWidth, double fullHeight,
                                        bool pixelPerfect) {
    ScreenMetrics m;
    if (width < AppConstants::STANDARD_WIDTH || height < AppConstants::STANDARD_HEIGHT) {
        // Show-all: the whole standard stage, aspect kept, centred in the full screen.
        m.smallScreen = true;
        m.scale = 1.0;
        m.stageSize = {0.0, 0.0, AppConstants::STANDARD_WIDTH, AppConstants::STANDARD_HEIGHT};
        double fit = std::min(fullWidth / AppConstants::STANDARD_WIDTH, fullHeight / AppConstants::STANDARD_HEIGHT);
        // Whole factors, or one over a whole number, always rounded towards the smaller picture so
        // that it still fits: 2.5 becomes 2 and 0.4 becomes 1/3. A fit of zero is left out because
        // of the division.
        if (pixelPerfect && fit > 0.0) fit = fit >= 1.0 ? std::floor(fit) : 1.0 / std::ceil(1.0 / fit);
        const double vw = AppConstants::STANDARD_WIDTH * fit;
        const double vh = AppConstants::STANDARD_HEIGHT * fit;
        m.viewPort = {(fullWidth - vw) / 2.0, (fullHeight - vh) / 2.0, vw, vh};
        return m;
    }
    m.scale = heightFactor(height);
    // Whole points can leave a strip of pixels unused: a width of 1000 at scale 3 gives 333 points
    // and a viewport 999 wide.
    m.stageSize = {0.0, 0.0, std::floor(width / m.scale), std::floor(height / m.scale)};
    m.viewPort = {0.0, 0.0, m.stageSize.width * m.scale, m.stageSize.height * m.scale};
    return m;
}

void ScreenMetrics::apply() const {
    AppConstants::scale = scale;
    AppConstants::stageSize = stageSize;
    AppConstants::viewPort = viewPort;
}

}  // namespace vesk::app
