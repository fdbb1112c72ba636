/*
 * Pins down how a count and a language code choose one of three word forms, and how a form becomes
 * a text id. The two steps are tested apart, with the form as the value that links them.
 */
#include "app/text/CountWords.hpp"

#include <gtest/gtest.h>

namespace vesk::app {
namespace {

using Form = CountWords::Form;

// In "ru" the last two digits 11 to 14 win over the last digit: 21 is ONE, but 111 is MANY. In
// "lv" FEW covers the endings 2 to 9, while 11 to 19 and round tens are MANY. The other codes, the
// empty one included, give ONE for exactly 1, so "en" 21 is MANY.
TEST(CountWords, EachLanguagePicksTheFormByTheNumbersLastDigits) {
    const struct {
        const char* language;
        std::uint64_t count;
        Form form;
    } cases[] = {
        {"ru", 0, Form::MANY},  {"ru", 1, Form::ONE},   {"ru", 2, Form::FEW},    {"ru", 4, Form::FEW},
        {"ru", 5, Form::MANY},  {"ru", 11, Form::MANY}, {"ru", 12, Form::MANY},  {"ru", 14, Form::MANY},
        {"ru", 20, Form::MANY}, {"ru", 21, Form::ONE},  {"ru", 22, Form::FEW},   {"ru", 24, Form::FEW},
        {"ru", 25, Form::MANY}, {"ru", 101, Form::ONE}, {"ru", 111, Form::MANY}, {"ru", 112, Form::MANY},
        {"ru", 120, Form::MANY},
        {"lv", 0, Form::MANY},  {"lv", 1, Form::ONE},   {"lv", 2, Form::FEW},    {"lv", 9, Form::FEW},
        {"lv", 10, Form::MANY}, {"lv", 11, Form::MANY}, {"lv", 19, Form::MANY},  {"lv", 20, Form::MANY},
        {"lv", 21, Form::ONE},  {"lv", 22, Form::FEW},  {"lv", 30, Form::MANY},  {"lv", 101, Form::ONE},
        {"lv", 111, Form::MANY},
        {"en", 0, Form::MANY},  {"en", 1, Form::ONE},   {"en", 2, Form::MANY},   {"en", 21, Form::MANY},
        {"de", 1, Form::ONE},   {"de", 11, Form::MANY}, {"", 1, Form::ONE},      {"", 3, Form::MANY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountWords::formOf(c.language, c.count), c.form) << c.language << " " << c.count;
    }
}

// MANY adds no suffix, so a word's plain id doubles as its plural text; the other two forms append
// "_few" or "_one".
TEST(CountWords, TheManyFormIsTheWordsOwnId) {
    EXPECT_EQ(CountWords::textId("points", Form::MANY), "points");
    EXPECT_EQ(CountWords::textId("points", Form::FEW), "points_few");
    EXPECT_EQ(CountWords::textId("tricks", Form::ONE), "tricks_one");
}

}  // namespace
}  // namespace vesk::app
