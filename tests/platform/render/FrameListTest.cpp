/*
 * Checks which pixel boxes FrameList reports as changed between two recordings of a stage, and how
 * it joins boxes. A test records a stage into one list, changes it, records it into a second list
 * and asks the second for its changes since the first. record() keeps to the order the list needs:
 * begin, the stage pushed, rendered and popped, then cull before any comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/FrameList.hpp"

using namespace vesk::platform;

namespace {

using Box = FrameList::PixelBox;

// Walks a 200 x 100 stage into a frame as the renderer does.
void record(Stage& stage, FrameList& frame) {
    // The identity matrix makes a point of the stage equal to a pixel, so the boxes below can be
    // read off positions and sizes.
    frame.begin(Matrix{}, 200, 100, stage.color());
    frame.pushObject(stage);
    stage.render(frame);
    frame.popObject();
    frame.cull();
}

// One box has to hold b by itself; two boxes that cover it together do not count.
bool inAny(const std::vector<Box>& boxes, const Box& b) {
    for (const auto& box : boxes) {
        if (box.holds(b)) return true;
    }
    return false;
}

bool meetsAny(const std::vector<Box>& boxes, const Box& b) {
    for (const auto& box : boxes) {
        if (box.meets(b)) return true;
    }
    return false;
}

// Four half-transparent quads in a row, a and b overlapping, c and d apart.
struct Row {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100, 0xffffff);
    std::shared_ptr<Quad> a = std::make_shared<Quad>(30, 30, 0xff0000);
    std::shared_ptr<Quad> b = std::make_shared<Quad>(30, 30, 0x00ff00);
    std::shared_ptr<Quad> c = std::make_shared<Quad>(30, 30, 0x0000ff);
    std::shared_ptr<Quad> d = std::make_shared<Quad>(30, 30, 0xffff00);
    Row() {
        // b covers 20..50 x 10..40 and so shares 20..30 x 10..30 with a, which is the box expected
        // when the two are swapped.
        b->setPosition(20, 10);
        c->setPosition(100, 0);
        d->setPosition(150, 50);
        for (const auto& q : {a, b, c, d}) {
            // Half transparent, so no quad of the row hides another one; only the cover added in
            // the last case does that.
            q->setAlpha(0.5);
            stage->addChild(q);
        }
    }
};

}  // namespace

TEST(FrameList, MarksWhatChangedAndLeavesWhatDidNot) {
    const Box boxA{0, 0, 30, 30}, boxB{20, 10, 50, 40}, boxC{100, 0, 130, 30}, boxD{150, 50, 180, 80};
    const struct {
        const char* what;
        std::function<void(Row&)> change;
        // A reported box may be larger than the one listed here, as long as it holds it.
        std::vector<Box> marked;
        // Must not be met by a reported box. A box of the row in neither list is not checked, such
        // as boxB when c moves.
        std::vector<Box> untouched;
    } cases[] = {
        {"nothing", [](Row&) {}, {}, {boxA, boxB, boxC, boxD}},
        {"a move", [](Row& r) { r.c->setX(60); }, {boxC, {60, 0, 90, 30}}, {boxA, boxD}},
        {"alpha", [](Row& r) { r.d->setAlpha(0.25); }, {boxD}, {boxA, boxB, boxC}},
        {"two overlapping pieces swapped", [](Row& r) { r.stage->swapChildren(r.a.get(), r.b.get()); },
         {{20, 10, 30, 30}}, {boxC, boxD}},
        {"a piece added between others", [](Row& r) {
             auto e = std::make_shared<Quad>(10, 10, 0x000000);
             e->setPosition(60, 60);
             // Index 2 is between b and c. Both c and d move one place back in the order, which
             // alone must not mark them as changed.
             r.stage->addChildAt(e, 2);
         },
         {{60, 60, 70, 70}}, {boxA, boxB, boxC, boxD}},
        {"a piece removed", [](Row& r) { r.stage->removeChild(r.b.get()); }, {boxB}, {boxC, boxD}},
        {"the first and the last changed", [](Row& r) {
             r.a->setColor(0x000000);
             r.d->setColor(0x000000);
         },
         {boxA, boxD}, {boxC}},
        {"hidden by an opaque piece", [](Row& r) {
             // The cover takes 90..150 x 0..60 and hides c, at 100..130 x 0..30, completely.
             auto cover = std::make_shared<Quad>(60, 60, 0x808080);
             cover->setPosition(90, 0);
             r.stage->addChild(cover);
         },
         {{90, 0, 150, 60}}, {boxA, boxB}},
    };
    // Each case starts from a new row and new lists, so no change carries over.
    for (const auto& test : cases) {
        Row row;
        FrameList before, after;
        record(*row.stage, before);
        test.change(row);
        record(*row.stage, after);
        std::vector<Box> boxes;
        ASSERT_TRUE(after.changesSince(before, boxes)) << test.what;
        for (const auto& m : test.marked) EXPECT_TRUE(inAny(boxes, m)) << test.what;
        for (const auto& u : test.untouched) EXPECT_FALSE(meetsAny(boxes, u)) << test.what;
        if (test.marked.empty()) {
            EXPECT_TRUE(boxes.empty()) << test.what;
        }
    }
}

TEST(FrameList, AnotherClearColourOrTargetCannotBeCompared) {
    Row row;
    FrameList before, after;
    record(*row.stage, before);
    row.stage->setColor(0x000000);
    record(*row.stage, after);
    std::vector<Box> boxes;
    // False means that no list of boxes can describe the difference, unlike true with an empty
    // list, which means nothing changed.
    EXPECT_FALSE(after.changesSince(before, boxes));

    FrameList wider;
    wider.begin(Matrix{}, 300, 100, row.stage->color());
    wider.cull();
    // Both frames are cleared to black here, so the refusal cannot come from the colour; the width
    // of 300 against 200 is left.
    EXPECT_FALSE(wider.changesSince(after, boxes));
}

TEST(FrameList, BoxesAreJoinedWhereThatCostsNothingOrWhenThereAreTooMany) {
    // Overlapping and touching boxes become one; boxes apart stay apart until there are too many.
    std::vector<Box> boxes{{0, 0, 10, 10}, {5, 5, 15, 15}, {10, 0, 20, 10}, {100, 50, 110, 60}, {180, 0, 190, 10}};
    // The first three boxes overlap or touch and become their common bounds, {0, 0, 20, 15}; with
    // the two that lie apart, the limit of 3 is just met.
    FrameList::simplify(boxes, 3);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(inAny(boxes, {0, 0, 20, 15}));
    EXPECT_TRUE(inAny(boxes, {100, 50, 110, 60}));
    EXPECT_TRUE(inAny(boxes, {180, 0, 190, 10}));

    // A limit of 2 forces boxes that lie apart together. Which two are joined is left open.
    FrameList::simplify(boxes, 2);
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& b : {Box{0, 0, 20, 15}, Box{100, 50, 110, 60}, Box{180, 0, 190, 10}}) {
        EXPECT_TRUE(inAny(boxes, b)) << "every box is still held";
    }
}
