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

// The drawing utilities' paths drawn into a vector drawing.
class DrawingSurface : public foundation::IDrawSurface {
public:
    explicit DrawingSurface(VectorDrawing& drawing) : drawing_(drawing) {}
    void moveTo(double x, double y) override { drawing_.moveTo(x, y); }
    void lineTo(double x, double y) override { drawing_.lineTo(x, y); }
    void curveTo(double cx, double cy, double x, double y) override { drawing_.curveTo(cx, cy, x, y); }

private:
    VectorDrawing& drawing_;
};

double scale() { return AppConstants::scale; }

// A size in pixels with the fraction cut, at least 1.
int whole(double pixels) { return std::max(1, static_cast<int>(pixels)); }

// A vertical linear gradient over a box of that size.
void verticalGradient(VectorDrawing& d, std::uint32_t from, std::uint32_t to, double lastRatio, double w, double h) {
    d.beginGradientFill(VectorDrawing::GradientType::Linear, {from, to}, {1.0, 1.0}, {0.0, lastRatio},
                        VectorDrawing::gradientBox(w, h, std::numbers::pi / 2.0));
}

void roundedRect(VectorDrawing& d, int w, int h, const VeskDynamicTexture::Corners& corners, int x = 0, int y = 0) {
    DrawingSurface surface(d);
    foundation::Draw::drawRoundedRect(surface, w, h, corners, x, y);
}

std::shared_ptr<platform::Texture> finish(const VectorDrawing& d, int w, int h, bool opaque,
                                          double textureScale = scale()) {
    return d.toTexture(w, h, textureScale, 1.0, opaque);
}

}  // namespace

int VeskDynamicTexture::clamp(double pixels) {
    if (!(pixels >= 1.0)) return 1;
    return std::min(MAX_SIZE, static_cast<int>(pixels));
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createRulesMenuButtonTexture(double width, double height) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    verticalGradient(d, 0xD0020E, 0xAC020E, 255, w, h);
    d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w, h, true, 1.0);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createRulesHeaderTexture(double width, double height) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    verticalGradient(d, 0xD6C23C, 0xBAA935, 255, w, h);
    d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w, h, true);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createRulesBackgroundTexture(double width, double height,
                                                                                  double headerHeight) {
    const int w = clamp(width);
    const int h = whole(clamp(height) - headerHeight);
    VectorDrawing d;
    verticalGradient(d, 0x007A18, 0x005C11, 255, w, h);
    d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w, h, true);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createScrollerTexture(double width, double height) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    d.beginFill(0xFFFFFF, 0.5);
    d.drawRoundRect(0, 0, w, h, w, w);
    d.endFill();
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createInputTexture(std::uint32_t lineColor) {
    const double side = 60.0 * scale();
    const int size = whole(side + 2.0);
    VectorDrawing d;
    d.lineStyle(2, lineColor, 1.0, VectorDrawing::Caps::Round, true, false);
    d.beginFill(0xFFFFFF);
    d.drawRect(1, 1, side, side);
    d.endFill();
    return finish(d, size, size, true);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createGameBackgroundTexture(double width, double height) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    VectorDrawing d;
    d.beginFill(0x007114);
    d.drawRect(0, 0, w, h);
    d.endFill();
    d.beginGradientFill(VectorDrawing::GradientType::Radial, {0x007114, 0x002D08}, {0.4, 0.4}, {0, 255},
                        VectorDrawing::gradientBox(w, h));
    d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w, h, true);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createPointBoxListItemRendererBackground(
    double width, double height, const std::vector<double>& marginList, bool topLine) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    VectorDrawing d;
    d.lineStyle(2, 0xFFFFFF, 0.5, VectorDrawing::Caps::Square, false, false);
    if (topLine) {
        d.moveTo(0, 1);
        d.lineTo(w, 1);
    }
    d.moveTo(0, h - 1);
    d.lineTo(w, h - 1);
    for (std::size_t i = 0; i < 3 && i < marginList.size(); ++i) {
        const double x = marginList[i] * scale();
        d.moveTo(x, 0);
        d.lineTo(x, h);
    }
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createShieldBackgroundTexture(double width, double height) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    const double r = std::floor(w / 2.0);
    VectorDrawing d;
    d.beginGradientFill(VectorDrawing::GradientType::Radial, {0xFBFBFB, 0xFBFBFB}, {0.75, 0.0}, {0, 255},
                        VectorDrawing::gradientBox(w, h));
    d.drawCircle(r, r, r);
    d.endFill();
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createInboxListRendererSkin(double width, double height) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    verticalGradient(d, 0xFBFBFB, 0xE2E2E2, 255, w, h);
    d.drawRect(0, 0, w, h);
    d.endFill();
    d.lineStyle(2, 0xAFAFAF, 1.0, VectorDrawing::Caps::Square, false, false);
    d.moveTo(0, h - 1);
    d.lineTo(w, h - 1);
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTableHighlight(double width) {
    const int w = clamp(width * scale());
    const double r = std::floor(w / 2.0);
    VectorDrawing d;
    if (r > 0) {
        d.beginFill(0x6279A4);
        d.drawCircle(r, r, r);
        d.endFill();
    }
    return finish(d, w, w, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createAdvertisementCloseButton(double width,
                                                                                    std::uint32_t color) {
    const int w = clamp(width * scale());
    const double r = std::floor(w / 2.0);
    VectorDrawing d;
    if (r > 0) {
        d.beginFill(color);
        d.drawCircle(r, r, r);
        d.endFill();
    }
    // The cross's bounds include its 2-pixel lines; its top left edge goes where it is centred on the disc.
    const double a = 0.8 * r;
    const double crossSize = a + 2.0;
    const double left = std::floor(w / 2.0) - std::floor(crossSize / 2.0) + 1.0;
    const double top = left;
    d.lineStyle(2, 0x000000, 1.0, VectorDrawing::Caps::None, true, false);
    d.moveTo(left, top);
    d.lineTo(left + a, top + a);
    d.moveTo(left, top + a);
    d.lineTo(left + a, top);
    return finish(d, w, w, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialButton(double width, double height,
                                                                          const std::optional<Corners>& corners) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    d.lineStyle(1, 0x000000, 1.0, VectorDrawing::Caps::Round, true, false);
    d.beginFill(0xFFFFFF, 0.4);
    if (corners) roundedRect(d, w, h, *corners, 1, 1);
    else d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w + 2, h + 2, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialButtonHighlight(
    double width, double height, const std::optional<Corners>& corners) {
    const int w = whole(width), h = whole(height);
    VectorDrawing d;
    d.beginFill(0x000000, 0.4);
    if (corners) roundedRect(d, w, h, *corners, 1, 1);
    else d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w + 2, h + 2, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialHeader(double width, double height,
                                                                          const Corners& corners) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    VectorDrawing d;
    d.beginFill(0x6078AB);
    roundedRect(d, w, h, corners);
    d.endFill();
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createTutorialBackground(double width, double height,
                                                                              const Corners& corners) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    VectorDrawing d;
    d.beginFill(0xFFFFFF);
    roundedRect(d, w, h, corners);
    d.endFill();
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createAlertBackground(double width, double height,
                                                                           const Corners& corners) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    VectorDrawing d;
    verticalGradient(d, 0x007114, 0x004F0E, 125, w, h);
    roundedRect(d, w, h, corners);
    d.endFill();
    return finish(d, w, h, false);
}

std::shared_ptr<platform::Texture> VeskDynamicTexture::createLanguageListSelectedBackground(double width,
                                                                                          double height) {
    const int w = clamp(width * scale()), h = clamp(height * scale());
    VectorDrawing d;
    verticalGradient(d, 0xD4C13C, 0xBAA934, 125, w, h);
    d.drawRect(0, 0, w, h);
    d.endFill();
    return finish(d, w, h, false);
}

std::vector<VeskDynamicTexture::Named> VeskDynamicTexture::createStartUpTextures(double stageWidth,
                                                                                double stageHeight) {
    const double s = scale();
    const double W = stageWidth;
    const double H = stageHeight;
    return {
        {"rules_menu_button", createRulesMenuButtonTexture(150, 75)},
        {"rules_background", createRulesBackgroundTexture(W * s, H * s, 30 * s)},
        {"rules_header_background", createRulesHeaderTexture(W * s, 30 * s)},
        {"scroller_bg", createScrollerTexture(3 * s, 9 * s)},
        {"input_bg", createInputTexture(0xAFAFAF)},
        {"input_bg_focus", createInputTexture(0xF5680B)},
        {"game_background", createGameBackgroundTexture(W, H)},
        {"inboxListRendererSkin", createInboxListRendererSkin(80 * s, 40 * s)},
        {"ad_close_button", createAdvertisementCloseButton(20, 0x919191)},
        {"ad_close_button_highlight", createAdvertisementCloseButton(20, 0x4D4D4D)},
        {"tutorial_back_button", createTutorialButton(60 * s, 30 * s, Corners{4, 0, 0, 4})},
        {"tutorial_back_button_higlight", createTutorialButtonHighlight(120, 60, Corners{4, 0, 0, 4})},
        {"tutorial_next_button", createTutorialButton(60 * s, 30 * s, Corners{0, 4, 4, 0})},
        {"tutorial_next_button_higlight", createTutorialButtonHighlight(120, 60, Corners{0, 4, 4, 0})},
        {"tutorial_end_button", createTutorialButton(60 * s, 30 * s, Corners{4})},
        {"tutorial_end_button_higlight", createTutorialButtonHighlight(60 * s, 30 * s, Corners{4})},
        {"tutorial_header", createTutorialHeader(120, 60, Corners{10 * s, 10 * s, 0, 0})},
        {"tutorial_background", createTutorialBackground(120, 60, Corners{0, 0, 10 * s, 10 * s})},
        {"alert_background", createAlertBackground(60, 30, Corners{4})},
        {"language_list_selected_item_bg", createLanguageListSelectedBackground(60, 30)},
    };
}

}  // namespace vesk::app
