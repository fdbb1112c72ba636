/*
 * Draws shapes, gradients, curves, lines and an SVG picture into pixel buffers and samples single
 * pixels from them. A drawing is built by setting a fill or line style, adding the geometry and
 * ending the fill, after which rasterize or toTexture produces the result. Pixels are packed as
 * alpha, red, green, blue from the top byte down, with colours already multiplied by alpha.
 * Comparisons allow a small tolerance where rounding or smoothing can shift a value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/Texture.hpp"
#include "platform/draw/SvgRenderer.hpp"
#include "platform/draw/VectorDrawing.hpp"

using namespace vesk::platform;

namespace {

struct Argb {
    int a, r, g, b;
};

// Rows are stored one after another, w pixels each, so w must be the width the buffer was drawn
// with. Nothing checks the range of x and y.
Argb at(const std::vector<std::uint32_t>& px, int w, int x, int y) {
    const std::uint32_t p = px[static_cast<std::size_t>(y * w + x)];
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
}

// The default tolerance of 3 absorbs rounding, such as 127.5 becoming 127 or 128.
void expectPixel(Argb got, Argb want, const std::string& what, int tol = 3) {
    EXPECT_NEAR(got.a, want.a, tol) << what;
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}

}  // namespace

TEST(VectorDrawing, FillsAreSmoothAndPremultiplied) {
    VectorDrawing d;
    d.beginFill(0xff0000, 0.5);
    d.drawRect(2, 2, 6, 6);
    d.endFill();
    const auto px = d.rasterize(10, 10);
    // Half of 255 appears in both alpha and red, since red is stored multiplied by alpha.
    expectPixel(at(px, 10, 5, 5), {128, 128, 0, 0}, "half red, premultiplied");
    expectPixel(at(px, 10, 0, 0), {0, 0, 0, 0}, "transparent outside");
    const auto opaque = d.rasterize(10, 10, 1.0, true);
    expectPixel(at(opaque, 10, 0, 0), {255, 255, 255, 255}, "an opaque bitmap starts white");
    // The red adds about 128 and the white beneath keeps its other half, so red stays at 255 while
    // green and blue fall to 127.
    expectPixel(at(opaque, 10, 5, 5), {255, 255, 127, 127}, "half red over white");
}

TEST(VectorDrawing, LinearGradientTurnedAQuarterRunsTopToBottomWithItsStops) {
    struct Case {
        // Stop positions run from 0 to 255, not from 0 to 1.
        double secondStop;
        int row;
        Argb expected;
    };
    const Case cases[] = {
        {255, 0, {255, 255, 0, 0}},
        {255, 99, {255, 0, 0, 255}},
        {255, 50, {255, 127, 0, 128}},
        {125, 60, {255, 0, 0, 255}},  // the second colour is reached at 125/255 and holds below
    };
    for (const Case& tc : cases) {
        VectorDrawing d;
        // The quarter turn makes the gradient run along y. Row 50 is about halfway, an even mix.
        // With the second stop at 125, the last colour is reached near row 49, so row 60 is
        // already pure blue.
        d.beginGradientFill(VectorDrawing::GradientType::Linear, {0xff0000, 0x0000ff}, {1, 1}, {0, tc.secondStop},
                            VectorDrawing::gradientBox(10, 100, std::numbers::pi / 2));
        d.drawRect(0, 0, 10, 100);
        d.endFill();
        const auto px = d.rasterize(10, 100);
        expectPixel(at(px, 10, 5, tc.row), tc.expected, "row " + std::to_string(tc.row), 6);
    }
}

TEST(VectorDrawing, RadialGradientFillsTheBoxEllipseFromTheCentre) {
    VectorDrawing d;
    d.beginGradientFill(VectorDrawing::GradientType::Radial, {0xffffff, 0x000000}, {1, 0}, {0, 255},
                        VectorDrawing::gradientBox(100, 50));
    d.drawRect(0, 0, 100, 50);
    d.endFill();
    const auto px = d.rasterize(100, 50);
    EXPECT_GT(at(px, 100, 50, 25).a, 245) << "centre: first colour, opaque";
    // The ellipse has its centre at 50, 25 and a half width of 50. Pixel 98 lies about 0.97 of the
    // way out, which leaves an alpha near 8.
    EXPECT_LT(at(px, 100, 98, 25).a, 12) << "rim of the ellipse: second stop's alpha";
    EXPECT_EQ(at(px, 100, 0, 0).a, 0) << "beyond the rim";
}

TEST(VectorDrawing, PathsWithCurvesAndLinesAtAScale) {
    VectorDrawing d;
    // A rounded corner drawn with a quadratic curve whose control point is the box corner.
    d.beginFill(0x00ff00);
    d.moveTo(0, 10);
    // The middle of this curve is at 2.5, 2.5, so the corner at 0, 0 is left outside the shape.
    d.curveTo(0, 0, 10, 0);
    d.lineTo(20, 0);
    d.lineTo(20, 20);
    d.lineTo(0, 20);
    d.lineTo(0, 10);
    d.endFill();
    // The buffer size is in pixels and is not multiplied by the scale, so it has to be 40 to hold
    // 20 units. Pixel 1, 1 lies within unit 1 of the cut corner, and pixel 38 at unit 19, still
    // inside.
    const auto px = d.rasterize(40, 40, 2.0);  // 20 units at scale 2
    EXPECT_EQ(at(px, 40, 1, 1).a, 0) << "cut corner";
    EXPECT_EQ(at(px, 40, 20, 20).a, 255) << "inside";
    EXPECT_EQ(at(px, 40, 38, 38).a, 255) << "far corner at twice the size";

    VectorDrawing line;
    // A width of 2 around y = 5 covers 4 to 6, exactly rows 4 and 5. Edges on pixel borders let
    // the checks ask for full alpha.
    line.lineStyle(2, 0x000000, 1.0, VectorDrawing::Caps::Square, true, false);
    line.moveTo(0, 5);
    line.lineTo(10, 5);
    const auto lp = line.rasterize(10, 10);
    EXPECT_EQ(at(lp, 10, 5, 4).a, 255);
    EXPECT_EQ(at(lp, 10, 5, 5).a, 255);
    EXPECT_EQ(at(lp, 10, 5, 7).a, 0);
}

TEST(VectorDrawing, TextureCarriesItsScale) {
    VectorDrawing d;
    d.beginFill(0xffffff);
    d.drawCircle(15, 15, 15);
    d.endFill();
    // The first two arguments are pixels: 30 at scale 1.5 gives a width of 20 points.
    auto t = d.toTexture(30, 30, 1.5);
    EXPECT_DOUBLE_EQ(t->width(), 20.0);
    EXPECT_DOUBLE_EQ(t->nativeWidth(), 30.0);
    EXPECT_EQ(t->source()->pixels()[0] >> 24, 0u) << "outside the disc";
}

TEST(SvgRenderer, DrawsGradientsWithStopOpacityAtAScale) {
    // Both stops have the same colour and opacity, so the sampled pixel does not depend on where
    // it lies along the gradient.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><defs><linearGradient id='g'>"
        "<stop offset='0' stop-color='#ff0000' stop-opacity='0.5'/><stop offset='1' stop-color='#ff0000' "
        "stop-opacity='0.5'/></linearGradient></defs><rect width='20' height='10' fill='url(#g)'/></svg>";
    const std::vector<std::uint8_t> data(svg.begin(), svg.end());
    int w = 0, h = 0;
    // Fills in w and h with the pixel size, 20 x 10 doubled. They are asserted before at uses w to
    // find a pixel.
    const auto px = SvgRenderer::rasterize(data, 2.0, w, h);
    ASSERT_EQ(w, 40);
    ASSERT_EQ(h, 20);
    expectPixel(at(px, w, 20, 10), {128, 128, 0, 0}, "half-transparent red");
    auto tex = SvgRenderer::toTexture(data, 2.0);
    ASSERT_TRUE(tex);
    EXPECT_DOUBLE_EQ(tex->width(), 20.0);

    // A tag that never closes gives an empty texture pointer rather than a blank picture.
    const std::string broken = "<svg";
    EXPECT_FALSE(SvgRenderer::toTexture({broken.begin(), broken.end()}, 1.0));
}
