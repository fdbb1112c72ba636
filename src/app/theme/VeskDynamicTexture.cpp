/*
 * Draws the backgrounds, button faces and list skins of the interface as vectors and rasterises
 * them into textures. A create method first turns its size into whole pixels, either scaling it
 * from points or taking it as pixels already. It then begins a fill, draws the shape and hands the
 * drawing to finish with a box that says how to rasterise it. The start-up list pairs texture
 * names with deferred makers, which createStartUpTextures runs in list order.
 */
#include "app/theme/VeskDynamicTexture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/domain/AppConstants.hpp"
#include "foundation/baseutils/Draw.hpp"
#include "foundation/baseutils/IDrawSurface.hpp"
#include "platform/draw/VectorDrawing.hpp"

namespace vesk::app {

namespace {

using platform::VectorDrawing;
using Corners = VeskDynamicTexture::Corners;

// The drawing utilities' paths drawn into a vector drawing.
class DrawingSurface : public foundation::IDrawSurface {
public:
    // Keeps only a reference, so the drawing must outlive the surface; roundedRect makes one just
    // for the length of its call.
    explicit DrawingSurface(VectorDrawing& drawing) : drawing_(drawing) {}
    void moveTo(double x, double y) override { drawing_.moveTo(x, y); }
    void lineTo(double x, double y) override { drawing_.lineTo(x, y); }
    void curveTo(double cx, double cy, double x, double y) override { drawing_.curveTo(cx, cy, x, y); }

private:
    VectorDrawing& drawing_;
};

// Read anew at each call, so a texture is sized by the factor in force when it is made.
double scale() { return AppConstants::scale; }

// A size in pixels with the fraction cut, at least 1.
int whole(double pixels) { return std::max(1, static_cast<int>(pixels)); }

// A size in points as clamped pixels at the current scale factor.
int points(double size) { return VeskDynamicTexture::clamp(size * scale()); }

// A texture's size in pixels, how it is rasterised and at what scale it is shown; a filled box takes all of it.
struct Box {
    int w = 1;
    int h = 1;
    // Rounded corners, or none for a plain rectangle.
    const Corners* corners = nullptr;
    // Set for boxes whose drawing covers the whole texture. A rounded box leaves its corners
    // uncovered and so keeps false.
    bool opaque = false;
    double textureScale = scale();
};

// A vertical linear gradient over a box of that size: `from` at the top, `to` from the stop `lastRatio` (of 255) down.
void verticalGradient(VectorDrawing& d, std::uint32_t from, std::uint32_t to, double lastRatio, double w, double h) {
    // The quarter turn makes the gradient run down the box instead of across it. With a last ratio
    // of 125, a box 100 pixels high reaches `to` at about 49 pixels and keeps that colour below.
    d.beginGradientFill(VectorDrawing::GradientType::Linear, {from, to}, {1.0, 1.0}, {0.0, lastRatio},
                        VectorDrawing::gradientBox(w, h, std::numbers::pi / 2.0));
}

void roundedRect(VectorDrawing& d, int w, int h, const Corners& corners, int x = 0, int y = 0) {
    DrawingSurface surface(d);
    foundation::Draw::drawRoundedRect(surface, w, h, corners, x, y);
}

// Fills the whole box with the fill begun, square or rounded by its corners.
void fillBox(VectorDrawing& d, const Box& box) {
    // The corners are borrowed by pointer, and null means a plain rectangle.
    if (box.corners) roundedRect(d, box.w, box.h, *box.corners);
    else d.drawRect(0, 0, box.w, box.h);
    // Ends the fill, so a caller that paints a second layer has to begin a new one.
    d.endFill();
}

std::shared_ptr<platform::Texture> finish(const VectorDrawing& d, const Box& box) {
    return d.toTexture(box.w, box.h, box.textureScale, 1.0, box.opaque);
}

// A box of one colour.
std::shared_ptr<platform::Texture> solidBox(const Box& box, std::uint32_t color) {
    VectorDrawing d;
    d.beginFill(color);
    fillBox(d, box);
    return finish(d, box);
}

// A box with a vertical gradient (see verticalGradient).
std::shared_ptr<platform::Texture> gradientBox(const Box& box, std::uint32_t from, std::uint32_t to, double lastRatio) {
    VectorDrawing d;
    verticalGradient(d, from, to, lastRatio, box.w, box.h);
    fillBox(d, box);
    return finish(d, box);
}

// A disc of the colour filling the top left square of `w` pixels; gives its radius (nothing is drawn below 1).
double fillDisc(VectorDrawing& d, int w, std::uint32_t color) {
    // Floored to a whole radius: 41 pixels give 20, a disc 40 across that leaves the last column
    // and row empty. A width of 1 gives 0, and nothing is drawn.
    const double r = std::floor(w / 2.0);
    if (r > 0) {
        d.beginFill(color);
        d.drawCircle(r, r, r);
        d.endFill();
    }
    return r;
}

// A tutorial button's face of w x h pixels at 40 % of the colour in a texture 2 pixels larger, so that a hairline
// fits round it; rounded faces sit one pixel in.
std::shared_ptr<platform::Texture> tutorialFace(double width, double height, const std::optional<Corners>& corners,
                                                std::uint32_t color, bool hairline) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    // The line style has to be set before the shape is drawn; without it the face has no outline.
    if (hairline) d.lineStyle(1, 0x000000, 1.0, VectorDrawing::Caps::Round, true, false);
    d.beginFill(color, 0.4);
    // The offset of 1 centres a rounded face in the larger texture: a width of 120 spans 1 to 121
    // of 122.
    if (corners) roundedRect(d, w, h, *corners, 1, 1);
    else d.drawRect(0, 0, w, h);
    d.endFill();
    // The two extra pixels are added with or without the hairline, so a button and a highlight of
    // equal size get textures of equal size.
    return finish(d, {.w = w + 2, .h = h + 2});
}

}  // namespace

int VeskDynamicTexture::clamp(double pixels) {
    // Written as a negated comparison so that NaN gives 1 as well, along with zero and negative
    // sizes. Other sizes lose their fraction and are capped: 37.9 gives 37.
    if (!(pixels >= 1.0)) return 1;
    return std::min(MAX_SIZE, static_cast<int>(pixels));
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createRulesMenuButtonTexture(double width, double height) {
    // Takes pixels and is shown at scale 1, unlike the boxes that keep the default, so its shown
    // size does not follow the scale factor.
    return gradientBox({.w = whole(width), .h = whole(height), .opaque = true, .textureScale = 1.0}, 0xD0020E,
                       0xAC020E, 255);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createRulesHeaderTexture(double width, double height) {
    return gradientBox({.w = whole(width), .h = whole(height), .opaque = true}, 0xD6C23C, 0xBAA935, 255);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createRulesBackgroundTexture(double width, double height,
                                                                                  double headerHeight) {
    // Takes pixels. The height is clamped before the header is subtracted, so a height of 960
    // within the limit and a header of 45 leave 915. A header taller than the page still leaves 1
    // pixel.
    return gradientBox({.w = clamp(width), .h = whole(clamp(height) - headerHeight), .opaque = true}, 0x007A18,
                       0x005C11, 255);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createScrollerTexture(double width, double height) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    d.beginFill(0xFFFFFF, 0.5);
    // Passing the width as both corner sizes rounds the short ends fully: a bar of 6 x 18 pixels
    // ends in half circles 6 across.
    d.drawRoundRect(0, 0, w, h, w, w);
    d.endFill();
    return finish(d, {.w = w, .h = h});
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createInputTexture(std::uint32_t lineColor) {
    const double side = 60.0 * scale();
    // A 2-pixel line reaches one pixel to either side of the rectangle's edge. Starting the
    // rectangle at 1 and adding 2 to the side keeps the line inside: at scale 1.5 the side is 90
    // and the texture 92.
    const int size = whole(side + 2.0);
    VectorDrawing d;
    d.lineStyle(2, lineColor, 1.0, VectorDrawing::Caps::Round, true, false);
    d.beginFill(0xFFFFFF);
    d.drawRect(1, 1, side, side);
    d.endFill();
    return finish(d, {.w = size, .h = size, .opaque = true});
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createGameBackgroundTexture(double width, double height) {
    const Box box{.w = points(width), .h = points(height), .opaque = true};
    VectorDrawing d;
    // The solid layer comes first because the radial one above it is only 40 % opaque; without it
    // the texture would not be opaque as the box declares.
    d.beginFill(0x007114);
    fillBox(d, box);
    // The first fillBox ended its fill, so the second layer begins its own over the same box.
    d.beginGradientFill(VectorDrawing::GradientType::Radial, {0x007114, 0x002D08}, {0.4, 0.4}, {0, 255},
                        VectorDrawing::gradientBox(box.w, box.h));
    fillBox(d, box);
    return finish(d, box);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createPointBoxListItemRendererBackground(
    double width, double height, const std::vector<double>& marginList, bool topLine) {
    // The size and the margins are in points. The horizontal lines run one pixel in from the edge,
    // so that their full 2-pixel thickness stays inside the texture.
    const int w = points(width), h = points(height);
    VectorDrawing d;
    d.lineStyle(2, 0xFFFFFF, 0.5, VectorDrawing::Caps::Square, false, false);
    if (topLine) {
        d.moveTo(0, 1);
        d.lineTo(w, 1);
    }
    d.moveTo(0, h - 1);
    d.lineTo(w, h - 1);
    // Draws at most three dividers: a shorter list gives fewer, and further entries are ignored. A
    // margin of 50 at scale 2 puts its line at x = 100.
    for (std::size_t i = 0; i < 3 && i < marginList.size(); ++i) {
        const double x = marginList[i] * scale();
        d.moveTo(x, 0);
        d.lineTo(x, h);
    }
    return finish(d, {.w = w, .h = h});
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createShieldBackgroundTexture(double width, double height) {
    const int w = points(width), h = points(height);
    // The radius comes from the width alone, so the disc shares its centre with the gradient only
    // when width and height are equal, give or take the floored pixel.
    const double r = std::floor(w / 2.0);
    VectorDrawing d;
    // Both stops have the same colour and only the opacity falls, from 75 % at the centre to
    // nothing at the rim, which gives a soft-edged glow.
    d.beginGradientFill(VectorDrawing::GradientType::Radial, {0xFBFBFB, 0xFBFBFB}, {0.75, 0.0}, {0, 255},
                        VectorDrawing::gradientBox(w, h));
    d.drawCircle(r, r, r);
    d.endFill();
    return finish(d, {.w = w, .h = h});
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createInboxListRendererSkin(double width, double height) {
    const Box box{.w = whole(width), .h = whole(height)};
    VectorDrawing d;
    verticalGradient(d, 0xFBFBFB, 0xE2E2E2, 255, box.w, box.h);
    fillBox(d, box);
    // Set after the box is filled, so that the box gets no outline and only the separator is
    // stroked. At box.h - 1 it covers the lowest two pixel rows.
    d.lineStyle(2, 0xAFAFAF, 1.0, VectorDrawing::Caps::Square, false, false);
    d.moveTo(0, box.h - 1);
    d.lineTo(box.w, box.h - 1);
    return finish(d, box);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTableHighlight(double width) {
    // One side serves for width and height, since the disc needs a square texture.
    const int w = points(width);
    VectorDrawing d;
    fillDisc(d, w, 0x6279A4);
    return finish(d, {.w = w, .h = w});
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createAdvertisementCloseButton(double width,
                                                                                    std::uint32_t color) {
    const int w = points(width);
    VectorDrawing d;
    const double r = fillDisc(d, w, color);
    // The cross's bounds include its 2-pixel lines; its top left edge goes where it is centred on the disc.
    const double a = 0.8 * r;
    const double crossSize = a + 2.0;
    // For a width of 20 at scale 2, w is 40, r is 20, a is 16 and the cross size 18. The left edge
    // is then 20 - 9 + 1 = 12, and the strokes run from 12 to 28 around the centre at 20. The
    // added 1 is the half line width that lies outside the stroke's path.
    const double left = std::floor(w / 2.0) - std::floor(crossSize / 2.0) + 1.0;
    const double top = left;
    d.lineStyle(2, 0x000000, 1.0, VectorDrawing::Caps::None, true, false);
    d.moveTo(left, top);
    d.lineTo(left + a, top + a);
    d.moveTo(left, top + a);
    d.lineTo(left + a, top);
    return finish(d, {.w = w, .h = w});
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialButton(double width, double height,
                                                                          const std::optional<Corners>& corners) {
    return tutorialFace(width, height, corners, 0xFFFFFF, true);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialButtonHighlight(
    double width, double height, const std::optional<Corners>& corners) {
    return tutorialFace(width, height, corners, 0x000000, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialHeader(double width, double height,
                                                                          const Corners& corners) {
    // The box points at the caller's corners, which last until the texture is finished. The size
    // is in points, but the radii are used as given, in pixels.
    return solidBox({.w = points(width), .h = points(height), .corners = &corners}, 0x6078AB);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialBackground(double width, double height,
                                                                              const Corners& corners) {
    return solidBox({.w = points(width), .h = points(height), .corners = &corners}, 0xFFFFFF);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createAlertBackground(double width, double height,
                                                                           const Corners& corners) {
    // The darker green is reached at 125 of 255, just above the middle: about 29 pixels down a
    // texture 60 high. The lower half is a single colour.
    return gradientBox({.w = points(width), .h = points(height), .corners = &corners}, 0x007114, 0x004F0E, 125);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createLanguageListSelectedBackground(double width,
                                                                                          double height) {
    return gradientBox({.w = points(width), .h = points(height)}, 0xD4C13C, 0xBAA934, 125);
}

std::vector<std::pair<std::string, VeskDynamicTexture::Maker>> VeskDynamicTexture::startUpTextureMakers(
    double stageWidth, double stageHeight) {
    // Copied into locals for the makers to capture by value, so they can run after this call has
    // returned. This factor is fixed when the list is made, while points() and the box default
    // read it when a maker runs; the scale must therefore stay the same in between.
    const double s = scale();
    const double W = stageWidth;
    const double H = stageHeight;
    // Makers that take pixels get their sizes multiplied by `s` here, while those that call
    // points() get plain points. The rules background is passed W * s, but the game background
    // just W; multiplying the latter too would scale it twice. Corner radii are in pixels
    // throughout, so 10 * s follows the scale and a bare 4 does not.
    return {
        {"rules_menu_button", [=] { return createRulesMenuButtonTexture(150, 75); }},
        {"rules_background", [=] { return createRulesBackgroundTexture(W * s, H * s, 30 * s); }},
        {"rules_header_background", [=] { return createRulesHeaderTexture(W * s, 30 * s); }},
        {"scroller_bg", [=] { return createScrollerTexture(3 * s, 9 * s); }},
        {"input_bg", [=] { return createInputTexture(0xAFAFAF); }},
        {"input_bg_focus", [=] { return createInputTexture(0xF5680B); }},
        {"game_background", [=] { return createGameBackgroundTexture(W, H); }},
        {"inboxListRendererSkin", [=] { return createInboxListRendererSkin(80 * s, 40 * s); }},
        {"ad_close_button", [=] { return createAdvertisementCloseButton(20, 0x919191); }},
        {"ad_close_button_highlight", [=] { return createAdvertisementCloseButton(20, 0x4D4D4D); }},
        {"tutorial_back_button", [=] { return createTutorialButton(60 * s, 30 * s, Corners{4, 0, 0, 4}); }},
        {"tutorial_back_button_higlight", [=] { return createTutorialButtonHighlight(120, 60, Corners{4, 0, 0, 4}); }},
        {"tutorial_next_button", [=] { return createTutorialButton(60 * s, 30 * s, Corners{0, 4, 4, 0}); }},
        {"tutorial_next_button_higlight", [=] { return createTutorialButtonHighlight(120, 60, Corners{0, 4, 4, 0}); }},
        {"tutorial_end_button", [=] { return createTutorialButton(60 * s, 30 * s, Corners{4}); }},
        {"tutorial_end_button_higlight", [=] { return createTutorialButtonHighlight(60 * s, 30 * s, Corners{4}); }},
        {"tutorial_header", [=] { return createTutorialHeader(120, 60, Corners{10 * s, 10 * s, 0, 0}); }},
        {"tutorial_background", [=] { return createTutorialBackground(120, 60, Corners{0, 0, 10 * s, 10 * s}); }},
        {"alert_background", [=] { return createAlertBackground(60, 30, Corners{4}); }},
        {"language_list_selected_item_bg", [=] { return createLanguageListSelectedBackground(60, 30); }},
    };
}

std::vector<VeskDynamicTexture::Named> VeskDynamicTexture::createStartUpTextures(double stageWidth,
                                                                                double stageHeight) {
    std::vector<Named> textures;
    // Makes the textures one after another within this call and returns them in list order, each
    // under its name.
    for (auto& [name, make] : startUpTextureMakers(stageWidth, stageHeight)) textures.emplace_back(name, make());
    return textures;
}

}  // namespace vesk::app
