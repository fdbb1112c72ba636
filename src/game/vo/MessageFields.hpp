#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/baseutils/SharedName.hpp"

namespace vesk::game {

// The payload of a peer message: a few named texts in key order. Up to three members are held in the record itself
// and values that are the system's own names (types, states, seat ids) are shared names, so that making a message
// allocates no member; a peer's message with more members moves them to the heap. Keys are shared names too: a
// key given as one (see MessageKeys) is found by identity, one given as a text by its text.
class MessageFields {
public:
    using Key = foundation::SharedName;

    // A member's value: a shared name or a text of its own.
    class Value {
    public:
        Value() {}  // NOLINT(modernize-use-equals-default): usable inside the enclosing class so
        const std::string& text() const { return name_ ? name_->text() : own_; }
        // The value as a shared name: the held one, or one made of the text.
        foundation::SharedName name() const { return name_ ? *name_ : foundation::SharedName(own_); }
        void setText(std::string text);
        // Makes the value the empty text, keeping its storage.
        void clear() {
            own_.clear();
            name_.reset();
        }
        void setName(std::string_view name);
        void setName(const foundation::SharedName& name);
        bool operator==(const Value& other) const { return text() == other.text(); }
        // Whether the value is that name: by identity when it is held as a name.
        bool is(const foundation::SharedName& name) const { return name_ ? *name_ == name : own_ == name.text(); }

    private:
        std::optional<foundation::SharedName> name_;
        std::string own_;
    };
    using value_type = std::pair<Key, Value>;
    using const_iterator = const value_type*;

    MessageFields() = default;
    // Like a map's: a key given twice keeps its first value.
    MessageFields(std::initializer_list<std::pair<std::string, std::string>> fields);
    MessageFields(const MessageFields& other);
    MessageFields& operator=(const MessageFields& other);

    const_iterator begin() const { return spilled() ? more_.data() : held_.data(); }
    const_iterator end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The value under `key`, made empty first if there is none.
    Value& at(std::string_view key);
    // Inline, as value() by a key name: every message is written and read through them.
    Value& at(const Key& key) {
        value_type* fields = first();
        for (std::size_t i = 0; i < size_; ++i) {
            if (fields[i].first == key) return fields[i].second;
        }
        return add(key);
    }
    // The text under `key`, or null.
    const std::string* find(std::string_view key) const;
    // The value under `key`, or null.
    const Value* value(std::string_view key) const;
    const Value* value(const Key& key) const {
        for (const auto& field : *this) {
            if (field.first == key) return &field.second;
        }
        return nullptr;
    }
    std::size_t count(std::string_view key) const { return find(key) ? 1 : 0; }
    // Drops every member; the storage stays for the next ones.
    void clear() {
        size_ = 0;
        more_.clear();
    }

    bool operator==(const MessageFields& other) const;

private:
    static constexpr std::size_t HELD = 3;  // the most that the seats' own messages carry

    bool spilled() const { return !more_.empty(); }
    value_type* first() { return spilled() ? more_.data() : held_.data(); }
    // Adds a member under a key that is not there yet, in its place by key order.
    Value& add(const Key& key);
    // Adds the member past the ones held in place, moving them to `more_` first.
    [[gnu::noinline]] void addSpilled(const Key& key);

    std::array<value_type, HELD> held_;  // the members while there are at most HELD
    std::vector<value_type> more_;       // all members once there are more
    std::size_t size_ = 0;               // ordered by key in whichever of the two holds them
};

std::ostream& operator<<(std::ostream& out, const MessageFields::Value& value);

}  // namespace vesk::game
