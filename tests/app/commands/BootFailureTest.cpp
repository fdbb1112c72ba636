/*
 * Checks how a failed start-up step is turned into words: a BootFailure holds the step's id, the
 * id of its text and a file name, and builds from them a title, a message and a hint. With a
 * language service it takes the localised texts, and each text that is lacking there falls back to
 * English on its own. Without a service everything is English.
 */
#include "app/commands/BootFailure.hpp"

#include <gtest/gtest.h>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/commands/LoadLanguageCommand.hpp"
#include "app/commands/ParseLanguageCommand.hpp"
#include "app/support/ShellFixture.hpp"

namespace vesk::app {
namespace {

class BootFailureTest : public testing::ShellFixture {
protected:
    // Fills the language service with the test content's Latvian texts.
    void loadLatvian() {
        // The language is set before the load starts, since it chooses the folder. The clock must
        // run before the parse step, as the load completes only then.
        appConfig()->setCurrentLanguage("lv");
        auto load = std::make_shared<LoadLanguageCommand>("load_language");
        load->start();
        runClock();
        std::make_shared<ParseLanguageCommand>("parse_language")->start();
    }
};

TEST_F(BootFailureTest, MessagesComeFromTheErrorsTextsWithTheirPlaceholdersFilled) {
    loadLatvian();
    // The second case has no file name: its text takes the step's id as the placeholder instead.
    // The first and third put the file name in.
    const struct {
        BootFailure failure;
        const char* localised;
        const char* english;
    } cases[] = {
        {{"parse_style", BootFailure::MISSING_STYLE_SHEET, "content/css/style.css", {}},
         "Stilu fails „content/css/style.css” nav atrodams vai nav nolasāms.",
         "The style sheet “content/css/style.css” is missing or cannot be read."},
        {{"load_style", BootFailure::STEP_FAILED, "", {}},
         "Starta solis „load_style” netika pabeigts.",
         "The start-up step “load_style” did not complete."},
        // No Latvian text for it in the test content: English stands in.
        {{"init_deck", BootFailure::MISSING_CARD_DATA, "content/config/card_config.xml", {}},
         "The card data “content/config/card_config.xml” is missing or cannot be read.",
         "The card data “content/config/card_config.xml” is missing or cannot be read."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.failure.message(language().get()), c.localised) << c.failure.stepId;
        EXPECT_EQ(c.failure.englishMessage(), c.english) << c.failure.stepId;
    }
    // The flag picks the title: false for a failed start, true for a failed change of language.
    // The second title comes out in English although Latvian is loaded, as each text falls back by
    // itself.
    EXPECT_EQ(cases[0].failure.title(language().get(), false), "Vesk nevar sākt darbu");
    EXPECT_EQ(cases[0].failure.title(language().get(), true), "The language could not be changed");
    EXPECT_EQ(cases[0].failure.hint(nullptr), "Please reinstall Vesk.");
    // The test content has no Latvian advice: the English one follows the Latvian message.
    EXPECT_EQ(cases[0].failure.diagnostic(language().get(), false),
              "Vesk nevar sākt darbu: Stilu fails „content/css/style.css” nav atrodams vai nav nolasāms. "
              "Please reinstall Vesk.");
}

// A step is described from its id alone here, with no language service given. "init_deck" is known
// to need the card data, while an unknown id such as "odd_step" gets the general text, which then
// has to name the step.
TEST(BootFailure, StepsOfOtherCommandsAreDescribedByWhatTheyNeed) {
    const BootFailure deck = BootFailure::forStep("init_deck", nullptr);
    EXPECT_EQ(deck.textId, BootFailure::MISSING_CARD_DATA);
    EXPECT_EQ(deck.fileName, "content/config/card_config.xml");
    const BootFailure odd = BootFailure::forStep("odd_step", nullptr);
    EXPECT_EQ(odd.textId, BootFailure::STEP_FAILED);
    EXPECT_NE(odd.englishMessage().find("odd_step"), std::string::npos);
    EXPECT_EQ(AbstractStepCommand::describeFailure("init_deck", nullptr), deck.englishMessage());
}

// userMessage joins the message and the reinstall hint, so both the file and the advice must be
// found in it. With no service to ask for a language, "load_language" names the file in the "lv"
// folder.
TEST(BootFailure, WithoutTheLanguagesTextsTheMessageIsEnglishAndNamesTheFile) {
    const struct {
        const char* step;
        const char* file;
    } cases[] = {{"parse_style", "content/css/style.css"},
                 {"init_deck", "content/config/card_config.xml"},
                 {"load_language", "content/language/lv/language.xml"}};
    for (const auto& c : cases) {
        const BootFailure failure = BootFailure::forStep(c.step, nullptr);
        EXPECT_EQ(failure.title(nullptr, false), "Vesk cannot start");
        const std::string message = failure.userMessage(nullptr);
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find("reinstall"), std::string::npos) << message;
    }
    EXPECT_EQ(BootFailure::forStep("parse_style", nullptr).title(nullptr, true), "The language could not be changed");
    // A language code adds a folder to the style sheet's path: "ru" turns content/css/style.css
    // into content/css/ru/style.css.
    EXPECT_EQ(BootFailure::missingFile("parse_style", "ru"), "content/css/ru/style.css");
}

}  // namespace
}  // namespace vesk::app
