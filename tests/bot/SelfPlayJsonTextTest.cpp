// The transcript's hand-written JSON must read back as the very bytes a JSON library writes, escapes included.

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/selfplay/JsonText.hpp"

namespace vesk::tools {
namespace {

struct TextCase {
    const char* name;
    std::string text;
};

class JsonTextStringTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(JsonTextStringTest, WritesWhatTheLibraryDumps) {
    std::string out = "x";  // appends after what is there
    json_text::appendString(out, GetParam().text);
    EXPECT_EQ(out, "x" + nlohmann::ordered_json(GetParam().text).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextStringTest,
    ::testing::Values(TextCase{"empty", ""}, TextCase{"card_id", "queen_club"},
                      TextCase{"quote_and_backslash", "a\"b\\c\""},
                      TextCase{"named_controls", std::string("\b\t\n\f\r")},
                      TextCase{"other_controls", std::string("\x01\x1f\x0b", 3) + std::string(1, '\0') + "end"},
                      TextCase{"delete_kept", "a\x7f"}, TextCase{"utf8_kept", "Ģ\xc3\xa9 — Ж"},
                      TextCase{"escape_at_both_ends", "\"mid\n"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(JsonTextTest, NumbersAndArraysAsTheLibraryDumps) {
    const std::vector<long> numbers = {0, 9, 10, -1, 42, LONG_MAX, LONG_MIN};
    std::string out;
    json_text::appendArray(out, numbers, [](std::string& to, long n) { json_text::appendNumber(to, n); });
    EXPECT_EQ(out, nlohmann::ordered_json(numbers).dump());

    const std::vector<std::string> none;
    out.clear();
    json_text::appendArray(out, none, [](std::string& to, const std::string& s) { json_text::appendString(to, s); });
    EXPECT_EQ(out, "[]");
}

}  // namespace
}  // namespace vesk::tools
