// Checks the shipped content against what the shell reads from it: every style id in both sheets with fonts that
// have the letters of their languages, and the same collections and text ids in all four language files.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "app/parser/LanguageParser.hpp"
#include "app/parser/StylesheetHelper.hpp"

namespace vesk::app {
namespace {

// The files in the source tree itself, not the small test content that the boot and style tests
// run on.
const std::filesystem::path kContent = std::filesystem::path(VESK_SOURCE_DIR) / "content";

// Each sheet needs a rule for every id in this list; a sheet may hold further rules, which are not
// checked. The ids are written in mixed case here and lowered for the search.
const std::vector<std::string> kStyleIds = {
    "advertisementHeadline", "advertisementText", "alert_message", "alert_title", "bootstrapHeadline", "bootstrapText",
    "copyright", "gameMenuButton",
    "hintBoxPlayerName", "hintBoxPlayerNameSelected", "inboxListMessage", "inboxListNick", "infoPanelLabel",
    "infoPanelLabelValue", "labelRight", "menuButton", "pointBoxFieldCenter", "pointBoxRowBlack", "pointBoxRowWhite",
    "popupTitle", "resultSentence", "resultTable", "rulesBackButton", "rulesBackButtonOver", "rulesCardValueTableLabel",
    "rulesCardValueTableLabelCenter", "rulesHeadline", "rulesMenuButtonLabel", "rulesTableHeadline",
    "rulesTableHeadlineCenter", "rulesText", "rulesTextSmall", "shield_text", "startGameInputText", "text",
    "tutorialButton"};

// The collections that each language file must have. A file may hold more, but then the others
// need them too, because the number of collections is compared with English.
const std::vector<std::string> kCollections = {
    "mainMenu", "gameMenu", "disclaimer", "gameLogin", "multiplayer_game", "general", "gamePointBox",
    "turn_decision", "info_panel", "result_table", "result", "log", "movement_info", "card_labels", "rules",
    "mini_rules", "about", "settings", "info_popup_msg", "advertisement", "tutorial"};

std::string readFile(const std::filesystem::path& path) {
    // Binary mode passes the bytes on unchanged. A file that cannot be opened gives an empty
    // string, so the caller checks first that it exists.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collection id to the text ids of a language file.
std::map<std::string, std::set<std::string>> textIds(const std::filesystem::path& path) {
    pugi::xml_document doc;
    const auto result = doc.load_file(path.c_str());
    // EXPECT and not ASSERT, as ASSERT cannot be used in a function that returns a value. After a
    // failed load the document is empty, the check of the root name fails as well and the map
    // comes back empty.
    EXPECT_TRUE(result) << path << ": " << result.description();
    EXPECT_STREQ(doc.document_element().name(), "language") << path;
    std::map<std::string, std::set<std::string>> ids;
    for (auto collection : doc.document_element().children("collection")) {
        // The entry is made even for a collection without texts, so an empty collection counts as
        // present.
        auto& set = ids[collection.attribute("id").value()];
        // The shell's own parser reads the items, so the ids compared are the ones the shell would
        // find.
        for (const auto& item : LanguageParser::parseLanguageCollectionToVector(collection)) set.insert(item->id());
    }
    return ids;
}

struct SheetCase {
    const char* path;
    std::set<std::string> fonts;  // families that have every letter of the sheet's languages
};

TEST(ContentFiles, EachSheetStylesEveryIdWithFontsThatHaveItsLetters) {
    const SheetCase cases[] = {
        {"css/style.css", {"Arbutus Slab", "Amarante", "PT Serif"}},  // Latvian, English, German
        {"css/ru/style.css", {"Philosopher", "PT Serif"}},           // Russian
    };
    for (const auto& c : cases) {
        const auto path = kContent / c.path;
        // Stops here for a missing sheet; `readFile` would turn it into an empty text, and the
        // failure would look like a missing rule.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        std::vector<std::string> problems;
        const auto styles = StylesheetHelper::parseStringToStyleList(readFile(path), &problems);
        // `front()` on an empty vector is undefined, hence the check before it. Only the first
        // problem is printed.
        EXPECT_TRUE(problems.empty()) << c.path << ": " << (problems.empty() ? "" : problems.front());
        for (const auto& id : kStyleIds) {
            // The parser gives ids in lower case, so the wanted id is lowered too: "menuButton" is
            // searched as "menubutton".
            const auto it = std::find_if(styles.begin(), styles.end(),
                                         [&](const auto& s) { return s->id() == CssStyleVO::lower(id); });
            // This has to stop the test, because the next line dereferences the iterator.
            ASSERT_NE(it, styles.end()) << c.path << " has no rule ." << id;
            const auto& style = **it;
            // Seven characters are "#" and six digits. The shorter form must not be shipped, since
            // the parser reads three digits as a plain number and would give a different colour.
            EXPECT_EQ(style.getPropertyValueByID("color").size(), 7u) << c.path << " ." << id << " colour as #RRGGBB";
            const std::string family = style.getPropertyValueByID("fontFamily");
            // At least one character has to remain after the first is cut off below; on an empty
            // value `substr(1)` would throw.
            ASSERT_GT(family.size(), 1u) << c.path << " ." << id;
            // The first character of the value is not part of a family name and is dropped. The
            // rest is split at the commas without trimming: "Amarante,PT Serif" gives "Amarante"
            // and "PT Serif", while a space after the comma would give " PT Serif", which is not
            // in the set.
            std::stringstream names(family.substr(1));
            for (std::string name; std::getline(names, name, ',');) {
                // Every family in the list is checked, not just the first, so a fallback must have
                // the letters as well.
                EXPECT_TRUE(c.fonts.count(name)) << c.path << " ." << id << " uses " << name;
            }
            EXPECT_FALSE(style.getPropertyValueByID("fontSize").empty()) << c.path << " ." << id;
        }
    }
}

TEST(ContentFiles, TheFourLanguageFilesHoldTheSameCollectionsAndTexts) {
    // Language code to collection id to the text ids in it.
    std::map<std::string, std::map<std::string, std::set<std::string>>> languages;
    for (const char* code : {"de", "en", "lv", "ru"}) {
        languages[code] = textIds(kContent / "language" / code / "language.xml");
        for (const auto& collection : kCollections) {
            EXPECT_TRUE(languages[code].count(collection)) << code << " lacks the collection " << collection;
        }
    }
    // English is the measure for the others. It is also compared with itself in the loop, which
    // passes trivially.
    const auto& english = languages["en"];
    for (const auto& [code, collections] : languages) {
        EXPECT_EQ(collections.size(), english.size()) << code;
        for (const auto& [collection, ids] : english) {
            const auto it = collections.find(collection);
            // Needed because `it->second` below must not be read from `end()`.
            if (it == collections.end()) continue;
            for (const auto& id : ids) EXPECT_TRUE(it->second.count(id)) << code << " lacks " << id << "@" << collection;
            // All English ids were looked up just before, so an equal count leaves no room for
            // extra ones: with 3 English ids, a file that has those 3 and one more gives 4 and
            // fails.
            EXPECT_EQ(it->second.size(), ids.size()) << code << " " << collection;
        }
    }
}

TEST(ContentFiles, AcknowledgementsAndPrivacyHaveTheirOneText) {
    // These two files stand directly in "language" and serve all four languages, so the comparison
    // above does not cover them.
    const auto acknowledgements = textIds(kContent / "language/acknowledgements.xml");
    // Must stop the test when the collection is missing, because `at()` on the next line would
    // throw.
    ASSERT_TRUE(acknowledgements.count("acknowledgements"));
    EXPECT_TRUE(acknowledgements.at("acknowledgements").count("acknowledgements"));
    const auto privacy = textIds(kContent / "language/privacy.xml");
    ASSERT_TRUE(privacy.count("privacy"));
    EXPECT_TRUE(privacy.at("privacy").count("privacy"));
}

}  // namespace
}  // namespace vesk::app
