#include "app/view/PopupLayout.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace vesk::app {
namespace {

// The theme's frame background: nine-slice grid at (8, 31).
const PopupLayout::Margins kThemeMargins = PopupLayout::margins(8, 31);

TEST(PopupLayout, MarginsComeFromTheBackgroundGrid) {
    EXPECT_EQ(kThemeMargins.contentMargin, 8);
    EXPECT_EQ(kThemeMargins.headerHeight, 23);
    EXPECT_EQ(kThemeMargins.contentX, 8);
    EXPECT_EQ(kThemeMargins.contentY, 31);
    // An 18-point close button is centred in the 23-point header with halves rounded down: 11 - 9.
    EXPECT_EQ(PopupLayout::closeMargin(23, 18), 2);
    EXPECT_EQ(PopupLayout::closeMargin(23, 19), 2);
}

TEST(PopupLayout, SizeBoundsFollowTheStageAndTheCompactFlags) {
    const struct {
        const char* name;
        double stageW, stageH;
        bool compactW, compactH;
        double maxW, maxH, minW, minH, contentW, contentH;
    } cases[] = {
        // A phone: the stage less 5 points a side on both axes.
        {"phone 480x320", 480, 320, true, true, 470, 310, 470, 310, 454, 271},
        // A tablet: 60 % of the width, 75 % of the height.
        {"tablet 640x360", 640, 360, false, false, 630, 350, 384, 270, 368, 231},
        {"tablet 682x400", 682, 400, false, false, 672, 390, 409.2, 300, 393.2, 261},
        // Each axis follows its own flag.
        {"compact across only", 640, 360, true, false, 630, 350, 630, 270, 614, 231},
    };
    for (const auto& c : cases) {
        const auto s = PopupLayout::sizeData(c.stageW, c.stageH, c.compactW, c.compactH, kThemeMargins);
        EXPECT_DOUBLE_EQ(s.popupMaxWidth, c.maxW) << c.name;
        EXPECT_DOUBLE_EQ(s.popupMaxHeight, c.maxH) << c.name;
        EXPECT_DOUBLE_EQ(s.popupMinWidth, c.minW) << c.name;
        EXPECT_DOUBLE_EQ(s.popupMinHeight, c.minH) << c.name;
        EXPECT_DOUBLE_EQ(s.contentWidth, c.contentW) << c.name;
        EXPECT_DOUBLE_EQ(s.contentHeight, c.contentH) << c.name;
    }
}

// A tablet frame with the first content size, a title of the given width and the theme's close button.
PopupLayout::FinalizeInput tabletFrame(double titleWidth) {
    PopupLayout::FinalizeInput in;
    in.stageWidth = 640;
    in.stageHeight = 360;
    in.contentWidth = 368;
    in.contentHeight = 231;
    in.popupMaxWidth = 630;
    in.margins = kThemeMargins;
    in.titleLabelWidth = titleWidth;
    in.closeButtonWidth = 18;
    in.closeMargin = 2;
    return in;
}

TEST(PopupLayout, FinalizingSizesAndCentresTheFrame) {
    const auto f = PopupLayout::finalize(tabletFrame(100));
    EXPECT_EQ(f.width, 384);
    EXPECT_EQ(f.height, 270);
    EXPECT_EQ(f.contentWidth, 368);
    EXPECT_EQ(f.titleWidth, 344);  // two close-button slots of 20 points off
    EXPECT_EQ(f.popupX, 128);
    EXPECT_EQ(f.popupY, 45);

    // Odd sizes centre with halves rounded down.
    auto odd = tabletFrame(100);
    odd.contentWidth = 369;
    odd.contentHeight = 232;
    const auto g = PopupLayout::finalize(odd);
    EXPECT_EQ(g.width, 385);
    EXPECT_EQ(g.popupX, 320 - 192);
    EXPECT_EQ(g.popupY, 180 - 135);
}

TEST(PopupLayout, AWideTitleWidensTheFrameUpToTheStageLessTen) {
    const struct {
        double title;
        double width;
    } cases[] = {{334, 384}, {335, 385}, {500, 550}, {700, 630}};
    for (const auto& c : cases) {
        const auto f = PopupLayout::finalize(tabletFrame(c.title));
        EXPECT_EQ(f.width, c.width) << c.title;
        EXPECT_EQ(f.contentWidth, c.width - 16) << c.title;
        EXPECT_EQ(f.popupX, 320 - std::floor(c.width / 2)) << c.title;
    }
    // A frame already wider than its maximum is never narrowed for the title.
    auto wide = tabletFrame(700);
    wide.contentWidth = 700;
    EXPECT_EQ(PopupLayout::finalize(wide).width, 716);
}

TEST(PopupLayout, AnAxisThatIsNotCentredKeepsTheDialogsPosition) {
    auto in = tabletFrame(100);
    in.centerOnY = false;
    in.popupY = 15;
    in.centerOnX = false;
    in.popupX = 7;
    const auto f = PopupLayout::finalize(in);
    EXPECT_EQ(f.popupX, 7);
    EXPECT_EQ(f.popupY, 15);
}

TEST(PopupLayout, PartsSitInTheHeader) {
    const auto p = PopupLayout::positionParts(384, 18, 18, 2, 17);
    EXPECT_EQ(p.closeX, 364);
    EXPECT_EQ(p.closeY, 2);
    EXPECT_EQ(p.titleX, 20);
    EXPECT_EQ(p.titleY, 2 + 9 - 8);
}

}  // namespace
}  // namespace vesk::app
