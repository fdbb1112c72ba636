/*
 * Keeps one style's properties in a list that several records may hold, and copies it only when
 * one of them is about to change it. Reading goes straight to the list; addProperty and
 * updateProperty pass through own before a change, which gives the record private pairs. The
 * owned_ flag records this, and destroy relies on it to decide whether the pairs may be destroyed
 * as well.
 */
#include "app/model/CssStyleVO.hpp"

#include <algorithm>

namespace vesk::app {

CssStyleVO::CssStyleVO(const std::string& id, Pairs data) : data_(std::make_shared<Pairs>(std::move(data))) {
    setId(id);
}

// A null list is replaced by an empty one, so the other methods can dereference data_ unchecked.
CssStyleVO::CssStyleVO(const std::string& id, Data data)
    : data_(data ? std::move(data) : std::make_shared<const Pairs>()), owned_(false) {
    setId(id);
}

CssStyleVO::Pairs& CssStyleVO::own() {
    if (!owned_) {
        // Copying the list alone would not do: its elements are pointers, and setValue on a shared
        // pair would show in every record that holds it.
        Pairs copy;
        copy.reserve(data_->size());
        for (const auto& pair : *data_) {
            if (pair) copy.push_back(std::make_shared<foundation::KeyPairVO>(pair->id(), textOf(*pair)));
        }
        data_ = std::make_shared<Pairs>(std::move(copy));
        owned_ = true;
    }
    // Only this record holds the list now, and it was made mutable.
    return const_cast<Pairs&>(*data_);
}

std::string CssStyleVO::lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

void CssStyleVO::setId(const std::string& id) {
    id_ = lower(!id.empty() && id.front() == '.' ? id.substr(1) : id);
}

std::string CssStyleVO::textOf(const foundation::KeyPairVO& pair) {
    const auto* text = pair.valueAs<std::string>();
    return text ? *text : std::string();
}

std::string CssStyleVO::getPropertyValueByID(const std::string& name) const {
    for (const auto& pair : *data_) {
        if (pair && pair->id() == name) return textOf(*pair);
    }
    return {};
}

std::map<std::string, std::string> CssStyleVO::getStyleObject() const {
    std::map<std::string, std::string> object;
    for (const auto& pair : *data_) {
        // A later duplicate overwrites an earlier one here, whereas getPropertyValueByID returns
        // the first: with color red, then color blue, the map says blue and the lookup red.
        if (pair) object.insert_or_assign(pair->id(), textOf(*pair));
    }
    return object;
}

bool CssStyleVO::hasProperty(const std::string& name) const {
    const std::string wanted = lower(name);
    return std::any_of(data_->begin(), data_->end(),
                       [&wanted](const auto& pair) { return pair && lower(pair->id()) == wanted; });
}

void CssStyleVO::addProperty(const std::string& name, const std::string& value) {
    if (!hasProperty(name)) {
        own().push_back(std::make_shared<foundation::KeyPairVO>(name, value));
    } else {
        updateProperty(name, value);
    }
}

void CssStyleVO::updateProperty(const std::string& name, const std::string& value) {
    // The search comes before own, so an absent name leaves a shared list uncopied.
    const auto& pairs = *data_;
    const bool present = std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p && p->id() == name; });
    if (!present) return;
    for (auto& pair : own()) {
        if (pair && pair->id() == name) {
            pair->setValue(value);
            return;
        }
    }
}

void CssStyleVO::destroy() {
    // Pairs of a shared list stay intact for its other holders; this record merely lets go of
    // them.
    if (owned_) {
        for (const auto& pair : *data_) {
            if (pair) pair->destroy();
        }
    }
    data_ = std::make_shared<Pairs>();
    owned_ = true;
}

}  // namespace vesk::app
