/*
 * Draws small stages with the real renderer into a hidden 200 x 100 window and checks the pixels
 * read back, along with the renderer's counts of hidden pieces and redrawn pixels. The fixture
 * opens the window and an empty white stage of the same size; a test adds objects, calls pixel(),
 * which draws a new frame before it reads, and compares the colour within a small tolerance. Later
 * tests call renderFrame() themselves to see whether a frame was drawn at all. The last one plays
 * a list of changes twice, redrawn in part and redrawn whole, and requires identical frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ImageDecoder.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Tween.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/native/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/support/Rgb.hpp"
#include "platform/support/TestFonts.hpp"
#include "platform/support/TestWindow.hpp"
#include "platform/text/TextField.hpp"

using namespace vesk::platform;

using test::Rgb;
using test::rgb;

namespace {

// A hidden 200 x 100 window on SDL's offscreen driver with a stage of the same size in points.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = test::openTestWindow(200, 100);
        // A skip in SetUp also skips the test body, so the tests can use window and stage without
        // checking them.
        if (!window) GTEST_SKIP() << "no offscreen GPU renderer here";
        stage = std::make_shared<Stage>(200, 100, 0xffffff);
    }

    // Draws the stage filling the window and reads one pixel.
    Rgb pixel(int x, int y) {
        // The stage is drawn anew at every call, so a change made between two calls shows in the
        // second. The viewport has the size of the stage, so points and pixels coincide.
        window->renderer().renderFrame(*stage, {0, 0, 200, 100});
        return rgb(window->renderer().readPixel(x, y));
    }

    std::unique_ptr<Window> window;
    std::shared_ptr<Stage> stage;
};

// The tolerance takes up rounding in 8-bit blending: half of 255 is 127.5 and may come out as 127
// or 128.
void expectColor(Rgb got, Rgb want, const char* what, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

}  // namespace

TEST_F(RendererTest, HalfTransparentRedOverWhiteIsPink) {
    auto quad = std::make_shared<Quad>(50, 50, 0xff0000);
    quad->setAlpha(0.5);
    stage->addChild(quad);
    expectColor(pixel(10, 10), {255, 128, 128}, "alpha of the object");
    expectColor(pixel(100, 10), {255, 255, 255}, "outside");

    // Alpha multiplies down the tree, and a texture's own alpha counts too.
    quad->setAlpha(1.0);
    auto parent = std::make_shared<Sprite>();
    parent->setAlpha(0.5);
    // Colours are written alpha first: 0x80 is about half, and the parent's 0.5 halves it again. A
    // quarter of blue over white leaves 255 x 0.75 = 191 in red and green.
    auto img = std::make_shared<Image>(Texture::fromColor(20, 20, 0x800000ff));
    img->setPosition(60, 0);
    parent->addChild(img);
    stage->addChild(parent);
    expectColor(pixel(65, 5), {191, 191, 255}, "a quarter of blue over white");
}

TEST_F(RendererTest, TintMultipliesTheTexture) {
    auto img = std::make_shared<Image>(Texture::fromColor(20, 20, 0xff808080));
    img->setColor(0xff0000);
    stage->addChild(img);
    // Each channel of the grey, 128, is multiplied by that of the tint: 128 x 1 for red and 128 x
    // 0 for the others.
    expectColor(pixel(5, 5), {128, 0, 0}, "grey tinted red");
}

TEST_F(RendererTest, RotationAboutAPivotAndMirroringPlacePixels) {
    // A 40 x 10 bar turned a quarter about its left end's middle hangs downwards from (100, 20).
    auto bar = std::make_shared<Quad>(40, 10, 0x0000ff);
    // With the pivot at the middle of the left end, the unturned bar covers 100..140 x 15..25 and
    // the turned one 95..105 x 20..60. The two points read below each lie in only one of them.
    bar->alignPivot(0, 5);
    bar->setPosition(100, 20);
    bar->setRotation(3.14159265358979 / 2);
    stage->addChild(bar);
    expectColor(pixel(100, 50), {0, 0, 255}, "below the pivot");
    expectColor(pixel(120, 22), {255, 255, 255}, "where it lay before turning");

    bar->setRotation(0);
    // The bar now covers 60..100 x 15..25; the pivot stays at x = 100.
    bar->setScaleX(-1);  // mirrored: now to the left of the pivot
    expectColor(pixel(80, 20), {0, 0, 255}, "mirrored to the left");
    expectColor(pixel(120, 20), {255, 255, 255}, "mirrored away from the right");
}

TEST_F(RendererTest, ClipRectKeepsDrawingInsideAndNestedClipsIntersect) {
    auto outer = std::make_shared<Sprite>();
    outer->setClipRect(Rectangle{0, 0, 100, 50});
    auto inner = std::make_shared<Sprite>();
    inner->setPosition(50, 0);
    inner->setClipRect(Rectangle{0, 0, 100, 30});  // 50..150 x 0..30 on the stage, cut to 50..100
    inner->addChild(std::make_shared<Quad>(200, 100, 0x00ff00));
    outer->addChild(inner);
    stage->addChild(outer);
    expectColor(pixel(60, 10), {0, 255, 0}, "inside both");
    expectColor(pixel(120, 10), {255, 255, 255}, "outside the outer clip");
    expectColor(pixel(60, 40), {255, 255, 255}, "outside the inner clip");
    expectColor(pixel(40, 10), {255, 255, 255}, "left of the inner clip");
}

TEST_F(RendererTest, RenderTextureKeepsWhatIsDrawnUntilCleared) {
    auto rt = RenderTexture::create(50, 50, 2.0);  // 100 x 100 pixels shown as 50 x 50 points
    auto red = std::make_shared<Quad>(25, 50, 0xff0000);
    auto blue = std::make_shared<Quad>(25, 50, 0x0000ff);
    blue->setX(25);
    rt->draw(*red);
    auto shown = std::make_shared<Image>(rt);
    stage->addChild(shown);
    expectColor(pixel(10, 10), {255, 0, 0}, "first drawing");
    // The white here is the stage seen through the texture, whose right half is still transparent.
    expectColor(pixel(35, 10), {255, 255, 255}, "transparent where nothing was drawn");

    rt->draw(*blue);  // adds to what is there
    expectColor(pixel(10, 10), {255, 0, 0}, "first drawing kept");
    expectColor(pixel(35, 10), {0, 0, 255}, "second drawing");
    // 50 points at a scale of 2 are 100 pixels each way; the texture is read in pixels, not
    // points.
    EXPECT_EQ(window->renderer().readTexture(*rt->source()).size(), 100u * 100u);

    rt->clear();
    // Only blue is drawn again, so red could show at the first point only if clear() had left it
    // there.
    rt->draw(*blue);
    expectColor(pixel(10, 10), {255, 255, 255}, "cleared");
    expectColor(pixel(35, 10), {0, 0, 255}, "drawn after the clear");
}

TEST_F(RendererTest, EraseCutsAHoleIntoADimmedSurface) {
    // The spotlight cover: black at 0.6 drawn into a render texture, then a hole erased.
    auto rt = RenderTexture::create(200, 100);
    auto veil = std::make_shared<Quad>(200, 100, 0x000000);
    veil->setAlpha(0.6);
    auto hole = std::make_shared<Quad>(40, 40, 0xffffff);
    hole->setPosition(20, 20);
    hole->setBlendMode(BlendMode::Erase);
    // The order within the bundle counts: the hole removes what is already in the texture, so the
    // veil has to be drawn first.
    rt->drawBundled([&] {
        rt->draw(*veil);
        rt->draw(*hole);
    });
    stage->addChild(std::make_shared<Quad>(200, 100, 0xff0000));
    stage->addChild(std::make_shared<Image>(rt));
    expectColor(pixel(30, 30), {255, 0, 0}, "inside the hole: unchanged");
    // Black at 0.6 leaves 0.4 of the red: 255 x 0.4 = 102.
    expectColor(pixel(100, 80), {102, 0, 0}, "outside: 60 % black");
}

TEST_F(RendererTest, BlendModeNoneReplacesWhatIsBelow) {
    auto below = std::make_shared<Quad>(100, 100, 0x00ff00);
    auto picture = std::make_shared<Image>(Texture::fromColor(50, 50, 0x80ff0000));
    // The picture is written without being mixed with what lies below, although its alpha is only
    // half. Its red reads back as 128 and not 255, so colour is stored multiplied by alpha.
    picture->setBlendMode(BlendMode::None);
    stage->addChild(below);
    stage->addChild(picture);
    const Rgb got = pixel(10, 10);
    EXPECT_EQ(got.g, 0) << "nothing of the green below is left";
    EXPECT_NEAR(got.r, 128, 2);
}

TEST_F(RendererTest, NineSliceCornersKeepTheirSize) {
    // A 30 x 30 texture: red 10-point corners, blue edges and centre.
    std::vector<std::uint32_t> px(30 * 30, 0xff0000ffu);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The slices are 10 pixels wide, so 0..9 and 20..29 are the outer thirds. Only where
            // both directions are outer is a pixel red.
            const bool cornerX = x < 10 || x >= 20;
            const bool cornerY = y < 10 || y >= 20;
            if (cornerX && cornerY) px[static_cast<std::size_t>(y * 30 + x)] = 0xffff0000u;
        }
    }
    auto img = std::make_shared<Scale9Image>(Texture::fromPixels(30, 30, 1.0, px), Rectangle{10, 10, 10, 10});
    // The corners keep 10 points a side, so the middle stretches to 160 x 70. The bottom-right
    // corner then starts at (170, 80), the pixel read below.
    img->setSize(180, 90);
    stage->addChild(img);
    // The corners stay 10 x 10 pixels; the stretched edges blend with them only where they meet (filtering).
    expectColor(pixel(9, 9), {255, 0, 0}, "top-left corner, last pixel");
    expectColor(pixel(25, 5), {0, 0, 255}, "the top edge");
    expectColor(pixel(170, 80), {255, 0, 0}, "bottom-right corner, first pixel");
    expectColor(pixel(150, 85), {0, 0, 255}, "the bottom edge");
    expectColor(pixel(175, 65), {0, 0, 255}, "the right edge");
    EXPECT_NEAR(img->width(), 180, 1e-9);
}

TEST_F(RendererTest, ViewportScalesTheStage) {
    // A stage of 100 x 50 points drawn at twice its size.
    auto small = std::make_shared<Stage>(100, 50, 0x000000);
    // The 200 x 100 viewport doubles the 100 x 50 stage, so the 10-point quad fills pixels 0 to
    // 19: 19 is inside and 21 outside.
    small->addChild(std::make_shared<Quad>(10, 10, 0xffffff));
    window->renderer().renderFrame(*small, {0, 0, 200, 100});
    expectColor(rgb(window->renderer().readPixel(19, 19)), {255, 255, 255}, "inside the scaled quad");
    expectColor(rgb(window->renderer().readPixel(21, 21)), {0, 0, 0}, "outside it");
}

TEST_F(RendererTest, AScreenshotIsAPngOfTheFrameAsDrawn) {
    auto red = std::make_shared<Quad>(120, 60, 0xff0000);
    red->setPosition(30, 20);
    // The two transparent quads overlap at 110..150 x 40..80, which gives blended colours as well
    // as plain ones for the file to reproduce.
    red->setAlpha(0.4);
    auto blue = std::make_shared<Quad>(50, 50, 0x2040c0);
    blue->setPosition(110, 40);
    blue->setAlpha(0.7);
    stage->addChild(red);
    stage->addChild(blue);
    window->renderer().renderFrame(*stage, {0, 0, 200, 100});
    // Read before the screenshot is taken, so that the file is compared with the very frame it
    // should show.
    const auto frame = window->renderer().readPixels(0, 0, 200, 100);

    const std::string path = std::string(VESK_BUILD_DIR) + "/renderer_test_shot.png";
    ASSERT_TRUE(window->renderer().saveScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const ImageDecoder::Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Removed before the assertions, because a failed ASSERT leaves the test and would leave the
    // file behind.
    std::remove(path.c_str());
    const auto shot = ImageDecoder::decode(bytes, ImageDecoder::Format::Png, 1.0, path);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->source()->pixelWidth(), 200);
    ASSERT_EQ(shot->source()->pixelHeight(), 100);
    const auto pixels = shot->source()->pixels();
    ASSERT_EQ(pixels.size(), frame.size());
    int differing = 0;
    // Compared exactly, without tolerance: neither the PNG nor the decoder may change a colour.
    for (std::size_t i = 0; i < frame.size(); ++i) differing += pixels[i] != frame[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << "first pixel " << std::hex << pixels[0] << " against " << frame[0];

    ::testing::internal::CaptureStderr();
    // A folder that does not exist has to give false and a message, not an exception.
    EXPECT_FALSE(window->renderer().saveScreenshot(std::string(VESK_BUILD_DIR) + "/no/such/folder/shot.png"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("renderer: cannot save"), std::string::npos);
}

TEST_F(RendererTest, TexturesOutliveTheWindow) {
    auto img = std::make_shared<Image>(Texture::fromColor(10, 10, 0xff00ff00));
    stage->addChild(img);
    // Drawn only for its effect: the texture gets its GPU copy when it is first used in a frame.
    pixel(1, 1);
    ASSERT_NE(img->texture()->source()->gpuHandle, nullptr);
    window.reset();  // frees the GPU copy; the texture stays usable for a later renderer
    EXPECT_EQ(img->texture()->source()->gpuHandle, nullptr);
}

TEST_F(RendererTest, WhatOpaqueLayersHideIsLeftOut) {
    // Under a white cover of the whole stage: a picture and a quad wholly hidden, and a quad that pokes out.
    auto hiddenPicture = std::make_shared<Image>(Texture::fromColor(20, 20, 0xff0000ff));
    hiddenPicture->setPosition(10, 10);
    auto hiddenQuad = std::make_shared<Quad>(30, 30, 0x00ff00);
    hiddenQuad->setPosition(100, 40);
    auto pokingOut = std::make_shared<Quad>(30, 30, 0xff0000);
    // Covers y from 80 to 110 while the cover ends at 90, so rows 90 to 99 of it stay visible and
    // it must not be left out.
    pokingOut->setPosition(-10, 80);
    stage->addChild(hiddenPicture);
    stage->addChild(hiddenQuad);
    stage->addChild(pokingOut);
    auto cover = std::make_shared<Quad>(200, 90, 0xffffff);
    stage->addChild(cover);

    expectColor(pixel(15, 15), {255, 255, 255}, "over the hidden picture");
    // Counts the pieces left out of the latest frame, here the one drawn by the pixel() call
    // above.
    EXPECT_EQ(window->renderer().hiddenPieces(), 2u) << "the picture and the quad under the cover";
    expectColor(pixel(5, 95), {255, 0, 0}, "the part below the cover");

    // A cover that is not opaque hides nothing.
    cover->setAlpha(0.99);
    pixel(0, 0);
    EXPECT_EQ(window->renderer().hiddenPieces(), 0u);
}

TEST_F(RendererTest, TheOpaqueMiddleOfASlicedPictureHidesWhatLiesUnderIt) {
    // A 30 x 30 panel picture with transparent corners, stretched over most of the stage.
    std::vector<std::uint32_t> px(30 * 30, 0xff0000ffu);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Only the outer 3 x 3 pixels of each corner are transparent. They lie within the
            // 10-pixel corner slices, so the centre slice is opaque throughout.
            if ((x < 3 || x >= 27) && (y < 3 || y >= 27)) px[static_cast<std::size_t>(y * 30 + x)] = 0u;
        }
    }
    auto under = std::make_shared<Quad>(20, 20, 0xff0000);
    under->setPosition(90, 40);  // in the middle
    auto corner = std::make_shared<Quad>(4, 4, 0x00ff00);  // under a transparent corner
    stage->addChild(under);
    stage->addChild(corner);
    auto panel = std::make_shared<Scale9Image>(Texture::fromPixels(30, 30, 1.0, px), Rectangle{10, 10, 10, 10});
    // At 200 x 100 the centre slice covers 10..190 x 10..90. It holds the red quad at 90..110 x
    // 40..60 completely, while the green one at 0..4 lies under a corner slice that is not opaque.
    panel->setSize(200, 100);
    stage->addChild(panel);

    expectColor(pixel(100, 50), {0, 0, 255}, "the panel's middle");
    // The picture as a whole is not opaque, so this count is reached only if its slices are judged
    // one by one.
    EXPECT_EQ(window->renderer().hiddenPieces(), 1u) << "only the quad in the middle";
    expectColor(pixel(0, 0), {0, 255, 0}, "the corner shows what lies under it");
}

TEST_F(RendererTest, AnOpaquePartOfAnAtlasIsBlendedAtAnEdgeThatFiltersInATransparentNeighbour) {
    // A 4 x 2 picture: the left half opaque red, the right half transparent; the left half drawn ten times larger.
    std::vector<std::uint32_t> px{0xffff0000u, 0xffff0000u, 0u, 0u, 0xffff0000u, 0xffff0000u, 0u, 0u};
    auto atlas = Texture::fromPixels(4, 2, 1.0, px);
    // The part itself holds only opaque pixels, but its right edge borders on transparent ones in
    // the atlas. Drawing it without blending would be wrong at that edge.
    auto img = std::make_shared<Image>(Texture::fromTexture(atlas, {0, 0, 2, 2}));
    img->setScale(10);
    stage->addChild(img);
    // The centre of pixel 19 is at 19.5 / 10 = 1.95 texels, 0.45 past the centre of the last red
    // texel at 1.5. The filter takes about 45 % from the transparent neighbour, so green comes to
    // roughly 255 x 0.45 = 115.
    const Rgb edge = pixel(19, 10);
    EXPECT_EQ(edge.r, 255) << "over white, the filtered edge stays light";
    EXPECT_GT(edge.g, 60) << "the white below shows through where the filter reaches transparency";
    expectColor(pixel(10, 10), {255, 0, 0}, "inside");
}

TEST_F(RendererTest, AFrameThatWouldShowNothingNewIsNotDrawn) {
    auto& r = window->renderer();
    auto visible = std::make_shared<Image>(Texture::fromColor(20, 20, 0xff0000ff));
    auto hidden = std::make_shared<Quad>(10, 10, 0x00ff00);
    hidden->setPosition(150, 50);
    auto cover = std::make_shared<Quad>(100, 100, 0x000000);
    cover->setPosition(100, 0);
    stage->addChild(visible);
    stage->addChild(hidden);
    stage->addChild(cover);
    const Rectangle all{0, 0, 200, 100};
    // With true as the last argument, the renderer may leave out a frame that would look the same,
    // and the result tells whether it drew.
    EXPECT_TRUE(r.renderFrame(*stage, all, nullptr, true)) << "the first frame";
    EXPECT_FALSE(r.renderFrame(*stage, all, nullptr, true)) << "nothing changed";
    hidden->setAlpha(0.5);
    // The quad at 150..160 x 50..60 lies wholly under the opaque cover, so its new alpha changes
    // no pixel of the window.
    EXPECT_FALSE(r.renderFrame(*stage, all, nullptr, true)) << "a change under the cover";
    visible->setAlpha(0.5);
    EXPECT_TRUE(r.renderFrame(*stage, all, nullptr, true)) << "a change that shows";
    EXPECT_FALSE(r.renderFrame(*stage, all, nullptr, true));
    // New pixels in the same texture.
    visible->texture()->source()->setPixels(std::vector<std::uint32_t>(400, 0xffffffffu));
    EXPECT_TRUE(r.renderFrame(*stage, all, nullptr, true)) << "the picture's pixels changed";
    EXPECT_TRUE(r.renderFrame(*stage, all, nullptr, false)) << "asked to draw regardless";
    stage->setColor(0x123456);
    EXPECT_TRUE(r.renderFrame(*stage, all, nullptr, true)) << "the clear colour changed";
    expectColor(rgb(r.readPixel(50, 50)), {0x12, 0x34, 0x56}, "the new stage colour");
}

TEST_F(RendererTest, PixelsThatCanBeMadeAgainAreLetGoOnceUploadedAndComeBackForALostGpu) {
    int made = 0;
    auto texture = Texture::fromPixels(10, 10, 1.0, std::vector<std::uint32_t>(100, 0xff00ff00u));
    // The callback makes the pixels again and counts how often it is asked. Only a source with
    // such a callback may drop its own copy, as the second texture shows.
    texture->source()->setReload([&made] {
        ++made;
        return std::vector<std::uint32_t>(100, 0xff00ff00u);
    });
    auto kept = Texture::fromPixels(10, 10, 1.0, std::vector<std::uint32_t>(100, 0xffff0000u));
    auto img = std::make_shared<Image>(texture);
    auto other = std::make_shared<Image>(kept);
    other->setX(20);
    stage->addChild(img);
    stage->addChild(other);
    expectColor(pixel(5, 5), {0, 255, 0}, "drawn");
    EXPECT_FALSE(texture->source()->holdsPixels()) << "on the GPU now";
    EXPECT_TRUE(kept->source()->holdsPixels()) << "nothing could make these again";
    // The upload used the pixels the source already had; asking for them again would be wasted
    // work.
    EXPECT_EQ(made, 0);

    // Stands in for a lost GPU: the copies there are discarded and the next frame has to upload
    // both textures again.
    window->renderer().recreateTextures();
    expectColor(pixel(5, 5), {0, 255, 0}, "uploaded again");
    expectColor(pixel(25, 5), {255, 0, 0}, "the kept pixels too");
    // One reload for one lost copy. Afterwards the pixels are dropped again, as after the first
    // upload.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(texture->source()->holdsPixels());
}

TEST_F(RendererTest, APictureOnWholePixelsIsDrawnAsItIsAndOneBetweenPixelsIsStillFiltered) {
    // One texture drawn twice in a frame: texel for pixel at (0, 0), and half a pixel to the right at (10.5, 0).
    auto texture = Texture::fromPixels(2, 1, 1.0, {0xffff0000u, 0xff0000ffu});
    auto exact = std::make_shared<Image>(texture);
    auto between = std::make_shared<Image>(texture);
    // The half pixel puts the border between the two texels at 11.5, which is the centre of pixel
    // 11. That pixel therefore takes about half of each colour.
    between->setX(10.5);
    stage->addChild(exact);
    stage->addChild(between);
    // Filtering at whole pixels would mix red and blue here, so pure colours show that texels and
    // pixels line up.
    expectColor(pixel(0, 0), {255, 0, 0}, "the first texel");
    expectColor(pixel(1, 0), {0, 0, 255}, "the second texel");
    const Rgb mixed = pixel(11, 0);
    EXPECT_GT(mixed.r, 60) << "filtered between the two texels";
    EXPECT_GT(mixed.b, 60) << "filtered between the two texels";
}

namespace {

// A small table: a background over part of it, a clipped group of overlapping pieces, a card turned at a
// fraction of a pixel, a pulse, a text, and a picture drawn into a render texture.
struct Table {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100, 0x336699);
    std::shared_ptr<Image> background = std::make_shared<Image>(Texture::fromColor(120, 100, 0xff204020));
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Quad> under = std::make_shared<Quad>(40, 30, 0xcc2222);
    std::shared_ptr<Quad> over = std::make_shared<Quad>(40, 30, 0x22cc22);
    std::shared_ptr<Image> card = std::make_shared<Image>(Texture::fromColor(24, 34, 0xfff0e0c0));
    std::shared_ptr<Quad> pulse = std::make_shared<Quad>(30, 30, 0xffff00);
    std::shared_ptr<TextField> label =
        std::make_shared<TextField>(90, 24, "Vesk", TextFormat{"PT Serif", 14, 0xffffff});
    std::shared_ptr<RenderTexture> drawn = RenderTexture::create(30, 20);
    std::shared_ptr<Image> shown;
    // Not on the stage at first; a later step adds it to the group.
    std::shared_ptr<Quad> extra = std::make_shared<Quad>(15, 15, 0x8800ff);

    Table() {
        stage->addChild(background);
        group->setPosition(20, 10);
        over->setPosition(15, 10);
        over->setAlpha(0.7);
        group->addChild(under);
        group->addChild(over);
        // `over` reaches 55 x 40 within the group, so the clip of 50 x 35 cuts it on two sides,
        // and changes inside the group have to respect the clip.
        group->setClipRect(Rectangle{0, 0, 50, 35});
        stage->addChild(group);
        // Position and angle are off the pixel grid, so the card's edges are filtered and a
        // redrawn region that is slightly too small would show there.
        card->setPosition(100.3, 40.6);
        card->setRotation(0.3);
        stage->addChild(card);
        pulse->setPosition(150, 60);
        pulse->setAlpha(0.5);
        stage->addChild(pulse);
        label->setPosition(105, 5);
        stage->addChild(label);
        // The quad lives only until the end of the constructor; what it drew stays in the render
        // texture.
        Quad ink(30, 20, 0x00aaff);
        drawn->draw(ink);
        shown = std::make_shared<Image>(drawn);
        shown->setPosition(160, 10);
        stage->addChild(shown);
    }
};

}  // namespace

TEST_F(RendererTest, AFrameRedrawnOnlyWhereItChangedEqualsTheFrameDrawnWhole) {
    // The table has a text, and without the fonts there would be nothing to compare for it.
    if (!test::registerAppFonts()) GTEST_SKIP() << "the app's fonts are not in " << test::appFontFolder();
    Clock clock;
    Juggler juggler{clock};
    std::shared_ptr<Tween> flight;
    // Each step builds on the ones before it, so their order is part of the test. The checks at
    // the end pick steps by index, and a step inserted earlier would shift them.
    const std::vector<std::pair<std::string, std::function<void(Table&)>>> steps{
        {"first frame", [](Table&) {}},
        {"nothing changed", [](Table&) {}},
        {"a move between pixels", [](Table& t) { t.card->setX(t.card->x() + 7.25); }},
        {"alpha", [](Table& t) { t.pulse->setAlpha(0.2); }},
        {"hidden", [](Table& t) { t.group->setVisible(false); }},
        {"shown again", [](Table& t) { t.group->setVisible(true); }},
        {"a child added", [](Table& t) { t.group->addChild(t.extra); }},
        {"a child removed", [](Table& t) { t.group->removeChild(t.under.get()); }},
        {"two overlapping pieces swapped", [](Table& t) { t.group->swapChildren(t.over.get(), t.extra.get()); }},
        {"a text changed", [](Table& t) { t.label->setText("Vesk, 2"); }},
        {"a tint", [](Table& t) { t.card->setColor(0x88ff88); }},
        {"a clip narrowed", [](Table& t) { t.group->setClipRect(Rectangle{0, 0, 30, 35}); }},
        {"new pixels in a picture", [](Table& t) {
             t.background->texture()->source()->setPixels(std::vector<std::uint32_t>(120u * 100u, 0xff402010u));
         }},
        {"a render texture drawn into", [](Table& t) {
             Quad ink(10, 10, 0xff0000);
             t.drawn->draw(ink);
         }},
        {"a tween starts", [&](Table& t) {
             // The tween takes 0.4. The steps advance it by 0.1 three times and then by 0.2, 0.5
             // in all, so it passes its end in the last of them.
             flight = std::make_shared<Tween>(t.card, 0.4, Transitions::EASE_OUT);
             flight->moveTo(30.5, 55.25);
             flight->animate("rotation", -0.2);
             juggler.add(flight);
             juggler.advanceTime(0.1);
         }},
        {"the tween goes on", [&](Table&) { juggler.advanceTime(0.1); }},
        {"the tween goes on again", [&](Table&) { juggler.advanceTime(0.1); }},
        {"the tween ends", [&](Table&) { juggler.advanceTime(0.2); }},
        {"removed from the stage", [](Table& t) { t.stage->removeChild(t.label.get()); }},
        {"the stage colour", [](Table& t) { t.stage->setColor(0x102030); }},
    };
    auto& r = window->renderer();
    // Switched on for both runs, so that the call to invalidate() is the only difference in how
    // they draw.
    r.setKeepFrames(true);
    const Rectangle all{0, 0, 200, 100};
    // The same changes twice: drawn only where they changed, then drawn whole after each.
    const auto play = [&](bool whole, std::vector<double>* redrawn) {
        // Each run starts with an empty juggler and a new table, so a tween of the run before
        // cannot act on this one.
        juggler.purge();
        Table table;
        std::vector<std::vector<std::uint32_t>> frames;
        for (const auto& [name, change] : steps) {
            change(table);
            // Forgets the earlier frame before drawing, which forces the whole stage to be
            // redrawn.
            if (whole) r.invalidate();
            r.renderFrame(*table.stage, all);
            if (redrawn != nullptr) redrawn->push_back(r.frameStats().redrawnPixels);
            frames.push_back(r.readPixels(0, 0, 200, 100));
        }
        return frames;
    };
    std::vector<double> redrawn;
    const auto partial = play(false, &redrawn);
    const auto whole = play(true, nullptr);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        int differ = 0;
        // Exact equality is required: one pixel that differs means that the partial redraw missed
        // a place or drew it differently.
        for (std::size_t p = 0; p < partial[i].size(); ++p) differ += partial[i][p] != whole[i][p] ? 1 : 0;
        EXPECT_EQ(differ, 0) << steps[i].first;
    }
    // The first frame and a new stage colour are drawn whole; the other changes are small.
    EXPECT_EQ(redrawn.front(), 200.0 * 100.0);
    EXPECT_EQ(redrawn[1], 0.0) << "nothing changed";
    // Index 3 is the alpha step. The pulse covers 30 x 30 = 900 pixels, well under the limit of
    // 4000.
    EXPECT_LT(redrawn[3], 0.2 * 200 * 100) << "alpha";
    // Index 9 is the text step; the whole label is 90 x 24 = 2160 pixels.
    EXPECT_LT(redrawn[9], 0.2 * 200 * 100) << "a text changed";
    EXPECT_EQ(redrawn.back(), 200.0 * 100.0);
}
