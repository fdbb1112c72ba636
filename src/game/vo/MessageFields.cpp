/*
 * Stores a message's members sorted by key, in the fixed array while they fit and otherwise all in
 * the vector. Whether the vector is empty decides which of the two is in use, so lookup, insertion
 * and comparison run the same loops over either. size_ counts the members in both cases, and array
 * slots past it may hold leftovers that must not be read.
 */
#include "game/vo/MessageFields.hpp"

#include <algorithm>
#include <ostream>

namespace vesk::game {

namespace {

// Keys are a few short words that mostly differ in length or in their first letter: compared in place, without
// a call to the library.
bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

bool keyBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned bytes, since plain char may be signed and would put bytes from 0x80
        // up before the letters. "cardID" comes before "cardList" because 'I' is less than 'L';
        // "card" comes before both, being their shorter prefix.
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
}

}  // namespace

void MessageFields::Value::setText(std::string text) {
    own_ = std::move(text);
    // text() prefers the name, so one left here would hide the new text.
    name_.reset();
}

void MessageFields::Value::setName(std::string_view name) { setName(foundation::SharedName(name)); }

void MessageFields::Value::setName(const foundation::SharedName& name) {
    name_ = name;
    own_.clear();
}

MessageFields::MessageFields(std::initializer_list<std::pair<std::string, std::string>> fields) {
    for (const auto& [key, value] : fields) {
        // Without the find(), at() would return the value already there and setText() would
        // overwrite it.
        if (!find(key)) at(key).setText(value);
    }
}

MessageFields::MessageFields(const MessageFields& other) { *this = other; }

MessageFields& MessageFields::operator=(const MessageFields& other) {
    if (this == &other) return *this;
    // Emptied even when `other` uses its array: a member left in the vector would make spilled()
    // true and hide the copied array.
    more_.clear();
    if (other.spilled()) {
        more_ = other.more_;
    } else {
        std::copy(other.held_.begin(), other.held_.begin() + static_cast<std::ptrdiff_t>(other.size_), held_.begin());
    }
    size_ = other.size_;
    return *this;
}

MessageFields::Value& MessageFields::at(std::string_view key) {
    value_type* fields = first();
    for (std::size_t i = 0; i < size_; ++i) {
        if (sameKey(fields[i].first.text(), key)) return fields[i].second;
    }
    return add(Key(key));
}

// Out of line: the seats' messages never get here, and their adds stay small.
void MessageFields::addSpilled(const Key& key) {
    if (!spilled()) {
        more_.reserve(HELD * 2);
        // The array is full whenever this runs, so all of it moves. size_ is left alone; add()
        // counts the new member.
        std::move(held_.begin(), held_.end(), std::back_inserter(more_));
    }
    more_.emplace_back(key, Value());
}
MessageFields::Value& MessageFields::add(const Key& key) {
    // A new member goes last and moves up to its place: a message has a handful at most.
    if (!spilled() && size_ < HELD) {
        held_[size_].first = key;
        // clear() on the record resets only size_, so a reused slot can still hold an earlier
        // member's value.
        held_[size_].second.clear();
    } else {
        addSpilled(key);
    }
    value_type* fields = first();
    std::size_t place = size_++;
    // With a, c, d held, adding b moves all to the vector as a, c, d, b; b then swaps with d and
    // with c and stops at place 1, after a.
    for (; place > 0 && keyBefore(key.text(), fields[place - 1].first.text()); --place) {
        std::swap(fields[place - 1], fields[place]);
    }
    // The reference names a place, not a member: a later add may swap another member into it or
    // move the storage.
    return fields[place].second;
}

const std::string* MessageFields::find(std::string_view key) const {
    const Value* found = value(key);
    return found ? &found->text() : nullptr;
}

const MessageFields::Value* MessageFields::value(std::string_view key) const {
    for (const auto& field : *this) {
        if (sameKey(field.first.text(), key)) return &field.second;
    }
    return nullptr;
}

bool MessageFields::operator==(const MessageFields& other) const {
    // Both sides are sorted, so comparing place by place is enough; values compare by text,
    // however each is held.
    return std::equal(begin(), end(), other.begin(), other.end());
}

std::ostream& operator<<(std::ostream& out, const MessageFields::Value& value) { return out << value.text(); }

}  // namespace vesk::game
