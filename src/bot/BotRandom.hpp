#pragma once

#include <cstddef>
#include <vector>

namespace vesk::bot {

// The computer players' one way to choose at random: every candidate gets the same chance, drawn from the
// app's shared random source, so a seed (or a scripted source) makes their play repeatable.
class BotRandom {
public:
    // An index in [0, count) with every value equally likely; 0 for a count of 0 or 1 (no draw is taken).
    static std::size_t index(std::size_t count);

    // One element of the list, each equally likely; a default value for an empty list.
    template <class T>
    static T pick(const std::vector<T>& candidates) {
        if (candidates.empty()) return T{};
        return candidates[index(candidates.size())];
    }
};

}  // namespace vesk::bot
