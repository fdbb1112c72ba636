#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace vesk::platform {

// Names a listener so that it can be recognised again: added twice it is held once, and it can be removed.
// Together with the listener's owner it forms the listener's identity.
class ListenerKey {
public:
    ListenerKey() = default;
    ListenerKey(const char* name) : bytes_(name) {}
    ListenerKey(std::string name) : bytes_(std::move(name)) {}
    ListenerKey(std::string_view name) : bytes_(name) {}

    // The key of a member function, so that `add(this, &T::onEvent)` and `remove(this, &T::onEvent)` match.
    template <class M>
    static ListenerKey ofMember(M member) {
        ListenerKey key;
        key.bytes_.assign("\x01member:");
        key.bytes_.append(reinterpret_cast<const char*>(&member), sizeof(member));
        return key;
    }

    bool operator==(const ListenerKey& other) const = default;
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace vesk::platform
