#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vesk::bot {

// The place in `ids` of the id an event carries, or N for none of them, so that a listener switches on it. As
// KnownIds::find: the engine raises each id as the process's one copy, found by its address; a copy is found by
// its text. The list is a constant of the listener, put in the order of how often its ids come.
template <std::size_t N>
std::size_t placeOfId(const std::string& id, const std::array<const std::string*, N>& ids) {
    for (std::size_t i = 0; i < N; ++i) {
        if (&id == ids[i]) return i;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (id == *ids[i]) return i;
    }
    return N;
}

}  // namespace vesk::bot
