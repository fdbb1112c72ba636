/*
 * Pins the list of supported languages and its lookups, which differ in how they treat letter case
 * and unknown codes.
 */
#include "app/domain/Languages.hpp"

#include <gtest/gtest.h>

namespace vesk::app {
namespace {

TEST(Languages, OrderAndOwnNames) {
    EXPECT_EQ(Languages::LANGUAGES, (std::vector<std::string>{"de", "en", "lv", "ru"}));
    // The index needs the exact lower-case code, while hasLanguage ignores case. The label follows
    // the index: "RU" is a known language but has index -1, so it gets the fallback label
    // "Latviešu", just as "fr" does.
    const struct {
        const char* code;
        int index;
        bool has;
        const char* label;
    } cases[] = {
        {"de", 0, true, "Deutsch"},   {"en", 1, true, "English"}, {"lv", 2, true, "Latviešu"},
        {"ru", 3, true, "Русский"},   {"RU", -1, true, "Latviešu"}, {"En", -1, true, "Latviešu"},
        {"fr", -1, false, "Latviešu"}, {"", -1, false, "Latviešu"}, {"eng", -1, false, "Latviešu"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Languages::getLanguageIndex(c.code), c.index) << c.code;
        EXPECT_EQ(Languages::hasLanguage(c.code), c.has) << c.code;
        EXPECT_EQ(Languages::getLanguageLabelByID(c.code), c.label) << c.code;
    }
}

TEST(Languages, NormaliseGivesTheLowerCaseCodeOrNothing) {
    EXPECT_EQ(Languages::normalise("RU"), "ru");
    EXPECT_EQ(Languages::normalise("lV"), "lv");
    EXPECT_EQ(Languages::normalise("fr"), "");
    // Blanks are not trimmed, so a padded code counts as unknown.
    EXPECT_EQ(Languages::normalise(" en"), "");
}

}  // namespace
}  // namespace vesk::app
