#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::foundation {

// A name that many records carry, such as a message type or an event id. The few dozen names in use are each held
// once for the process, so carrying or copying one copies no text. Past a bound (names a peer makes up) a name is
// held by the records that carry it. Names are made on the main thread only.
class SharedName {
public:
    // The empty name.
    SharedName() noexcept : bits_(emptyBits()) {}
    // Names mostly come from the same few constants: the last name met at a text's address is tried first, by
    // comparing the texts, before the table is searched. A text that is the held copy itself (a name passed on
    // from a record) is known without a comparison: held copies never change. Inline, as the first try.
    explicit SharedName(std::string_view text) {
        const std::string* guess = recent_[slotOf(text.data())];
        if (guess != nullptr && guess->size() == text.size() &&
            (guess->data() == text.data() || std::memcmp(guess->data(), text.data(), text.size()) == 0)) {
            bits_ = reinterpret_cast<std::uintptr_t>(guess);
        } else {
            bits_ = lookUp(text);
        }
    }

    // One word: copying or dropping a name held once only looks at its low bit.
    SharedName(const SharedName& other) noexcept : bits_(other.bits_) {
        if (!other.lasting()) other.own()->refs.fetch_add(1, std::memory_order_relaxed);
    }
    SharedName& operator=(const SharedName& other) noexcept {
        if (bits_ != other.bits_) {
            if (!other.lasting()) other.own()->refs.fetch_add(1, std::memory_order_relaxed);
            release();
            bits_ = other.bits_;
        }
        return *this;
    }
    ~SharedName() { release(); }

    const std::string& text() const { return *reinterpret_cast<const std::string*>(bits_ & ~OWN); }
    // Makes it the empty name again.
    void clear() {
        release();
        bits_ = emptyBits();
    }
    // Whether it is the empty name (a name past the bound never is): no text is read.
    bool empty() const { return bits_ == emptyBits(); }
    // Whether the text is the process's one copy, which lives until the process ends (not one past the bound).
    bool lasting() const { return (bits_ & OWN) == 0; }

    // Two held names are equal when they are the same copy; only a name past the bound is compared by its text.
    bool operator==(const SharedName& other) const {
        return bits_ == other.bits_ || (((bits_ | other.bits_) & OWN) != 0 && text() == other.text());
    }

private:
    // A name past the bound: its text, counted by the records that carry it. The text comes first, so the word
    // points at it either way.
    struct Own {
        std::string text;
        std::atomic<long> refs{1};
    };
    static constexpr std::uintptr_t OWN = 1;  // marks a name past the bound (texts are aligned wider)

    // The one copy of the empty name, a namespace constant so that asking for it checks nothing. Names made at
    // start-up hold only its address, which is fixed before any code runs.
    static const std::string NONE;
    static std::uintptr_t emptyBits() { return reinterpret_cast<std::uintptr_t>(&NONE); }
    Own* own() const { return reinterpret_cast<Own*>(bits_ & ~OWN); }
    void release() noexcept {
        if (!lasting() && own()->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) drop(own());
    }
    static void drop(Own* own) noexcept;
    // The name of a text not met at its address lately: the empty one, the table's or one of its own.
    static std::uintptr_t lookUp(std::string_view text);
    static std::size_t slotOf(const char* text) {
        return (reinterpret_cast<std::uintptr_t>(text) >> 4) % std::tuple_size_v<decltype(recent_)>;
    }

    static inline std::array<const std::string*, 64> recent_{};  // the last held name met at each text address

    std::uintptr_t bits_;  // the held text's address, with OWN set for a name past the bound
};

inline const std::string SharedName::NONE{};

}  // namespace vesk::foundation
