#include "foundation/baseutils/SharedName.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>

namespace vesk::foundation {

namespace {

constexpr std::size_t MAX_NAMES = 256;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

std::unordered_set<std::string, NameHash, std::equal_to<>>& names() {
    static std::unordered_set<std::string, NameHash, std::equal_to<>> table;
    return table;
}

}  // namespace

void SharedName::drop(Own* own) noexcept { delete own; }

SharedName::SharedName(std::string_view text) {
    // One copy of the empty name too, so that names compare by identity.
    if (text.empty()) {
        bits_ = emptyBits();
        return;
    }
    // Names mostly come from the same few constants: the last name met at a text's address is tried first, by
    // comparing the texts, before the table is searched. A text that is the held copy itself (a name passed on
    // from a record) is known without a comparison: held copies never change.
    static std::array<const std::string*, 64> recent{};
    const std::string*& guess = recent[(reinterpret_cast<std::uintptr_t>(text.data()) >> 4) % recent.size()];
    if (guess != nullptr &&
        ((guess->data() == text.data() && guess->size() == text.size()) || *guess == text)) {
        bits_ = reinterpret_cast<std::uintptr_t>(guess);
        return;
    }
    auto& table = names();
    auto it = table.find(text);
    if (it == table.end() && table.size() < MAX_NAMES) it = table.emplace(text).first;
    if (it != table.end()) {
        guess = &*it;  // elements of an unordered_set keep their address
        bits_ = reinterpret_cast<std::uintptr_t>(guess);
    } else {
        bits_ = reinterpret_cast<std::uintptr_t>(new Own{std::string(text)}) | OWN;
    }
}

}  // namespace vesk::foundation
