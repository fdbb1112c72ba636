/*
 * Exercises text on the app's own fonts: registration, family lists, SVG words, measured layouts,
 * text fields and rejected input. The fixture loads the fonts into the shared FontRegistry::main()
 * before a test body runs, and skips the test where they are absent. A TextFormat then goes into a
 * TextLayout or TextField, whose sizes, line counts, families or pixels are compared with one
 * another or with the box. As the registry outlives a single test, a test must leave its list of
 * families as it found it.
 */
#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/display/Painter.hpp"
#include "platform/draw/SvgRenderer.hpp"
#include "platform/support/TestFonts.hpp"
#include "platform/text/FontRegistry.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/TextLayout.hpp"

using namespace vesk::platform;

namespace {

// Registers the app's four fonts once for every test of this file.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::registerAppFonts()) GTEST_SKIP() << "the app's fonts are not in " << test::appFontFolder();
    }
};

const char* kLatvian = "Ābece: čūska, ģimene, ķirbis, ļoti, ņaudēt, šķūnis, žogs, zīle, ĀČĒĢĪĶĻŅŠŪŽ";
const char* kRussian = "Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖЗИЙ";

// Counts the pixels of a drawing that hold some ink.
int inkedPixels(const std::vector<std::uint32_t>& px) {
    int n = 0;
    // The top byte is read as coverage. The limit of 0x40, about a quarter of 0xff, leaves out the
    // faintest edge pixels: 0x30 is not counted, 0x80 is.
    for (auto p : px) n += (p >> 24) > 0x40 ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(TextTest, TheFourFamiliesAreRegisteredUnderTheirNames) {
    const auto& f = FontRegistry::main().families();
    for (const char* name : {"Amarante", "Arbutus Slab", "PT Serif", "Philosopher"}) {
        EXPECT_NE(std::find(f.begin(), f.end(), name), f.end()) << name;
    }
    // Pango sees these four (besides its generic aliases) and no font of the system, even when asked for one.
    auto seen = FontRegistry::main().availableFamilies();
    std::erase_if(seen, [](const std::string& n) { return n == "Sans" || n == "Serif" || n == "Monospace" || n == "System-ui"; });
    // The map's own order is not relied on. Sorting goes by bytes, so PT Serif comes before
    // Philosopher, as T (0x54) is less than h (0x68).
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Amarante", "Arbutus Slab", "PT Serif", "Philosopher"}));
    PangoContext* context = pango_font_map_create_context(FontRegistry::main().fontMap());
    for (const char* asked : {"DejaVu Sans 12", "Sans 12", "Liberation Serif 12"}) {
        PangoFontDescription* d = pango_font_description_from_string(asked);
        // Pango loads the closest font it has, so getting a font back says nothing about which one
        // it is; the family is read from its description and must be one of the registered four.
        PangoFont* font = pango_font_map_load_font(FontRegistry::main().fontMap(), context, d);
        ASSERT_NE(font, nullptr) << asked;
        PangoFontDescription* got = pango_font_describe(font);
        const std::string family = pango_font_description_get_family(got);
        EXPECT_NE(std::find(f.begin(), f.end(), family), f.end()) << asked << " gave " << family;
        pango_font_description_free(got);
        pango_font_description_free(d);
        g_object_unref(font);
    }
    g_object_unref(context);
}

// Draws one word of SVG text in a family, as librsvg lays it out.
std::vector<std::uint32_t> svgWord(const std::string& family) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='40'><text x='4' y='30' "
                            "font-size='24' font-family='" + family + "'>Vesk Ж</text></svg>";
    int w = 0, h = 0;
    return SvgRenderer::rasterize({svg.begin(), svg.end()}, 1.0, w, h);
}

TEST_F(TextTest, SvgTextIsDrawnWithTheRegisteredFontsOnly) {
    std::vector<std::vector<std::uint32_t>> ours;
    for (const char* family : {"Amarante", "Arbutus Slab", "PT Serif", "Philosopher"}) {
        ours.push_back(svgWord(family));
        EXPECT_GT(inkedPixels(ours.back()), 50) << family;
    }
    // Pango's default map has to be the registry's own, so that text laid out through the default
    // map finds the same fonts.
    EXPECT_EQ(pango_cairo_font_map_get_default(), FontRegistry::main().fontMap());
    EXPECT_NE(ours[0], ours[3]) << "the family asked for is the one drawn";
    // A family installed on the system draws as one of ours.
    const auto system = svgWord("DejaVu Sans");
    // The unknown family must give exactly the pixels of one of the four words above; which one is
    // left open.
    EXPECT_NE(std::find(ours.begin(), ours.end(), system), ours.end());
}

TEST_F(TextTest, FamilyListsResolveAgainstTheRegisteredFamilies) {
    struct Case {
        const char* written;
        const char* resolved;
    };
    // Quotes go, names match without regard to case or spaces, unknown names drop out, and PT
    // Serif is added at the end unless it is there already. For "Comic Sans, Philosopher" the
    // first is dropped, the second is kept and PT Serif is added.
    const Case cases[] = {
        {"\"Amarante\", \"PT Serif\"", "Amarante,PT Serif"},
        {"Amarante\", \"PT Serif\"", "Amarante,PT Serif"},  // the style reader drops only the first quote
        {"arbutusslab", "Arbutus Slab,PT Serif"},
        {"Philosopher", "Philosopher,PT Serif"},
        {"PT Serif", "PT Serif"},
        {"Comic Sans, Philosopher", "Philosopher,PT Serif"},
        {"Helvetica", "PT Serif"},
        {"", "PT Serif"},
    };
    for (const Case& tc : cases) EXPECT_EQ(FontRegistry::main().resolve(tc.written), tc.resolved) << tc.written;
}

TEST_F(TextTest, LatvianAndRussianHaveNoMissingLetterInAnyFamily) {
    for (const char* family : {"Amarante", "Arbutus Slab", "PT Serif", "Philosopher"}) {
        for (const char* line : {kLatvian, kRussian}) {
            TextFormat format;
            format.font = family;
            format.size = 20;
            TextLayout layout(line, format);
            EXPECT_EQ(layout.missingGlyphs(), 0) << family << ": " << line;
            EXPECT_GT(layout.width(), 100) << family;
        }
    }
}

TEST_F(TextTest, MissingLettersComeFromPtSerifAndUnknownFamiliesFallBackToIt) {
    TextFormat format;
    format.font = "Amarante";
    EXPECT_EQ(TextLayout("Ābece", format).firstFamily(), "Amarante");
    EXPECT_EQ(TextLayout("Съешь", format).firstFamily(), "PT Serif") << "Amarante has no Cyrillic";
    format.font = "Philosopher";
    EXPECT_EQ(TextLayout("Ķ", format).firstFamily(), "PT Serif") << "Philosopher lacks Ķ";
    EXPECT_EQ(TextLayout("Ж", format).firstFamily(), "Philosopher");
    format.font = "DejaVu Sans";  // installed on the system, but never used
    EXPECT_EQ(TextLayout("Text", format).firstFamily(), "PT Serif");
}

TEST_F(TextTest, WrappingBreaksBetweenWordsWithinTheWidth) {
    TextFormat format;
    format.size = 16;
    const std::string text = "one two three four five six seven eight nine ten";
    TextLayout single(text, format);
    TextLayout wrapped(text, format, 120);
    EXPECT_EQ(single.lineCount(), 1);
    EXPECT_GT(wrapped.lineCount(), 2);
    EXPECT_LE(wrapped.width(), 120.0);
    // More than two lines means at least three, so the wrapped block is taller than two single
    // lines.
    EXPECT_GT(wrapped.height(), single.height() * 2);

    // A word longer than the line is broken inside.
    TextLayout longWord("Pneumonoultramicroscopicsilicovolcanoconiosis", format, 80);
    EXPECT_GT(longWord.lineCount(), 1);
    EXPECT_LE(longWord.width(), 80.0);
}

TEST_F(TextTest, LeadingAddsSpaceBetweenLinesOnly) {
    TextFormat format;
    format.size = 14;
    TextLayout plain("a\nb\nc", format);
    format.leading = 10;
    TextLayout spaced("a\nb\nc", format);
    EXPECT_NEAR(spaced.height() - plain.height(), 20.0, 0.5) << "two gaps of 10 points";
    TextFormat unspaced = format;
    unspaced.leading = 0;
    EXPECT_NEAR(TextLayout("a", format).height(), TextLayout("a", unspaced).height(), 0.01) << "one line: no gap";
}

TEST_F(TextTest, SizeInPointsIsTheSameAtEveryScale) {
    TextFormat format;
    format.size = 18;
    TextLayout layout("Vesk — Ābece Съешь", format);
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    auto px1 = layout.render(layout.width(), layout.height(), 1.0, 0, 0, w1, h1);
    auto px2 = layout.render(layout.width(), layout.height(), 2.0, 0, 0, w2, h2);
    // The width is rounded up to whole pixels; taking off 1e-6 first keeps a product such as
    // 200.0000001 from becoming 201.
    EXPECT_EQ(w2, static_cast<int>(std::ceil(layout.width() * 2 - 1e-6)));
    // The two widths are rounded up separately, so they may be one off: 70.3 points give 71 and
    // 141 pixels, against 142.
    EXPECT_NEAR(w2, 2 * w1, 1);
    // The max guards the division when nothing was drawn. The tolerance allows for blurred edges,
    // whose share of the ink changes with the scale.
    const double ratio = static_cast<double>(inkedPixels(px2)) / std::max(1, inkedPixels(px1));
    EXPECT_NEAR(ratio, 4.0, 0.8) << "twice the size each way holds four times the ink";
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheBox) {
    TextFormat format;
    format.size = 12;
    for (bool wrap : {true, false}) {
        TextField left(300, 40, "short", format);
        left.setWordWrap(wrap);
        format.align = TextAlign::Center;
        TextField center(300, 40, "short", format);
        center.setWordWrap(wrap);
        format.align = TextAlign::Right;
        TextField right(300, 40, "short", format);
        right.setWordWrap(wrap);
        // Set back to left for the next pass, which builds its first field from this same format.
        // The bounds are read after this, so the fields must hold on to the alignment they were
        // built with.
        format.align = TextAlign::Left;
        const double w = left.textWidth();
        EXPECT_NEAR(left.textBounds().x, 0, 0.5) << wrap;
        // A text 40 wide in the box of 300 starts at 130 when centred and at 260 when
        // right-aligned.
        EXPECT_NEAR(center.textBounds().x, (300 - w) / 2, 0.5) << wrap;
        EXPECT_NEAR(right.textBounds().x, 300 - w, 0.5) << wrap;
    }
}

TEST_F(TextTest, AutoSizeFollowsTheText) {
    TextFormat format;
    format.size = 12;
    TextField field(100, 10, "a rather long line that will not fit into a hundred points", format);
    field.setAutoSize(TextFieldAutoSize::Vertical);
    EXPECT_DOUBLE_EQ(field.width(), 100);
    EXPECT_GT(field.height(), 30);
    field.setAutoSize(TextFieldAutoSize::Horizontal);
    EXPECT_GT(field.width(), 200);
    EXPECT_EQ(field.numLines(), 1);
    // Empty text still counts as one line.
    field.setText("");
    EXPECT_EQ(field.numLines(), 1);
}

TEST_F(TextTest, TextIsDrawnOnWholePixels) {
    // Keeps the vertices of the latest submit instead of drawing them; texture, blend mode and
    // indices are ignored.
    struct Recorder : Painter {
        std::vector<PaintVertex> got;
        void submit(const Texture*, BlendMode, const std::vector<PaintVertex>& v, const std::vector<std::uint16_t>&) override {
            got = v;
        }
        void clipChanged(const std::optional<Rectangle>&) override {}
    };
    TextField field(200, 30, "Vesk", TextFormat{});
    field.setPosition(10.3, 5.6);
    Recorder painter;
    // Pushing the field first brings its position of 10.3, 5.6 into the vertices, which gives the
    // rounding something to correct.
    painter.pushObject(field);
    field.render(painter);
    ASSERT_EQ(painter.got.size(), 4u);
    EXPECT_FLOAT_EQ(painter.got[0].x, std::round(painter.got[0].x));
    EXPECT_FLOAT_EQ(painter.got[0].y, std::round(painter.got[0].y));
    ASSERT_TRUE(field.texture());
    EXPECT_EQ(field.texture()->scale(), 1.0);
}

TEST_F(TextTest, BadInputIsReportedAndSurvived) {
    const std::string bogus = std::string(VESK_BUILD_DIR) + "/not_a_font.ttf";
    { std::ofstream(bogus) << "not a font"; }
    const auto before = FontRegistry::main().families().size();
    // registerFont answers with the family name, so an empty string means that nothing was added,
    // both for bytes that are no font and for a file that does not exist.
    EXPECT_EQ(FontRegistry::main().registerFont(bogus), "");
    EXPECT_EQ(FontRegistry::main().registerFont(bogus + ".missing"), "");
    EXPECT_EQ(FontRegistry::main().families().size(), before);
    std::remove(bogus.c_str());

    // Bytes that are not UTF-8 are laid out with replacement marks instead of being dropped.
    TextLayout broken(std::string("Vesk \xff\xfe end"), TextFormat{});
    EXPECT_GT(broken.width(), TextLayout("Vesk end", TextFormat{}).width());
}
