#pragma once

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "foundation/baseutils/AnyValue.hpp"
#include "foundation/baseutils/IWatchable.hpp"
#include "platform/core/Object.hpp"

namespace vesk::foundation {

// How an ArrayList compares, refuses and watches its items of type T.
template <class T>
struct ListItemTraits {
    // Equal items: the same object, or the same text or number.
    static bool equals(const T& a, const T& b) { return a == b; }
    // True for what addItemAt refuses: nothing, false, 0, NaN or the empty text.
    static bool refused(const T& item) {
        if constexpr (std::is_same_v<T, bool>) {
            return !item;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return item == T{} || (std::is_floating_point_v<T> && std::isnan(static_cast<double>(item)));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return item.empty();
        } else {
            return !item;
        }
    }
    // The item as something watchable, or nothing.
    static std::shared_ptr<IWatchable> watchable(const T& item) {
        if constexpr (requires { std::dynamic_pointer_cast<IWatchable>(item); }) {
            return std::dynamic_pointer_cast<IWatchable>(item);
        } else {
            return nullptr;
        }
    }
    // The empty result ("nothing").
    static T none() { return T{}; }
};

// Untyped items: records held as std::shared_ptr<platform::Object>.
template <>
struct ListItemTraits<std::any> {
    static bool equals(const std::any& a, const std::any& b) { return AnyValue::equals(a, b); }
    static bool refused(const std::any& item) {
        if (!item.has_value()) return true;
        if (auto p = std::any_cast<bool>(&item)) return !*p;
        if (auto p = std::any_cast<int>(&item)) return *p == 0;
        if (auto p = std::any_cast<unsigned int>(&item)) return *p == 0;
        if (auto p = std::any_cast<double>(&item)) return *p == 0 || std::isnan(*p);
        if (auto p = std::any_cast<std::string>(&item)) return p->empty();
        if (auto p = std::any_cast<std::shared_ptr<platform::Object>>(&item)) return !*p;
        return false;
    }
    static std::shared_ptr<IWatchable> watchable(const std::any& item) {
        if (auto p = std::any_cast<std::shared_ptr<platform::Object>>(&item)) return std::dynamic_pointer_cast<IWatchable>(*p);
        return nullptr;
    }
    static std::any none() { return {}; }
};

}  // namespace vesk::foundation
