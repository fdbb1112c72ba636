#pragma once

#include <string>

namespace vesk::bot {

// Whether two seat ids are the same text, as PlayerPositions::same tells. The seat ids differ in their length or
// in their last letter, so the ids of different seats are told apart without a compare of the whole text; this
// runs for every card played.
inline bool sameSeatText(const std::string& a, const std::string& b) {
    if (&a == &b) return true;
    if (a.size() != b.size() || (!a.empty() && a.back() != b.back())) return false;
    return a == b;
}

}  // namespace vesk::bot
