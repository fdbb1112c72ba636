#include "foundation/baseutils/SharedName.hpp"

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

std::uintptr_t SharedName::lookUp(std::string_view text) {
    // One copy of the empty name too, so that names compare by identity.
    if (text.empty()) return emptyBits();
    auto& table = names();
    auto it = table.find(text);
    if (it == table.end() && table.size() < MAX_NAMES) it = table.emplace(text).first;
    if (it == table.end()) return reinterpret_cast<std::uintptr_t>(new Own{std::string(text)}) | OWN;
    const std::string* held = &*it;  // elements of an unordered_set keep their address
    recent_[slotOf(text.data())] = held;
    return reinterpret_cast<std::uintptr_t>(held);
}

}  // namespace vesk::foundation
