#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vesk::foundation {

// A name that many records carry, such as a message type or an event id. The few dozen names in use are each held
// once for the process, so carrying or copying one copies no text. Past a bound (names a peer makes up) a name is
// held by the records that carry it. Names are made on the main thread only.
class SharedName {
public:
    // The empty name.
    SharedName() : text_(&empty()) {}
    explicit SharedName(std::string_view text);

    const std::string& text() const { return *text_; }
    // Makes it the empty name again.
    void clear() {
        text_ = &empty();
        if (own_) own_.reset();
    }
    // Whether the text is the process's one copy, which lives until the process ends (not one past the bound).
    bool lasting() const { return own_ == nullptr; }

    // Two held names are equal when they are the same copy; only a name past the bound is compared by its text.
    bool operator==(const SharedName& other) const {
        return text_ == other.text_ || (!(lasting() && other.lasting()) && *text_ == *other.text_);
    }

private:
    // The one copy of the empty name, made when first asked for, so that names made at start-up may use it
    // (where the compiler can, it is made before any code runs, and asking costs nothing).
    static const std::string& empty() {
        static const std::string none;
        return none;
    }

    const std::string* text_;                 // the held name
    std::shared_ptr<const std::string> own_;  // a name past the bound
};

}  // namespace vesk::foundation
