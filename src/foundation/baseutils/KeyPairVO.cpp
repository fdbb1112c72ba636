/*
 * Renders an untyped value as text by testing its held type case by case, and finds pairs by a
 * linear scan over their ids. toString builds on textOf, where a type that no case matches ends as
 * "[object]".
 */
#include "foundation/baseutils/KeyPairVO.hpp"

#include <sstream>

namespace vesk::foundation {

std::string KeyPairVO::textOf(const platform::Data& v) {
    if (!v.has_value()) return "null";
    std::ostringstream out;
    if (auto p = dataCast<std::string>(&v)) return *p;
    if (auto p = dataCast<const char*>(&v)) return *p ? *p : "";
    if (auto p = dataCast<int>(&v)) return std::to_string(*p);
    if (auto p = dataCast<unsigned int>(&v)) return std::to_string(*p);
    if (auto p = dataCast<bool>(&v)) return *p ? "true" : "false";
    if (auto p = dataCast<double>(&v)) {
        // The stream's default six significant digits apply: 0.5 gives "0.5", 1234567.0 gives
        // "1.23457e+06".
        out << *p;
        return out.str();
    }
    if (auto p = dataCast<std::shared_ptr<platform::Object>>(&v)) {
        // An empty pointer fails this cast too and gets "null" below.
        if (auto vo = std::dynamic_pointer_cast<IValueObject>(*p)) return vo->id();
        return *p ? "[object]" : "null";
    }
    return "[object]";
}

std::string KeyPairVO::toString() const {
    return "\n[KeyPairVO] ::: ID = " + id() + " : VALUE = " + textOf(value_) + ";\n";
}

void KeyPairVO::destroy() {
    AbstractVO::destroy();
    value_.reset();
}

std::shared_ptr<KeyPairVO> KeyPairVO::find(const std::vector<std::shared_ptr<KeyPairVO>>& list, const std::string& key) {
    for (const auto& pair : list) {
        // Empty entries in the list are skipped.
        if (pair && pair->id() == key) return pair;
    }
    return nullptr;
}

}  // namespace vesk::foundation
