/*
 * Lays out groups of quads and labels and compares the resulting positions and sizes with numbers
 * worked out by hand. A table covers gap, padding and alignment in both directions. The other
 * tests cover sharing a fixed width on whole points, and a group that follows its children as they
 * resize or leave. Those sizes rest on the test text being 8 points a letter and 16 points a line.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LinearLayout.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

class LayoutGroupTest : public UiTest {};

// One row of the table: the alignment to set and the geometry it must give. The alignment along
// the layout's own direction has no effect on the numbers, since the group takes its size from its
// items.
struct LayoutCase {
    const char* what;
    bool vertical;
    HorizontalAlign h;
    VerticalAlign v;
    std::vector<Rectangle> expected;  // the three items' bounds in the group
    double groupW, groupH;            // the measured group size
};

}  // namespace

// Vertically the items start at 2, 2 + 10 + 5 = 17 and 17 + 30 + 5 = 52, and the group ends at 52
// + 20 + 4 = 76. Its width is 1 + 40 + 3 = 44. Centring the 20 wide item in the 40 wide column
// gives x = 1 + 10 = 11. Horizontally the bottom edge lies at 2 + 30 = 32, so the item 10 high
// starts at 22.
TEST_F(LayoutGroupTest, PlacesItemsWithGapPaddingAndAlignment) {
    // Items 40x10, 20x30 and 30x20; gap 5; padding 2 (top), 3 (right), 4 (bottom), 1 (left).
    const std::vector<LayoutCase> cases = {
        {"vertical, left", true, HorizontalAlign::LEFT, VerticalAlign::TOP,
         {{1, 2, 40, 10}, {1, 17, 20, 30}, {1, 52, 30, 20}}, 44, 76},
        {"vertical, centred", true, HorizontalAlign::CENTER, VerticalAlign::TOP,
         {{1, 2, 40, 10}, {11, 17, 20, 30}, {6, 52, 30, 20}}, 44, 76},
        {"vertical, stretched", true, HorizontalAlign::JUSTIFY, VerticalAlign::TOP,
         {{1, 2, 40, 10}, {1, 17, 40, 30}, {1, 52, 40, 20}}, 44, 76},
        {"horizontal, bottom", false, HorizontalAlign::LEFT, VerticalAlign::BOTTOM,
         {{1, 22, 40, 10}, {46, 2, 20, 30}, {71, 12, 30, 20}}, 104, 36},
        {"horizontal, stretched", false, HorizontalAlign::LEFT, VerticalAlign::JUSTIFY,
         {{1, 2, 40, 30}, {46, 2, 20, 30}, {71, 2, 30, 30}}, 104, 36},
    };
    for (const auto& c : cases) {
        auto group = std::make_shared<LayoutGroup>();
        std::shared_ptr<LinearLayout> layout;
        if (c.vertical) {
            layout = std::make_shared<VerticalLayout>();
        } else {
            layout = std::make_shared<HorizontalLayout>();
        }
        layout->setGap(5.0);
        layout->setPaddingTop(2.0);
        layout->setPaddingRight(3.0);
        layout->setPaddingBottom(4.0);
        layout->setPaddingLeft(1.0);
        layout->setHorizontalAlign(c.h);
        layout->setVerticalAlign(c.v);
        group->setLayout(layout);
        // Controls stretch; plain quads are scaled by the layout.
        std::vector<std::shared_ptr<DisplayObject>> items = {std::make_shared<Quad>(40.0, 10.0),
                                                             std::make_shared<Quad>(20.0, 30.0),
                                                             std::make_shared<Quad>(30.0, 20.0)};
        for (auto& item : items) group->addChild(item);
        group->validate();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Bounds are taken in the group's coordinates, so a quad that was stretched by scaling
            // shows its size on screen and not its own 40 by 10.
            EXPECT_EQ(items[i]->getBounds(group.get()), c.expected[i]) << c.what << ", item " << i;
        }
        EXPECT_EQ(group->actualWidth(), c.groupW) << c.what;
        EXPECT_EQ(group->actualHeight(), c.groupH) << c.what;
    }
}

// Two gaps of 1 leave 98 of the 100 points, or 32.67 for each label. Rounding each width by itself
// would give 3 * 33 + 2 = 101 and overshoot, so one label has to be narrower.
TEST_F(LayoutGroupTest, DistributedItemsEndExactlyAtTheFarPadding) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setDistributeSizes(true);
    layout->setGap(1.0);
    group->setLayout(layout);
    group->setSize(100.0, 20.0);
    std::vector<std::shared_ptr<Label>> labels;
    for (int i = 0; i < 3; ++i) {
        labels.push_back(std::make_shared<Label>());
        group->addChild(labels.back());
    }
    group->validate();
    // 98 points shared by three: 33, 32, 33 on whole points.
    EXPECT_EQ(labels[0]->actualWidth(), 33.0);
    // The first label's 33 points and the gap of 1.
    EXPECT_EQ(labels[1]->x(), 34.0);
    EXPECT_EQ(labels[2]->x() + labels[2]->actualWidth(), 100.0);
}

TEST_F(LayoutGroupTest, ChildThatResizesLaysTheGroupOutAgain) {
    auto group = std::make_shared<LayoutGroup>();
    group->setLayout(std::make_shared<VerticalLayout>());
    auto first = std::make_shared<Label>();
    auto second = std::make_shared<Label>();
    first->setText("one");
    second->setText("two");
    group->addChild(first);
    group->addChild(second);
    stage->addChild(group);
    frame();
    EXPECT_EQ(second->y(), 16.0);
    first->setWordWrap(true);
    first->setWidth(16.0);
    // At 8 points a letter the width of 16 holds two letters. Six lines of 16 points make 96,
    // which is where the second label must now start, and 96 + 16 = 112 is the group's height.
    first->setText("three lines");  // 11 letters at 2 a line: 6 lines
    frame();
    EXPECT_EQ(first->actualHeight(), 96.0);
    EXPECT_EQ(second->y(), 96.0);
    EXPECT_EQ(group->actualHeight(), 112.0);
    group->removeChild(first.get());
    frame();
    EXPECT_EQ(second->y(), 0.0) << "a removed child no longer takes room";
    // The test's own pointer keeps the label alive after its removal, so it can still change while
    // outside the group.
    first->setText("x");
    frame();
    EXPECT_EQ(group->actualHeight(), 16.0) << "nor does it lay the group out";
}
