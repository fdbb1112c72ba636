/*
 * Runs the two language steps against the test content: the load step brings the XML documents
 * into the asset manager, and the parse step moves their texts into the language service and takes
 * the documents out again. Loading completes only when the clock runs, so a test starts the load,
 * runs the clock and then parses. Besides the lookups, the tests cover an unreadable file, a
 * missing asset manager and a load that is destroyed or let go while it is running.
 */
#include <gtest/gtest.h>

#include "app/commands/LoadLanguageCommand.hpp"
#include "app/commands/ParseLanguageCommand.hpp"
#include "app/support/ShellFixture.hpp"
#include "platform/assets/AssetManager.hpp"

namespace vesk::app {
namespace {

using foundation::CommandEvent;
using Strings = std::vector<std::string>;

class LanguageSteps : public testing::ShellFixture {
protected:
    // Runs "load_language" and "parse_language" for the code; gives the ids each reported.
    std::pair<Strings, Strings> loadAndParse(const std::string& code) {
        appConfig()->setCurrentLanguage(code);
        auto load = std::make_shared<LoadLanguageCommand>("load_language");
        auto parse = std::make_shared<ParseLanguageCommand>("parse_language");
        // Both recorders are attached before either step starts, because STARTED is reported
        // during start() itself and would otherwise be missed.
        auto loadIds = record(*load);
        auto parseIds = record(*parse);
        load->start();
        EXPECT_EQ(*loadIds, Strings{CommandEvent::STARTED}) << "loading waits for the asset manager";
        runClock();
        parse->start();
        return {*loadIds, *parseIds};
    }
};

TEST_F(LanguageSteps, LoadBringsTheLanguageFileAndTheAcknowledgements) {
    appConfig()->setCurrentLanguage("en");
    auto load = std::make_shared<LoadLanguageCommand>("load_language");
    load->start();
    runClock();
    // Only the load has run so far, so both documents are still in the manager; parsing would
    // remove them.
    EXPECT_NE(assets->getXml("language"), nullptr);
    EXPECT_NE(assets->getXml("acknowledgements"), nullptr);
    EXPECT_EQ(assets->getByteArray("style"), nullptr) << "nothing but the language files";

    const auto [loadIds, parseIds] = loadAndParse("en");
    EXPECT_EQ(loadIds, (Strings{CommandEvent::STARTED, CommandEvent::FINISHED}));
    EXPECT_EQ(parseIds, (Strings{CommandEvent::STARTED, CommandEvent::FINISHED}));
}

// Two rules meet here. Within one collection the first of two equal ids wins, so "about_btn_text"
// gives "About". Between collections of the same name the later one replaces the earlier as a
// whole: the acknowledgements file also has a "general", so "ok" comes from there and "yes", which
// it lacks, is no longer found.
TEST_F(LanguageSteps, LookupsFollowTheFileOrderAndTheLaterCollection) {
    loadAndParse("en");
    const struct {
        const char* text;
        const char* collection;
        const char* expected;
    } cases[] = {
        {"about_btn_text", "mainMenu", "About"},              // the first of two equal ids
        {"settings_btn_text", "mainMenu", "Settings"},
        {"about_btn_text", "general", ""},                    // only in another collection
        {"deal", "log", "{USER_ID} deals & shuffles\n      the cards"},  // trimmed, inner break kept
        {"odd", "log", "Any child counts"},
        {"", "log", "no id"},
        {"ok", "general", "OK from acknowledgements"},        // a later collection replaces, across files
        {"yes", "general", ""},
        {"acknowledgements", "acknowledgements", "Fonts under the SIL Open Font License."},
        {"anything", "empty", ""},
        {"anything", "missing", ""},
        {"About_btn_text", "mainMenu", ""},                   // ids compare exactly
        {"about_btn_text", "mainmenu", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language()->getTextById(c.text, c.collection), c.expected) << c.text << "@" << c.collection;
    }
    // The texts above were found after the documents had gone, so the service does not need them
    // once parsing is done.
    EXPECT_EQ(assets->getXml("language"), nullptr) << "both documents leave the asset manager";
    EXPECT_EQ(assets->getXml("acknowledgements"), nullptr);
}

TEST_F(LanguageSteps, TheCurrentLanguageChoosesTheFolder) {
    loadAndParse("ru");
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "Об игре");
}

// An unreadable file does not stop the sequence: both steps report FINISHED, and the error output
// names the path. The acknowledgements are a separate document, so their text is still found while
// the menu's is not.
TEST_F(LanguageSteps, AnUnreadableLanguageFileIsNamedAndTheStepStillCompletes) {
    ::testing::internal::CaptureStderr();
    const auto [loadIds, parseIds] = loadAndParse("de");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loadIds.back(), CommandEvent::FINISHED);
    EXPECT_EQ(parseIds.back(), CommandEvent::FINISHED);
    EXPECT_NE(err.find("content/language/de/language.xml"), std::string::npos) << err;
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "");
    EXPECT_EQ(language()->getTextById("acknowledgements", "acknowledgements"),
              "Fonts under the SIL Open Font License.");
}

TEST_F(LanguageSteps, RemoveAllItemsEmptiesTheServiceAndDestroysTheItems) {
    loadAndParse("en");
    language()->removeAllItems();
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "");
    EXPECT_EQ(language()->getTextById("acknowledgements", "acknowledgements"), "");

    // The test keeps its own pointer to the item, so the item outlives its removal. Its cleared id
    // and text show that the service destroys the items and does not merely drop them; whoever
    // still holds one is left with an empty item.
    auto item = std::make_shared<TextItem>("a", "b");
    language()->addTextList("c", {item});
    language()->removeAllItems();
    EXPECT_EQ(item->id(), "");
    EXPECT_EQ(item->text(), "");
}

TEST_F(LanguageSteps, LoadFailsWithAMessageWhenThereIsNoAssetManager) {
    // With the manager taken away the step fails inside start(), so no clock run is needed before
    // the ids are read.
    assetsController()->addAssets(nullptr);
    auto load = std::make_shared<LoadLanguageCommand>("load_language");
    auto ids = record(*load);
    ::testing::internal::CaptureStderr();
    load->start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FAILED}));
    EXPECT_EQ(load->failure().textId, BootFailure::STEP_FAILED);
    // The error output must carry the same English message that the step's failure gives, along
    // with the step's id.
    EXPECT_NE(err.find(load->failure().englishMessage()), std::string::npos) << err;
    EXPECT_NE(err.find("load_language"), std::string::npos) << err;
}

TEST_F(LanguageSteps, ALoadDestroyedWhileLoadingNeverReports) {
    appConfig()->setCurrentLanguage("en");
    auto load = std::make_shared<LoadLanguageCommand>("load_language");
    auto ids = record(*load);
    load->start();
    // Destroying comes between the start and the clock run, while the load is still pending. When
    // the clock then runs, no FINISHED or FAILED may follow the STARTED already reported.
    load->destroy();
    runClock();
    EXPECT_EQ(*ids, Strings{CommandEvent::STARTED});
    EXPECT_EQ(load->dispatcher(), nullptr);
}

TEST_F(LanguageSteps, AForgottenRunningLoadStillCompletes) {
    appConfig()->setCurrentLanguage("en");
    auto ids = std::make_shared<Strings>();
    {
        // The block ends the test's only pointer to the command while it is loading. The running
        // load has to stay alive without its caller until it has reported; the list of ids is held
        // outside the block, so the result can be read afterwards.
        auto load = std::make_shared<LoadLanguageCommand>("load_language");
        ids = record(*load);
        load->start();
    }
    runClock();
    EXPECT_EQ(ids->back(), CommandEvent::FINISHED);
}

}  // namespace
}  // namespace vesk::app
