/*
 * Draws the theme's textures at several scale factors and checks their names, order, sizes and
 * single pixels. The scale is a global that the drawers read, so a test sets it through a guard
 * object before it creates a texture. Sizes are compared in pixels on the source bitmap or in
 * points on the texture, where points are pixels divided by the texture's scale. Colours are
 * checked by reading ARGB pixels at chosen places, with alpha and colour tested separately.
 */
#include "app/theme/VeskDynamicTexture.hpp"

#include <gtest/gtest.h>

#include <map>

#include "app/domain/AppConstants.hpp"

namespace vesk::app {
namespace {

// The current scale factor for the life of the object.
class AtScale {
public:
    explicit AtScale(double s) { AppConstants::scale = s; }
    // Goes back to 1.0 and not to the value found at the start, so two of these must not be
    // nested.
    ~AtScale() { AppConstants::scale = 1.0; }
};

// Takes pixel coordinates, not points, and reads the bitmap row by row. There is no range check,
// so x and y must lie inside the source's pixel size.
std::uint32_t pixel(const platform::Texture& t, int x, int y) {
    const auto& src = *t.source();
    return src.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.pixelWidth()) +
                        static_cast<std::size_t>(x)];
}
// The top byte of an ARGB value: 0 is fully transparent, 255 fully opaque.
std::uint32_t alpha(std::uint32_t argb) { return argb >> 24; }
std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

// Each channel within `tolerance` of the expected colour (gradients are sampled between pixel centres).
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 6) {
    // Visits blue, green and red in that order. Alpha is left out, so a transparent pixel can pass
    // and callers that care test alpha themselves.
    for (int shift : {0, 8, 16}) {
        // The channels become signed before the subtraction; as unsigned values a negative
        // difference would wrap round to a huge number.
        const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST(VeskDynamicTexture, StartUpTexturesHaveTheirNamesOrderAndPixelSizes) {
    // Most sizes are points times scale, with fractions cut off: scroller_bg is 3 x 9 at scale 1
    // and 4 x 13 at 1.5, from 4.5 x 13.5. Outlined shapes add 2 pixels after scaling, so input_bg
    // is 60 * 1.5 + 2 = 92. The back button's highlight is given in pixels and stays 122 x 62 at
    // all three scales, while the end button's highlight grows with the scale.
    const struct {
        double scale;
        std::map<std::string, std::pair<int, int>> pixels;
    } cases[] = {
        {1.0,
         {{"rules_menu_button", {150, 75}}, {"rules_background", {640, 330}}, {"rules_header_background", {640, 30}},
          {"scroller_bg", {3, 9}}, {"input_bg", {62, 62}}, {"game_background", {640, 360}},
          {"inboxListRendererSkin", {80, 40}}, {"ad_close_button", {20, 20}}, {"tutorial_back_button", {62, 32}},
          {"tutorial_back_button_higlight", {122, 62}}, {"tutorial_end_button_higlight", {62, 32}},
          {"tutorial_header", {120, 60}}, {"alert_background", {60, 30}}, {"language_list_selected_item_bg", {60, 30}}}},
        {1.5,
         {{"rules_menu_button", {150, 75}}, {"input_bg", {92, 92}}, {"input_bg_focus", {92, 92}},
          {"tutorial_back_button", {92, 47}}, {"tutorial_back_button_higlight", {122, 62}},
          {"tutorial_end_button_higlight", {92, 47}}, {"scroller_bg", {4, 13}}, {"alert_background", {90, 45}},
          {"rules_header_background", {960, 45}}, {"rules_background", {960, 495}}}},
        // Wider than 512 points at scale 4: the clamped backgrounds stop at 2048 pixels, the header does not.
        {4.0,
         {{"game_background", {2048, 1440}}, {"rules_background", {2048, 1320}}, {"rules_header_background", {2560, 120}},
          {"tutorial_back_button_higlight", {122, 62}}, {"ad_close_button", {80, 80}}}},
    };
    // The full list, in the order expected at all scales. The maps above give sizes for only some
    // of these names.
    const std::vector<std::string> order = {
        "rules_menu_button", "rules_background", "rules_header_background", "scroller_bg", "input_bg",
        "input_bg_focus", "game_background", "inboxListRendererSkin", "ad_close_button", "ad_close_button_highlight",
        "tutorial_back_button", "tutorial_back_button_higlight", "tutorial_next_button",
        "tutorial_next_button_higlight", "tutorial_end_button", "tutorial_end_button_higlight", "tutorial_header",
        "tutorial_background", "alert_background", "language_list_selected_item_bg"};

    for (const auto& c : cases) {
        // Must come before the textures are made, since their pixel sizes and their scale() follow
        // from it.
        AtScale at(c.scale);
        const auto textures = VeskDynamicTexture::createStartUpTextures(640, 360);
        // Stops the test on a wrong count, because the loop below indexes textures by the
        // positions in order.
        ASSERT_EQ(textures.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(textures[i].first, order[i]);
            ASSERT_TRUE(textures[i].second) << order[i];
            // The rules tab is the one texture kept at scale 1, so its 150 pixels stay 150 points
            // whatever the screen's factor.
            const double expectedScale = order[i] == "rules_menu_button" ? 1.0 : c.scale;
            EXPECT_EQ(textures[i].second->scale(), expectedScale) << order[i] << " at " << c.scale;
        }
        for (const auto& [name, size] : c.pixels) {
            auto it = std::find_if(textures.begin(), textures.end(), [&](const auto& t) { return t.first == name; });
            ASSERT_NE(it, textures.end()) << name;
            EXPECT_EQ(it->second->source()->pixelWidth(), size.first) << name << " at " << c.scale;
            EXPECT_EQ(it->second->source()->pixelHeight(), size.second) << name << " at " << c.scale;
        }
    }
}

TEST(VeskDynamicTexture, SizesInPointsFollowTheScaleFactor) {
    AtScale at(1.5);
    auto input = VeskDynamicTexture::createInputTexture(0xAFAFAF);
    // 60 points make 90 pixels at 1.5, and the fixed 2 pixels of edge bring that to 92, or 61.33
    // points.
    EXPECT_NEAR(input->width(), 60 + 2 / 1.5, 1e-9);
    // The arguments here are pixels already: 120 + 2 = 122 pixels, which shrink to 81.33 points.
    auto highlight = VeskDynamicTexture::createTutorialButtonHighlight(120, 60, VeskDynamicTexture::Corners{4});
    EXPECT_NEAR(highlight->width(), 122 / 1.5, 1e-9);
    EXPECT_NEAR(highlight->height(), 62 / 1.5, 1e-9);
    // This drawer ignores the scale factor, so points and pixels are the same number.
    auto menu = VeskDynamicTexture::createRulesMenuButtonTexture(150, 75);
    EXPECT_EQ(menu->width(), 150);
    EXPECT_EQ(menu->height(), 75);
}

TEST(VeskDynamicTexture, ClampedDrawersStayWithinOneTo2048Pixels) {
    AtScale at(4.0);
    // Width and height are clamped separately after scaling. 600 points at scale 4 would be 2400
    // pixels and stop at 2048; 0.1 points would be 0.4 pixels and rise to 1. The row of 700 x 10
    // is cut only in width and keeps its 40 pixels of height.
    const struct {
        const char* name;
        std::shared_ptr<platform::Texture> texture;
        int w, h;
    } cases[] = {
        {"table highlight of width 0", VeskDynamicTexture::createTableHighlight(0), 1, 1},
        {"table highlight of 600 points", VeskDynamicTexture::createTableHighlight(600), 2048, 2048},
        {"shield of 0 x 0", VeskDynamicTexture::createShieldBackgroundTexture(0, 0), 1, 1},
        {"point box row", VeskDynamicTexture::createPointBoxListItemRendererBackground(700, 10, {10, 20, 30}), 2048, 40},
        {"alert background", VeskDynamicTexture::createAlertBackground(0.1, 9000, {4}), 1, 2048},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.texture->source()->pixelWidth(), c.w) << c.name;
        EXPECT_EQ(c.texture->source()->pixelHeight(), c.h) << c.name;
    }
    // Nothing is drawn into a 1 x 1 highlight.
    EXPECT_EQ(alpha(pixel(*cases[0].texture, 0, 0)), 0u);
}

TEST(VeskDynamicTexture, GradientsRunFromTheFirstColourAtTheTopToTheSecondAtTheBottom) {
    AtScale at(1.0);
    const struct {
        const char* name;
        std::shared_ptr<platform::Texture> texture;
        std::uint32_t top, bottom;
    } cases[] = {
        {"rules tab", VeskDynamicTexture::createRulesMenuButtonTexture(150, 75), 0xD0020E, 0xAC020E},
        {"rules header", VeskDynamicTexture::createRulesHeaderTexture(100, 30), 0xD6C23C, 0xBAA935},
        {"rules background", VeskDynamicTexture::createRulesBackgroundTexture(100, 130, 30), 0x007A18, 0x005C11},
        // Stops 0 and 125: the second colour is reached halfway down and holds below.
        {"language row", VeskDynamicTexture::createLanguageListSelectedBackground(60, 30), 0xD4C13C, 0xBAA934},
    };
    for (const auto& c : cases) {
        const auto& t = *c.texture;
        const int w = t.source()->pixelWidth(), h = t.source()->pixelHeight();
        // The middle column is used so that rounded corners cannot affect the reading; the first
        // and last rows are where the end colours should show.
        EXPECT_TRUE(near(pixel(t, w / 2, 0), c.top)) << c.name;
        EXPECT_TRUE(near(pixel(t, w / 2, h - 1), c.bottom)) << c.name;
        // Needed because near() does not look at alpha.
        EXPECT_EQ(alpha(pixel(t, w / 2, h / 2)), 255u) << c.name;
    }
    // 125/255 of 30 rows is about 14.7, so row 16 is just past the second stop and must already
    // have the final colour.
    auto row = VeskDynamicTexture::createLanguageListSelectedBackground(60, 30);
    EXPECT_TRUE(near(pixel(*row, 30, 16), 0xBAA934)) << "below 125/255 of the height the second colour holds";
}

TEST(VeskDynamicTexture, ShapesLeaveTheirCornersAndOutsidesTransparent) {
    AtScale at(1.0);
    // The alert background's corners are rounded by 4 pixels.
    auto alert = VeskDynamicTexture::createAlertBackground(60, 30, {4});
    EXPECT_EQ(alpha(pixel(*alert, 0, 0)), 0u);
    EXPECT_EQ(alpha(pixel(*alert, 59, 29)), 0u);
    EXPECT_EQ(alpha(pixel(*alert, 30, 15)), 255u);

    // Only the left corners of the back button are rounded.
    auto back = VeskDynamicTexture::createTutorialButton(60, 30, VeskDynamicTexture::Corners{4, 0, 0, 4});
    EXPECT_LT(alpha(pixel(*back, 1, 1)), 128u);
    EXPECT_GT(alpha(pixel(*back, 60, 1)), 128u) << "the hairline closes the square corner";

    // A square shield glows most at its centre and fades out towards the rim.
    auto glow = VeskDynamicTexture::createShieldBackgroundTexture(40, 40);
    // The peak opacity is three quarters, about 191 of 255. The next reading lies 18 pixels above
    // the centre, close to the rim at 20.
    EXPECT_NEAR(static_cast<double>(alpha(pixel(*glow, 20, 20))), 0.75 * 255, 8);
    EXPECT_LT(alpha(pixel(*glow, 20, 2)), 40u);
    // A shield taller than wide holds its disc in the top square and leaves the rest transparent.
    auto shield = VeskDynamicTexture::createShieldBackgroundTexture(40, 80);
    EXPECT_GT(alpha(pixel(*shield, 20, 30)), 0u);
    EXPECT_EQ(alpha(pixel(*shield, 20, 60)), 0u);

    // The close button: a grey disc with a black cross at its centre, nothing outside the disc.
    auto close = VeskDynamicTexture::createAdvertisementCloseButton(20, 0x919191);
    EXPECT_EQ(alpha(pixel(*close, 0, 0)), 0u);
    // A tolerance of 40 lets some of the disc's grey blend into the cross, yet plain grey, 0x91 or
    // 145 per channel, would still fail.
    EXPECT_TRUE(near(pixel(*close, 10, 10), 0x000000, 40));
    // Straight above the centre the reading falls on the disc, clear of the arms of the cross.
    EXPECT_TRUE(near(pixel(*close, 10, 3), 0x919191));

    // The table highlight is a disc of its colour.
    auto ring = VeskDynamicTexture::createTableHighlight(40);
    EXPECT_TRUE(near(pixel(*ring, 20, 20), 0x6279A4));
    // About 26 pixels from the centre, outside the radius of 20.
    EXPECT_EQ(alpha(pixel(*ring, 1, 1)), 0u);

    // Opaque backgrounds are drawn opaque.
    auto game = VeskDynamicTexture::createGameBackgroundTexture(100, 50);
    EXPECT_EQ(alpha(pixel(*game, 0, 0)), 255u);
    EXPECT_TRUE(near(pixel(*game, 50, 25), 0x007114, 4)) << "the radial gradient starts as the baize colour";
    // The shift binds tighter than the mask, so this takes the green channel, the strongest one in
    // the baize colour.
    EXPECT_LT(rgb(pixel(*game, 0, 0)) >> 8 & 0xFF, 0x71u) << "and darkens towards the rim";
}

}  // namespace
}  // namespace vesk::app
