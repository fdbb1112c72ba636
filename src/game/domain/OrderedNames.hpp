#pragma once

#include <span>
#include <string_view>

namespace vesk::game {

// The order test shared by ranks and suits: a name list, strongest first.
class OrderedNames {
public:
    // Index of `name` in `order`, or -1.
    static int indexOf(std::span<const std::string_view> order, std::string_view name) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Whether `first` stands before `second`: false for empty or equal names and for a `first` outside the list;
    // true for a listed `first` against an unlisted `second`.
    static bool isBefore(std::span<const std::string_view> order, std::string_view first, std::string_view second) {
        if (first.empty() || second.empty() || first == second) return false;
        const int a = indexOf(order, first);
        if (a < 0) return false;
        const int b = indexOf(order, second);
        if (b < 0) return true;
        return a < b;
    }
};

}  // namespace vesk::game
