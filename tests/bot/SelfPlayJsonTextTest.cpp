// The transcript's hand-written JSON must read back as the very bytes a JSON library writes, escapes included.

#include <gtest/gtest.h>

#include <array>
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

TEST_P(JsonTextStringTest, ALineWritesWhatTheLibraryDumps) {
    std::string buffer;
    json_text::Line line(buffer);
    line.put('x');
    line.string(GetParam().text);
    EXPECT_EQ(line.text(), "x" + nlohmann::ordered_json(GetParam().text).dump());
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

TEST(JsonTextLineTest, NumbersAsTheLibraryDumps) {
    std::string buffer;
    json_text::Line line(buffer);
    for (const long n : {0L, 9L, 10L, -1L, 42L, LONG_MAX, LONG_MIN}) {
        line.start();
        line.number(n);
        EXPECT_EQ(line.text(), nlohmann::ordered_json(n).dump()) << n;
    }
}

TEST(JsonTextLineTest, KeepsEveryPiecePastItsFirstRoomAndStartsAfresh) {
    // Fixed-size pieces carry bytes beyond their size: the next piece must write over them.
    std::array<char, json_text::Line::CHUNK> chunk{};
    chunk.fill('#');
    const std::string card = "\"queen_diamond\",";
    std::copy(card.begin(), card.end(), chunk.begin());
    std::string buffer, expected = "[";
    json_text::Line line(buffer);
    line.put('[');
    for (int i = 0; i < 5000; ++i) {  // far past the room a line starts with
        line.chunk(chunk.data(), card.size());
        line.number(i);
        line.raw(",");
        expected += card + std::to_string(i) + ",";
    }
    line.replaceLast(']');
    expected.back() = ']';
    EXPECT_EQ(line.text(), expected);

    // A piece written again, from where it lies, past the room the line has left.
    const std::size_t before = line.size();
    line.repeat(1, before);
    EXPECT_EQ(line.text(), expected + expected.substr(1));

    line.start();  // the next line reuses the buffer and holds only its own bytes
    line.raw("{}");
    EXPECT_EQ(line.text(), "{}");
}

}  // namespace
}  // namespace vesk::tools
