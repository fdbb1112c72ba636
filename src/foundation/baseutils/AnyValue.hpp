#pragma once

#include <any>

namespace vesk::foundation {

// Equality of untyped values as the lists use it: the same object, or the same text, number or flag.
// Objects compare by identity when held as std::shared_ptr<platform::Object> (or a known record base);
// numbers compare by value across int, unsigned, long and double.
class AnyValue {
public:
    static bool equals(const std::any& a, const std::any& b);
    // True for an empty value.
    static bool isAbsent(const std::any& value) { return !value.has_value(); }
};

}  // namespace vesk::foundation
