#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vesk::tools {

// The command line of vesk-selfplay.
struct SelfPlayOptions {
    long rounds = 1;              // rounds to play
    std::uint64_t seed = 1;       // seed of the one random source
    bool littleContract = true;   // whether the little contract may be bid
    std::string human = "bot";    // how the user's seat chooses: "bot" or "random"

    // Reads the arguments; false (with `error` set) for a malformed command line.
    static bool parse(const std::vector<std::string>& args, SelfPlayOptions& out, std::string& error);
    // The usage line.
    static const char* usage();
};

}  // namespace vesk::tools
