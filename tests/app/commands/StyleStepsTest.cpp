/*
 * Runs the step that loads a style sheet and the step that parses it, and checks which sheet a
 * language gets, what formats come out and how each step fails. The load step leaves the bytes in
 * the asset manager under "style"; the parse step reads them, fills the style service and removes
 * them from the manager. Parsing therefore needs a finished load, and the language has to be set
 * before both because it decides the path. The step that prepares a reload empties the style and
 * language services, and a new load and parse fill the styles again.
 */
#include <gtest/gtest.h>

#include "app/commands/CleanAssetsForReload.hpp"
#include "app/commands/LoadCssCommand.hpp"
#include "app/commands/ParseStylesCommand.hpp"
#include "app/support/ShellFixture.hpp"

namespace vesk::app {
namespace {

using foundation::CommandEvent;
using Strings = std::vector<std::string>;

class StyleSteps : public testing::ShellFixture {
protected:
    // Runs "load_style" and "parse_style" for the code; gives the ids that "parse_style" reported.
    Strings loadAndParse(const std::string& code) {
        appConfig()->setCurrentLanguage(code);
        auto load = std::make_shared<LoadCssCommand>("load_style");
        auto loadIds = record(*load);
        load->start();
        // The load ends only when the clock turns; without this the parse step would find no
        // bytes.
        runClock();
        EXPECT_EQ(loadIds->back(), CommandEvent::FINISHED);
        auto parse = std::make_shared<ParseStylesCommand>("parse_style");
        auto parseIds = record(*parse);
        parse->start();
        // The parse step finishes within `start()`, so the list is already complete here and needs
        // no clock.
        return *parseIds;
    }
};

TEST_F(StyleSteps, TheRussianSheetServesRussianOnly) {
    const struct {
        const char* code;
        const char* path;
    } cases[] = {{"ru", "content/css/ru/style.css"},
                 {"de", "content/css/style.css"},
                 {"en", "content/css/style.css"},
                 {"lv", "content/css/style.css"}};
    // The rows share one style service and "ru" comes first. Getting "Amarante" for "de" right
    // after it shows that a parse replaces the earlier rules.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(loadAndParse(c.code).back(), CommandEvent::FINISHED);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(LoadCssCommand::stylePath(c.code), c.path);
        // The two test sheets differ in the font of "menuButton".
        EXPECT_EQ(style()->getTextFormatByID("menuButton")->font,
                  c.path == std::string("content/css/style.css") ? "Amarante" : "PT Serif")
            << c.code;
    }
}

TEST_F(StyleSteps, TextFormatsFromTheSheet) {
    ::testing::internal::CaptureStderr();
    loadAndParse("en");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The test sheet has a faulty declaration on purpose. It is reported, and the other rules are
    // still read, as the checks below show.
    EXPECT_NE(err.find("content/css/style.css"), std::string::npos) << "the broken declaration is reported: " << err;
    EXPECT_EQ(assets->getByteArray("style"), nullptr) << "the sheet leaves the asset manager once read";

    // Members not set here keep their defaults, so comparing whole formats also proves that the
    // rule sets nothing more than these.
    TextFormat menu;
    menu.color = 0xFFF2C4;
    menu.font = "Amarante";
    menu.size = 22;
    menu.leading = 2;
    menu.align = TextAlign::Center;
    EXPECT_EQ(style()->getTextFormatByID("menuButton"), menu);
    // Style ids are found in whatever letter case they are asked for.
    EXPECT_EQ(style()->getTextFormatByID("MENUBUTTON"), menu);

    TextFormat label;
    label.color = 0xFFF2C4;  // "0x" and "#" with the same digits agree
    label.font = "Arbutus Slab";
    label.size = 14;
    label.align = TextAlign::Right;
    EXPECT_EQ(style()->getTextFormatByID("labelRight"), label);
    EXPECT_EQ(style()->getTextFormatByID("LabelRight"), label);

    TextFormat title;  // three digits stay a three-digit number; a size that is no number stays unset
    // As a colour this is 0x000FFF and not white: the digits are not doubled to 0xFFFFFF as in the
    // CSS short form.
    title.color = 0xFFF;
    EXPECT_EQ(style()->getTextFormatByID("popupTitle"), title) << "justified text is left-aligned";

    TextFormat named;
    named.color = 0;
    EXPECT_EQ(style()->getTextFormatByID("named"), named) << "a colour given by name is black";
    EXPECT_EQ(style()->getTextFormatByID("a"), TextFormat{}) << "a rule without declarations is kept";
    TextFormat nine;
    nine.size = 9;
    EXPECT_EQ(style()->getTextFormatByID("y"), nine);

    // An unknown id gives no value, which differs from the empty format of a rule without
    // declarations, so a caller can tell the two apart.
    EXPECT_EQ(style()->getTextFormatByID("nothing"), std::nullopt);
    EXPECT_EQ(style()->getTextFormatByID(""), std::nullopt);
    EXPECT_EQ(style()->getCssStyleById(""), nullptr) << "the one-character selector was dropped";
    EXPECT_EQ(style()->getCssStyleById("LABELRIGHT")->getPropertyValueByID("textAlign"), "right");
}

TEST_F(StyleSteps, EveryRequestGivesAFreshFormat) {
    ::testing::internal::CaptureStderr();
    loadAndParse("en");
    ::testing::internal::GetCapturedStderr();
    auto first = style()->getTextFormatByID("menuButton");
    // The change stays in the caller's copy; the next request still gives the 22 from the sheet.
    first->size = 99;
    EXPECT_EQ(style()->getTextFormatByID("menuButton")->size, 22);
}

TEST_F(StyleSteps, CleanAssetsEmptiesBothServicesUntilTheNextParse) {
    ::testing::internal::CaptureStderr();
    loadAndParse("en");
    ::testing::internal::GetCapturedStderr();
    // Added by hand, because `loadAndParse` fills only the style service and the step has to empty
    // both.
    language()->addTextList("mainMenu", {std::make_shared<TextItem>("about_btn_text", "About")});
    const auto record = style()->getCssStyleById("menuButton");

    auto clean = std::make_shared<CleanAssetsForReload>("clean_assets");
    // `this->` is needed as the local variable `record` hides the fixture's method of that name.
    auto ids = this->record(*clean);
    clean->start();
    EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FINISHED}));
    EXPECT_EQ(style()->getTextFormatByID("menuButton"), std::nullopt);
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "");
    // Whoever keeps a record across a reload holds an empty one and has to ask for it again after
    // the next parse.
    EXPECT_TRUE(record->data().empty()) << "records handed out before are destroyed";

    ::testing::internal::CaptureStderr();
    loadAndParse("ru");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(style()->getTextFormatByID("menuButton")->font, "PT Serif");
}

TEST_F(StyleSteps, AMissingSheetFailsTheStepNamingTheSheet) {
    // The language decides which sheet the failure names. No load runs in this test, so the parse
    // step finds nothing to read.
    appConfig()->setCurrentLanguage("en");
    auto parse = std::make_shared<ParseStylesCommand>("parse_style");
    auto ids = record(*parse);
    ::testing::internal::CaptureStderr();
    parse->start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FAILED}));
    const BootFailure failure = BootFailure::forStep("parse_style", parse.get());
    EXPECT_EQ(failure.textId, BootFailure::MISSING_STYLE_SHEET);
    EXPECT_EQ(failure.fileName, "content/css/style.css");
    EXPECT_NE(err.find(failure.englishMessage()), std::string::npos) << err;
}

TEST_F(StyleSteps, LoadFailsOnlyWithoutAnAssetManager) {
    // A missing file is no failure of this step: in the boot over the content without a sheet it
    // is "parse_style" that reports it. Having no asset manager to load with is what fails here.
    assetsController()->addAssets(nullptr);
    auto load = std::make_shared<LoadCssCommand>("load_style");
    auto ids = record(*load);
    ::testing::internal::CaptureStderr();
    load->start();
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FAILED}));
}

}  // namespace
}  // namespace vesk::app
