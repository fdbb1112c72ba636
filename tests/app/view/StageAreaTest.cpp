/*
 * Checks, case by case, which size a view is told to fill: the app's metrics, the stage it is on,
 * or nothing at all.
 */
#include "app/view/StageArea.hpp"

#include <gtest/gtest.h>

#include "app/view/ViewTestSupport.hpp"

namespace vesk::app {
namespace {

class StageAreaTest : public viewtest::ViewFixture {};

// The app's metrics win; before they are set (or while they are empty) the view's own stage stands in.
TEST_F(StageAreaTest, TheMetricsGiveTheAreaElseTheStageTheViewIsOn) {
    // Metrics with a height but no width are dropped as a whole: 0 x 480 gives 640 x 360, not 640
    // x 480.
    const struct {
        const char* name;
        std::optional<platform::Rectangle> metrics;
        bool onStage;
        double width, height;
    } cases[] = {
        {"metrics set", platform::Rectangle(0, 0, 800, 480), true, 800, 480},
        {"metrics set, off the stage", platform::Rectangle(0, 0, 800, 480), false, 800, 480},
        {"metrics unset", std::nullopt, true, 640, 360},
        {"metrics without a width", platform::Rectangle(0, 0, 0, 480), true, 640, 360},
        {"metrics unset, off the stage", std::nullopt, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Set for every case, since the fixture has already filled in 640 x 360 and the unset
        // cases need that cleared.
        AppConstants::stageSize = c.metrics;
        auto view = std::make_shared<platform::Sprite>();
        if (c.onStage) stage->addChild(view);
        const platform::Rectangle area = StageArea::of(*view);
        EXPECT_EQ(area.x, 0) << c.name;
        EXPECT_EQ(area.y, 0) << c.name;
        EXPECT_EQ(area.width, c.width) << c.name;
        EXPECT_EQ(area.height, c.height) << c.name;
        // Leaves the shared stage empty for the next case.
        view->removeFromParent();
    }
}

}  // namespace
}  // namespace vesk::app
