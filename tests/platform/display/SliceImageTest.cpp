/*
 * Checks how pictures are cut, recorded and handed to a painter, without a window or a graphics
 * device. Small Painter subclasses stand in for the real output: render walks an object or tree,
 * calls submit with vertices and indices, and the test reads back what was stored. Render textures
 * are checked through the operations waiting on their source instead. Sizes are in points unless a
 * name says pixels or native, and the texture's scale converts between the two.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Scale3Image.hpp"
#include "platform/display/Scale9Image.hpp"

using namespace vesk::platform;

namespace {

// Keeps the x and y positions of every corner drawn.
struct Recorder : Painter {
    // Each submit replaces what was stored before, so after a render these hold the last batch.
    // The counts below cover a whole image because it arrives as one batch.
    std::vector<PaintVertex> vertices;
    std::vector<std::uint16_t> indices;
    void submit(const Texture*, BlendMode, const std::vector<PaintVertex>& v, const std::vector<std::uint16_t>& i) override {
        vertices = v;
        indices = i;
    }
    void clipChanged(const std::optional<Rectangle>&) override {}
};

}  // namespace

TEST(Scale9Image, EdgesKeepTheCornersAndShrinkThemOnlyWhenTheyDoNotFit) {
    // The four expected values are the outer edges and the two cuts between them, along one axis.
    struct Case {
        double size, texture, first, last;
        std::array<double, 4> expected;
    };
    const Case cases[] = {
        {100, 30, 10, 10, {0, 10, 90, 100}},
        {20, 30, 10, 10, {0, 10, 10, 20}},   // exactly the corners, no middle
        {10, 30, 10, 10, {0, 5, 5, 10}},     // too small: corners shrink in proportion
        {10, 30, 15, 5, {0, 7.5, 7.5, 10}},
        {50, 30, 40, 40, {0, 30, 50, 50}},   // a grid beyond the texture is clamped to it
    };
    for (const Case& tc : cases) {
        // With size 10 and ends of 15 and 5, the ends need 20, so each is halved and the cut falls
        // at 7.5. With ends of 40 on a texture of 30, the first is cut to 30 and nothing is left
        // for the last, giving 0, 30, 50, 50.
        const auto e = Scale9Image::edges(tc.size, tc.texture, tc.first, tc.last);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(e[i], tc.expected[i], 1e-9) << "size " << tc.size << " edge " << i;
    }
}

TEST(Scale9Image, ResizingChangesTheSizeNotTheScale) {
    auto img = std::make_shared<Scale9Image>(Texture::fromColor(30, 30, 0xffffffff), Rectangle{10, 10, 10, 10});
    img->setSize(200, 15);
    EXPECT_EQ(img->scaleX(), 1.0);
    EXPECT_EQ(img->bounds(), (Rectangle{0, 0, 200, 15}));
    Recorder r;
    img->render(r);
    // Across, the edges are 0, 10, 190, 200, three columns. Down, they are 0, 7.5, 7.5, 15, two
    // rows with height. That leaves 6 quads of 6 indices.
    EXPECT_EQ(r.indices.size(), 6u * 6u) << "15 points high: the corners shrink and the middle row vanishes";
    img->setSize(200, 0);
    Recorder empty;
    img->render(empty);
    EXPECT_TRUE(empty.indices.empty());
}

TEST(Scale3Image, EndsKeepTheirProportionAcrossTheSetSize) {
    // A 30 x 10 texture whose 10-point ends stay square when the picture is 20 high and 100 wide.
    auto img = std::make_shared<Scale3Image>(Texture::fromColor(30, 10, 0xffffffff), 10, 10);
    img->setSize(100, 20);
    Recorder r;
    img->render(r);
    // Stops here on a wrong count, since the lines below index up to 15.
    ASSERT_EQ(r.vertices.size(), 16u);
    EXPECT_FLOAT_EQ(r.vertices[1].x, 20.0f);  // first end: 10 x 2
    EXPECT_FLOAT_EQ(r.vertices[2].x, 80.0f);
    EXPECT_FLOAT_EQ(r.vertices[3].x, 100.0f);
    EXPECT_FLOAT_EQ(r.vertices[15].y, 20.0f);
}

TEST(Texture, SizeInPointsIsPixelsOverScaleAndSubTexturesMapIntoTheirParent) {
    auto t = Texture::fromPixels(200, 100, 2.0, std::vector<std::uint32_t>(200 * 100, 0xffffffffu));
    EXPECT_DOUBLE_EQ(t->width(), 100);
    EXPECT_DOUBLE_EQ(t->height(), 50);
    // The region is in the parent's points: 50 of 100 across and 25 of 50 down put its corner at
    // 0.5, 0.5 of the parent, and its far corner at 1.
    auto sub = Texture::fromTexture(t, {50, 25, 50, 25});
    EXPECT_DOUBLE_EQ(sub->nativeWidth(), 100);
    float u = 0, v = 0;
    sub->mapUV(0, 0, u, v);
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    sub->mapUV(1, 1, u, v);
    EXPECT_FLOAT_EQ(u, 1.0f);
    // 80 + 50 passes the parent's width of 100, so 20 points remain.
    auto clipped = Texture::fromTexture(t, {80, 0, 50, 10});  // beyond the parent: cut to it
    EXPECT_DOUBLE_EQ(clipped->width(), 20);
    EXPECT_FALSE(t->source()->setPixels({1, 2, 3})) << "pixels of the wrong size are refused";
}

TEST(RenderTexture, RecordsWithoutARendererAndAClearDropsEarlierDrawing) {
    auto rt = RenderTexture::create(20, 10, 2.0);
    EXPECT_EQ(rt->source()->pixelWidth(), 40);
    Quad q(5, 5, 0xff0000);
    q.setPosition(1, 1);
    rt->draw(q);
    // The quad's own position of 1, 1 is left out here: its corner at 0 moves by 10 points, which
    // at scale 2 is pixel 20.
    rt->draw(q, Matrix::translation(10, 0), 0.5);
    ASSERT_EQ(rt->source()->pendingOps().size(), 2u);
    const auto& second = rt->source()->pendingOps()[1].batches.front().vertices.front();
    EXPECT_FLOAT_EQ(second.x, 20.0f) << "the given matrix replaces the object's, in pixels";
    EXPECT_FLOAT_EQ(second.a, 0.5f);
    q.setVisible(false);
    rt->draw(q);
    EXPECT_EQ(rt->source()->pendingOps().size(), 2u) << "hidden objects draw nothing";
    rt->clear(0x000000, 0.6);
    // The two recorded draws are gone and the clear itself is the one operation left.
    EXPECT_EQ(rt->source()->pendingOps().size(), 1u);
}

TEST(Painter, AlphaMultipliesAndBlendModesAreInheritedDownTheTree) {
    struct BlendRecorder : Painter {
        std::vector<BlendMode> blends;
        std::vector<float> alphas;
        // Takes the first vertex's alpha for the whole batch, which is enough for quads of a
        // single alpha.
        void submit(const Texture*, BlendMode b, const std::vector<PaintVertex>& v, const std::vector<std::uint16_t>&) override {
            blends.push_back(b);
            alphas.push_back(v.front().a);
        }
        void clipChanged(const std::optional<Rectangle>&) override {}
    };
    auto root = std::make_shared<Sprite>();
    auto hole = std::make_shared<Sprite>();
    hole->setBlendMode(BlendMode::Erase);
    hole->setAlpha(0.5);
    auto inside = std::make_shared<Quad>(10, 10);
    inside->setAlpha(0.5);
    auto normal = std::make_shared<Quad>(10, 10);
    normal->setBlendMode(BlendMode::Normal);
    hole->addChild(inside);
    hole->addChild(normal);
    root->addChild(hole);
    root->addChild(std::make_shared<Quad>(10, 10));
    BlendRecorder painter;
    root->render(painter);
    // The first quad sets no mode and takes Erase from its parent, the second overrides it, and
    // the third hangs from the root, outside the erasing branch.
    EXPECT_EQ(painter.blends, (std::vector<BlendMode>{BlendMode::Erase, BlendMode::Normal, BlendMode::Normal}));
    // 0.5 x 0.5, then 1 x 0.5, then 1. These are exact in binary, so comparing floats for equality
    // works.
    EXPECT_EQ(painter.alphas, (std::vector<float>{0.25f, 0.5f, 1.0f}));
}
