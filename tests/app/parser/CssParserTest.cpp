/*
 * Checks the reading of style sheet text into a list of rules, each with a selector and a shared
 * block of name and value pairs. The cases cover the order of rules and properties, the rewriting
 * of names and font families, and repeated declarations. Damaged input is also covered: the parser
 * returns what it could read and puts a message for each problem into an optional list.
 */
#include "app/parser/CssParser.hpp"

#include <gtest/gtest.h>

namespace vesk::app {
namespace {

using Props = std::vector<CssParser::Property>;

// Property names are lower-cased before the dashes are folded, so TEXT-ALIGN becomes textAlign,
// while selectors keep their case. The last declaration of a block needs no semicolon, and an
// empty block still gives a rule with an empty property list.
TEST(CssParser, ReadsRulesInOrderWithCamelCaseNames) {
    const auto rules = CssParser::parse(R"(
        /* menu */
        .menuButton { color: #FFF2C4; font-family: "Amarante"; font-size: 22; text-align: center; }
        .LabelRight{leading:4;TEXT-ALIGN:right}
        .empty {}
    )");
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].selector, ".menuButton");
    EXPECT_EQ(*rules[0].properties, (Props{{"color", "#FFF2C4"},
                                          {"fontFamily", "\"Amarante"},
                                          {"fontSize", "22"},
                                          {"textAlign", "center"}}));
    EXPECT_EQ(rules[1].selector, ".LabelRight");
    EXPECT_EQ(*rules[1].properties, (Props{{"leading", "4"}, {"textAlign", "right"}}));
    EXPECT_EQ(rules[2].selector, ".empty");
    EXPECT_TRUE(rules[2].properties->empty());
}

// Quotes of either kind are removed and one double quote is put in front of the whole value, even
// if the sheet had none. In a list of families the blank after the comma goes too, but blanks
// inside a name stay. An empty value gets no mark, yet its property is kept.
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
        ASSERT_EQ(rules[0].properties->size(), 1u) << c.css;
        EXPECT_EQ((*rules[0].properties)[0].second, c.value) << c.css;
    }
}

// A comma list gives one rule per selector. The colon and semicolons inside the comment must not
// split a declaration, nor must the semicolon inside the quotes.
TEST(CssParser, SelectorListsCommentsAndQuotedSeparators) {
    const auto rules = CssParser::parse(".a, .b { color: #102030; /* not: here; */ font-family: \"x;y\"; }");
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].selector, ".a");
    EXPECT_EQ(rules[1].selector, ".b");
    EXPECT_EQ(*rules[1].properties, (Props{{"color", "#102030"}, {"fontFamily", "\"x;y"}}));
}

TEST(CssParser, TheSelectorsOfAListShareOneBlock) {
    // 300 selectors over a block of 300 declarations: one block, not 300 copies of it.
    std::string css;
    for (int i = 0; i < 300; ++i) css += (i ? ", .s" : ".s") + std::to_string(i);
    css += " {";
    for (int i = 0; i < 300; ++i) css += " p" + std::to_string(i) + ": " + std::to_string(i) + ";";
    css += " } .other { p0: 1; }";
    const auto rules = CssParser::parse(css);
    ASSERT_EQ(rules.size(), 301u);
    // Compares addresses, not contents: equal copies would pass a comparison by value and hide the
    // cost of 300 blocks.
    for (std::size_t i = 1; i < 300; ++i) ASSERT_EQ(rules[i].properties.get(), rules[0].properties.get()) << i;
    EXPECT_EQ(rules[0].properties->size(), 300u);
    EXPECT_EQ(rules[299].selector, ".s299");
    EXPECT_NE(rules[300].properties.get(), rules[0].properties.get());
    EXPECT_EQ(*rules[300].properties, (Props{{"p0", "1"}}));
}

TEST(CssParser, ALaterDeclarationReplacesTheEarlierValue) {
    const auto rules = CssParser::parse(".a { color: #111111; font-size: 10; color: #222222; }");
    ASSERT_EQ(rules.size(), 1u);
    // The replaced color keeps its first place ahead of fontSize.
    EXPECT_EQ(*rules[0].properties, (Props{{"color", "#222222"}, {"fontSize", "10"}}));

    // Many names, each written twice: every one keeps its place and its last value.
    std::string css = ".b {";
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1000; ++i) css += " n" + std::to_string(i) + ": " + std::to_string(round * 1000 + i) + ";";
    }
    const auto many = CssParser::parse(css + " }");
    ASSERT_EQ(many.size(), 1u);
    ASSERT_EQ(many[0].properties->size(), 1000u);
    // The second round writes 1 * 1000 + i, so n0 ends as 1000 and n999 as 1999.
    EXPECT_EQ((*many[0].properties)[0], (CssParser::Property{"n0", "1000"}));
    EXPECT_EQ((*many[0].properties)[999], (CssParser::Property{"n999", "1999"}));
}

// A declaration without a colon is dropped and reported, and the rest of its block survives. A
// block that the text ends in is closed there, so .open keeps its font size, and its message names
// the selector.
TEST(CssParser, BrokenSheetsAreReadAsFarAsPossibleAndReported) {
    std::vector<std::string> problems;
    const auto rules = CssParser::parse(".ok { color: #010203; broken; } .open { font-size: 12", &problems);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(*rules[0].properties, (Props{{"color", "#010203"}}));
    EXPECT_EQ(rules[1].selector, ".open");
    EXPECT_EQ(*rules[1].properties, (Props{{"fontSize", "12"}}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("broken"), std::string::npos);
    EXPECT_NE(problems[1].find(".open"), std::string::npos);

    problems.clear();
    // An unclosed comment swallows the rest of the sheet, which leaves no rules and one message.
    EXPECT_TRUE(CssParser::parse("/* never closed .a { color: #fff; }", &problems).empty());
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_TRUE(CssParser::parse("").empty());
}

TEST(CssParser, CamelCase) {
    EXPECT_EQ(CssParser::camelCase("font-family"), "fontFamily");
    EXPECT_EQ(CssParser::camelCase("Text-Align"), "textAlign");
    EXPECT_EQ(CssParser::camelCase("color"), "color");
    // A leading dash is dropped without raising the letter after it.
    EXPECT_EQ(CssParser::camelCase("-webkit-x"), "webkitX");
}

}  // namespace
}  // namespace vesk::app
