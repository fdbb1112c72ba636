/*
 * Walks the arguments as name and value pairs and stores each accepted value in `out`, stopping at
 * the first bad one. Options may come in any order, and a repeated one overwrites the earlier
 * value. Options left out keep what `out` already held.
 */
#include "SelfPlayOptions.hpp"

#include <charconv>

namespace vesk::tools {

namespace {
// The whole text must be the number: "12x" stops at the x, short of `end`, and empty or
// out-of-range text sets `ec`. "-1" fails for the unsigned seed but parses for the signed rounds,
// where the range test refuses it.
template <class T>
bool number(const std::string& text, T& out) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* SelfPlayOptions::usage() {
    return "usage: vesk-selfplay --rounds N --seed S [--little-contract on|off] [--human bot|random]";
}

bool SelfPlayOptions::parse(const std::vector<std::string>& args, SelfPlayOptions& out, std::string& error) {
    bool haveRounds = false;
    bool haveSeed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Tested before the name is looked at, so an unknown last word is reported as lacking a
        // value.
        if (i + 1 >= args.size()) {
            error = "missing value after " + name;
            return false;
        }
        const std::string& value = args[++i];
        if (name == "--rounds") {
            if (!number(value, out.rounds) || out.rounds < 1) {
                error = "--rounds wants a whole number of at least 1, not \"" + value + "\"";
                return false;
            }
            haveRounds = true;
        } else if (name == "--seed") {
            if (!number(value, out.seed)) {
                error = "--seed wants a whole number of 0 or more, not \"" + value + "\"";
                return false;
            }
            haveSeed = true;
        } else if (name == "--little-contract") {
            if (value != "on" && value != "off") {
                error = "--little-contract wants on or off, not \"" + value + "\"";
                return false;
            }
            out.littleContract = value == "on";
        } else if (name == "--human") {
            if (value != "bot" && value != "random") {
                error = "--human wants bot or random, not \"" + value + "\"";
                return false;
            }
            out.human = value;
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    // Both fields have defaults, so only these flags show whether the options were given; an empty
    // command line ends here.
    if (!haveRounds || !haveSeed) {
        error = "--rounds and --seed are required";
        return false;
    }
    return true;
}

}  // namespace vesk::tools
