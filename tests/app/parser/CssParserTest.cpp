#include "app/parser/CssParser.hpp"

#include <gtest/gtest.h>

namespace vesk::app {
namespace {

using Props = std::vector<CssParser::Property>;

TEST(CssParser, ReadsRulesInOrderWithCamelCaseNames) {
    const auto rules = CssParser::parse(R"(
        /* menu */
        .menuButton { color: #FFF2C4; font-family: "Amarante"; font-size: 22; text-align: center; }
        .LabelRight{leading:4;TEXT-ALIGN:right}
        .empty {}
    )");
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].selector, ".menuButton");
    EXPECT_EQ(rules[0].properties, (Props{{"color", "#FFF2C4"},
                                          {"fontFamily", "\"Amarante"},
                                          {"fontSize", "22"},
                                          {"textAlign", "center"}}));
    EXPECT_EQ(rules[1].selector, ".LabelRight");
    EXPECT_EQ(rules[1].properties, (Props{{"leading", "4"}, {"textAlign", "right"}}));
    EXPECT_EQ(rules[2].selector, ".empty");
    EXPECT_TRUE(rules[2].properties.empty());
}

TEST(CssParser, FontFamilyKeepsOneLeadingMarkAheadOfTheBareName) {
    const struct {
        const char* css;
        const char* value;
    } cases[] = {
        {".a{font-family:\"PT Serif\"}", "\"PT Serif"},
        {".a{font-family:'PT Serif'}", "\"PT Serif"},
        {".a{font-family: Philosopher ;}", "\"Philosopher"},
        {".a{font-family:\"Amarante\", \"PT Serif\"}", "\"Amarante,PT Serif"},
        {".a{font-family:}", ""},
    };
    for (const auto& c : cases) {
        const auto rules = CssParser::parse(c.css);
        ASSERT_EQ(rules.size(), 1u) << c.css;
        ASSERT_EQ(rules[0].properties.size(), 1u) << c.css;
        EXPECT_EQ(rules[0].properties[0].second, c.value) << c.css;
    }
}

TEST(CssParser, SelectorListsCommentsAndQuotedSeparators) {
    const auto rules = CssParser::parse(".a, .b { color: #102030; /* not: here; */ font-family: \"x;y\"; }");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].selector, ".a");
    EXPECT_EQ(rules[1].selector, ".b");
    EXPECT_EQ(rules[1].properties, (Props{{"color", "#102030"}, {"fontFamily", "\"x;y"}}));
}

TEST(CssParser, ALaterDeclarationReplacesTheEarlierValue) {
    const auto rules = CssParser::parse(".a { color: #111111; font-size: 10; color: #222222; }");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].properties, (Props{{"color", "#222222"}, {"fontSize", "10"}}));
}

TEST(CssParser, BrokenSheetsAreReadAsFarAsPossibleAndReported) {
    std::vector<std::string> problems;
    const auto rules = CssParser::parse(".ok { color: #010203; broken; } .open { font-size: 12", &problems);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].properties, (Props{{"color", "#010203"}}));
    EXPECT_EQ(rules[1].selector, ".open");
    EXPECT_EQ(rules[1].properties, (Props{{"fontSize", "12"}}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("broken"), std::string::npos);
    EXPECT_NE(problems[1].find(".open"), std::string::npos);

    problems.clear();
    EXPECT_TRUE(CssParser::parse("/* never closed .a { color: #fff; }", &problems).empty());
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_TRUE(CssParser::parse("").empty());
}

TEST(CssParser, CamelCase) {
    EXPECT_EQ(CssParser::camelCase("font-family"), "fontFamily");
    EXPECT_EQ(CssParser::camelCase("Text-Align"), "textAlign");
    EXPECT_EQ(CssParser::camelCase("color"), "color");
    EXPECT_EQ(CssParser::camelCase("-webkit-x"), "webkitX");
}

}  // namespace
}  // namespace vesk::app
