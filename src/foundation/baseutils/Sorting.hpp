#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/Random.hpp"

namespace vesk::foundation {

// The in-place shuffle of the deck.
class Sorting {
public:
    // Fisher-Yates from the front over any indexable list with size(): every order equally likely with a
    // uniform source. Draws from the app's random source.
    template <class List>
    static void fischerYatesSort(List& list) {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(platform::Random::main().below(static_cast<int>(n - i)));
            if (j != i) {
                using std::swap;
                swap(list[i], list[j]);
            }
        }
    }
};

}  // namespace vesk::foundation
