/*
 * Places the busy overlay on a stage of 640x360 and checks its layout, its blinking blocks and
 * which touches it takes. Showing it starts a ticker, and each notice from that ticker moves the
 * highlight to the next of four blocks. The index of the highlighted block outlives hiding, so the
 * tests must count the notices for starting and stopping as well.
 */
#include "app/view/Preloader.hpp"

#include <gtest/gtest.h>

#include "app/view/ViewTestSupport.hpp"

namespace vesk::app {
namespace {

class PreloaderTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        useAppContent();
        preloader = std::make_shared<Preloader>();
        // The size is set before the overlay joins the stage, and the cover and the centring are
        // checked against it.
        preloader->setSize(640, 360);
        stage->addChild(preloader);
    }
    void TearDown() override {
        preloader->dispose();
        ViewFixture::TearDown();
    }

    // Reads the alphas in block order, so that one comparison shows the whole state of the
    // blinking.
    std::vector<double> alphas() const {
        std::vector<double> out;
        for (const auto& icon : preloader->iconList()) out.push_back(icon->alpha());
        return out;
    }

    std::shared_ptr<Preloader> preloader;
};

TEST_F(PreloaderTest, CoversTheStageWithTheFourBlocksCentredOnWholePoints) {
    EXPECT_FALSE(preloader->isShown());
    EXPECT_EQ(preloader->alpha(), 0);
    ASSERT_TRUE(preloader->cover());
    EXPECT_EQ(preloader->cover()->width(), 640);
    EXPECT_EQ(preloader->cover()->height(), 360);
    EXPECT_DOUBLE_EQ(preloader->cover()->alpha(), 0.8);
    ASSERT_EQ(preloader->iconList().size(), 4u);
    // Blocks of 20 points with 3 between them: 89 x 20, centred at 320 - 44 and 180 - 10.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(preloader->iconList()[i]->x(), 23.0 * static_cast<double>(i));
    // Four blocks and three gaps make 4 * 20 + 3 * 3 = 89 points. Half of that is 44.5, rounded
    // down to 44, so the row starts on a whole point.
    EXPECT_EQ(preloader->iconContainer()->x(), 276);
    EXPECT_EQ(preloader->iconContainer()->y(), 170);
    EXPECT_FALSE(preloader->iconContainer()->touchable());
}

TEST_F(PreloaderTest, EachTickerNoticeMovesTheHighlightOnAndShowingTakesTheTouches) {
    preloader->show();
    EXPECT_TRUE(preloader->isShown());
    EXPECT_TRUE(preloader->touchable());
    EXPECT_EQ(preloader->alpha(), 1);
    // The start itself is the first notice: block 1 is highlighted.
    EXPECT_EQ(preloader->currentIconIndex(), 1u);
    EXPECT_EQ(alphas(), (std::vector<double>{1.0, 0.9, 1.0, 1.0}));
    frame(200);
    // Each notice dims the block highlighted before to 0.5 and sets the next one to 0.9.
    EXPECT_EQ(alphas(), (std::vector<double>{1.0, 0.5, 0.9, 1.0}));
    // Two more notices fall into these 400 milliseconds, so the index goes from 2 to 3 and wraps
    // round to 0.
    frame(400);
    EXPECT_EQ(preloader->currentIconIndex(), 0u);
    EXPECT_EQ(alphas(), (std::vector<double>{0.9, 0.5, 0.5, 0.5}));

    // Stopping is a notice too; hiding keeps the index.
    preloader->hide();
    EXPECT_FALSE(preloader->isShown());
    EXPECT_FALSE(preloader->touchable());
    // The stop notice moved the index from 0 to 1, and the next start will move it to 2.
    EXPECT_EQ(preloader->currentIconIndex(), 1u);
    frame(1000);
    EXPECT_EQ(preloader->currentIconIndex(), 1u) << "no blinking while hidden";
    preloader->show();
    EXPECT_EQ(preloader->currentIconIndex(), 2u);
}

TEST_F(PreloaderTest, TheCoverTakesTouchesAimedAtWhatLiesBelowOnlyWhileShown) {
    auto below = std::make_shared<platform::Quad>(640, 360);
    // Index 0 puts the quad beneath the overlay, so both cover the tested point and only the
    // overlay's state decides which one is hit.
    stage->addChildAt(below, 0);
    preloader->show();
    EXPECT_TRUE(preloader->isAncestorOf(stage->hitTest({100, 100}, true)));
    preloader->hideDirect();
    EXPECT_EQ(stage->hitTest({100, 100}, true), below.get());
}

}  // namespace
}  // namespace vesk::app
