/*
 * Compares two untyped values by trying one kind after another: number, text, flag, then object
 * pointer. The first kind that fits the left value settles the answer, so a right value of another
 * kind is unequal.
 */
#include "foundation/baseutils/AnyValue.hpp"

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.hpp"

namespace vesk::foundation {

namespace {

// any_cast matches the exact stored type, so a bool is no number here and true does not equal 1.
// Large integers round in a double: 9007199254740993 compares equal to 9007199254740992.
std::optional<double> asNumber(const std::any& v) {
    if (auto p = std::any_cast<int>(&v)) return *p;
    if (auto p = std::any_cast<unsigned int>(&v)) return *p;
    if (auto p = std::any_cast<long>(&v)) return static_cast<double>(*p);
    if (auto p = std::any_cast<long long>(&v)) return static_cast<double>(*p);
    if (auto p = std::any_cast<unsigned long>(&v)) return static_cast<double>(*p);
    if (auto p = std::any_cast<double>(&v)) return *p;
    if (auto p = std::any_cast<float>(&v)) return *p;
    return std::nullopt;
}

std::optional<std::string> asText(const std::any& v) {
    if (auto p = std::any_cast<std::string>(&v)) return *p;
    // A null pointer reads as empty text and so equals "".
    if (auto p = std::any_cast<const char*>(&v)) return *p ? std::string(*p) : std::string();
    return std::nullopt;
}

}  // namespace

bool AnyValue::equals(const std::any& a, const std::any& b) {
    if (!a.has_value() || !b.has_value()) return !a.has_value() && !b.has_value();
    if (auto x = asNumber(a)) {
        auto y = asNumber(b);
        return y && *x == *y;
    }
    if (auto x = asText(a)) {
        auto y = asText(b);
        return y && *x == *y;
    }
    if (auto x = std::any_cast<bool>(&a)) {
        auto y = std::any_cast<bool>(&b);
        return y && *x == *y;
    }
    if (auto x = std::any_cast<std::shared_ptr<platform::Object>>(&a)) {
        auto y = std::any_cast<std::shared_ptr<platform::Object>>(&b);
        return y && *x == *y;
    }
    if (auto x = std::any_cast<platform::Object*>(&a)) {
        auto y = std::any_cast<platform::Object*>(&b);
        return y && *x == *y;
    }
    // A value of a type not tried above is unequal even to its own copy.
    return false;
}

}  // namespace vesk::foundation
