// Runs the vesk-selfplay command as a user would and reads its transcript.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace vesk::bot {
namespace {

// VESK_BUILD_DIR and VESK_SOURCE_DIR must be defined by the build as string literals; the paths do
// not depend on the directory the tests are started from.
const std::string COMMAND = std::string(VESK_BUILD_DIR) + "/tools/selfplay/vesk-selfplay";

struct Transcript {
    // Stays -1 when the command could not be started or did not exit by itself, so it can be
    // confused neither with success (0) nor with a refused command line (2).
    int status = -1;
    std::vector<std::string> lines;
};

// The shell splits args into words, so one string carries several options and an empty one carries
// none. Error output is dropped, which leaves standard output alone in the lines.
Transcript selfplay(const std::string& args) {
    Transcript run;
    FILE* pipe = popen((COMMAND + " " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    std::string out;
    char buffer[65536];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // The output is read to its end first: pclose waits for the command, and a command blocked on
    // a full pipe would never finish.
    const int raw = pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code has to be unpacked. After a
    // death by signal there is no exit code and the status becomes -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    return run;
}

class SelfPlayCommandTest : public ::testing::Test {
protected:
    // Both macros return from SetUp, and gtest does not run the test body after a fatal failure or
    // a skip there, so no test goes on to start an absent command.
    void SetUp() override {
        if (std::filesystem::exists(COMMAND)) return;
        // Under CI a command that was not built is a failure, never a silent skip.
        if (std::getenv("CI") != nullptr) GTEST_FAIL() << COMMAND << " is not built";
        GTEST_SKIP() << COMMAND << " is not built";
    }
};

// A file that cannot be opened gives an empty list rather than an error; the caller's check of the
// line count catches that.
std::vector<std::string> fixtureLines(const std::string& name) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/tests/bot/fixtures/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Transcripts recorded before the seat was reworked: the same seed must still give the same game, byte for byte.
struct KeptTranscript {
    const char* file;
    const char* args;
};

TEST_F(SelfPlayCommandTest, KeptTranscriptsReplayByteForByte) {
    const KeptTranscript kept[] = {
        {"seed1-bot-little-on.jsonl", "--rounds 40 --seed 1 --human bot --little-contract on"},
        {"seed2-bot-little-off.jsonl", "--rounds 40 --seed 2 --human bot --little-contract off"},
        {"seed3-random-little-on.jsonl", "--rounds 40 --seed 3 --human random --little-contract on"},
        {"seed4-random-little-off.jsonl", "--rounds 40 --seed 4 --human random --little-contract off"},
        {"seed11-random-little-on.jsonl", "--rounds 40 --seed 11 --human random --little-contract on"},
    };
    for (const auto& transcript : kept) {
        const auto expected = fixtureLines(transcript.file);
        // One header line and 40 rounds. Checked before the command runs, so a damaged fixture is
        // not taken for a changed game.
        ASSERT_EQ(expected.size(), 41u) << transcript.file << " is missing or cut";
        const auto run = selfplay(transcript.args);
        EXPECT_EQ(run.status, 0) << transcript.args;
        ASSERT_EQ(run.lines.size(), expected.size()) << transcript.args;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Stops at the first differing line, since a changed game is likely to differ in
            // everything after it.
            ASSERT_EQ(run.lines[i], expected[i]) << transcript.file << ", line " << i + 1;
        }
    }
}

// No --human option is given, and the header shows the default: all three seats are driven by the
// bot.
TEST_F(SelfPlayCommandTest, PlaysCompleteRoundsWithAgreeingRecords) {
    const auto run = selfplay("--rounds 40 --seed 11");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 41u);
    const auto header = nlohmann::json::parse(run.lines.front());
    EXPECT_EQ(header["game"]["format"], 2);
    EXPECT_EQ(header["game"]["seed"], 11);
    EXPECT_EQ(header["game"]["drivers"], nlohmann::json({"bot", "bot", "bot"}));
    EXPECT_EQ(header["game"]["users"], nlohmann::json({"human_user", "player_1", "player_2"}));
    for (std::size_t i = 1; i < run.lines.size(); ++i) {
        const auto round = nlohmann::json::parse(run.lines[i]);
        EXPECT_EQ(round["round"], i - 1);
        EXPECT_EQ(round["dealer"], (i - 1) % 3) << "the deal passes round the table";
        // Three hands of eight cards and two more make the 26.
        EXPECT_EQ(round["deck"].size(), 26u);
        for (const auto& hand : round["hands"]) EXPECT_EQ(hand.size(), 8u);
        // These keys hold one record for each of the three seats. Views 1 and 2 are compared with
        // view 0, so a seat that counted differently from the others is found.
        for (int view = 1; view < 3; ++view) {
            for (const char* key : {"card_points", "trick_counts", "points", "totals", "winners"}) {
                EXPECT_EQ(round[key][view], round[key][0]) << key << " of round " << i - 1;
            }
        }
        const std::string contract = round["contract"];
        // The points of all the cards add up to 120. Only view 0 is summed, as the loop above has
        // shown the views to be equal.
        if (contract == "standard" || contract == "vesk") {
            int points = 0;
            for (const auto& p : round["card_points"][0]) points += p.get<int>();
            EXPECT_EQ(points, 120) << "round " << i - 1;
        }
        if (contract == "standard") {
            EXPECT_EQ(round["buried"].size(), 2u);
        }
        // Three players with eight cards each make 24 plays; a maza_vesk round is not held to that
        // number.
        if (contract != "maza_vesk") {
            EXPECT_EQ(round["plays"].size(), 24u);
        }
    }
}

TEST_F(SelfPlayCommandTest, TheSameSeedGivesTheSameTranscript) {
    // The two runs are separate processes, so nothing but the command line can make them agree.
    const auto first = selfplay("--rounds 15 --seed 3 --human random");
    const auto second = selfplay("--rounds 15 --seed 3 --human random");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.lines, second.lines);
    const auto other = selfplay("--rounds 15 --seed 4 --human random");
    EXPECT_NE(first.lines, other.lines);
    EXPECT_EQ(nlohmann::json::parse(first.lines.front())["game"]["drivers"][0], "random");
}

TEST_F(SelfPlayCommandTest, WithoutTheLittleContractNobodyBidsIt) {
    // The random user bids every bid it is offered: with the option the little contract shows, without it never.
    auto littleContracts = [](const Transcript& run) {
        // A round in which the little contract is both bid and played adds 2 here, one for the bid
        // and one for the contract. That does no harm, as the tests ask only whether the sum is
        // zero.
        int count = 0;
        for (std::size_t i = 1; i < run.lines.size(); ++i) {
            const auto round = nlohmann::json::parse(run.lines[i]);
            if (round["contract"] == "maza_vesk") ++count;
            for (const auto& bid : round["bids"]) count += bid == "take_little_vesk" ? 1 : 0;
        }
        return count;
    };
    const auto on = selfplay("--rounds 60 --seed 9 --human random --little-contract on");
    const auto off = selfplay("--rounds 60 --seed 9 --human random --little-contract off");
    ASSERT_EQ(on.status, 0);
    ASSERT_EQ(off.status, 0);
    EXPECT_EQ(nlohmann::json::parse(off.lines.front())["game"]["maza_vesk"], false);
    EXPECT_GT(littleContracts(on), 0);
    EXPECT_EQ(littleContracts(off), 0);
}

// The seed is required, since rounds alone are refused, and so are zero rounds, unknown values and
// unknown options. Empty output shows that the refusal comes before the header is written.
TEST_F(SelfPlayCommandTest, AMalformedCommandLineIsRefusedWithoutOutput) {
    for (const char* args : {"", "--rounds 0 --seed 1", "--rounds 5", "--rounds x --seed 1",
                             "--rounds 5 --seed 1 --human nobody", "--rounds 5 --seed 1 --little-contract maybe",
                             "--rounds 5 --seed 1 --colour red"}) {
        const auto run = selfplay(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.lines.empty()) << args;
    }
}

}  // namespace
}  // namespace vesk::bot
