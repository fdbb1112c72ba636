#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ListenerKey.hpp"
#include "platform/core/Object.hpp"

namespace vesk::platform {

// An ordered set of listeners with the dispatch rules shared by signals and display events:
// - a listener is identified by its owner and key; adding it again replaces its function but keeps one entry;
// - a dispatch reaches the listeners registered when it began, in registration order, and skips those removed
//   since or whose owner has gone;
// - listeners may add, remove and clear listeners, or destroy the sender, while a dispatch runs;
// - a dispatch allocates nothing.
template <class... Args>
class ListenerList {
public:
    using Function = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() {
        if (frames_ == nullptr) return;
        // A listener destroys the list's holder: the running calls keep their entries until the outermost
        // dispatch returns, and learn that the list is gone.
        Frame* outermost = frames_;
        for (Frame* frame = frames_; frame != nullptr; frame = frame->outer) {
            frame->listGone = true;
            outermost = frame;
        }
        outermost->orphans = std::move(entries_);
        for (auto& entry : retired_) outermost->orphans.push_back(std::move(entry));
    }

    // Adds a listener; `owner` may be null (the listener then lives until removed).
    // An owner held by a shared_ptr is watched: once it is gone its listeners are skipped and dropped.
    // With `only` set, and a text as the first argument, the listener hears those texts alone and is passed by,
    // without a call, for any other.
    void add(const Object* owner, const ListenerKey& key, Function fn, std::vector<std::string> only = {}) {
        for (auto& entry : entries_) {
            if (entry->owner == owner && entry->key == key && alive(*entry)) {
                if (frames_ == nullptr) {
                    entry->fn = std::move(fn);
                    entry->only.set(std::move(only));
                    note(entry->only);
                } else {
                    // The old function may be running: give the slot a new entry and keep the old one
                    // until no dispatch runs.
                    auto fresh = std::make_unique<Entry>();
                    fresh->owner = owner;
                    fresh->weakOwner = entry->weakOwner;
                    fresh->watched = entry->watched;
                    fresh->key = key;
                    fresh->fn = std::move(fn);
                    fresh->only.set(std::move(only));
                    note(fresh->only);
                    entry->removed = true;
                    dirty_ = true;
                    retired_.push_back(std::move(entry));
                    entry = std::move(fresh);
                }
                refreshWatches();
                return;
            }
        }
        auto entry = std::make_unique<Entry>();
        entry->owner = owner;
        entry->key = key;
        entry->fn = std::move(fn);
        entry->only.set(std::move(only));
        note(entry->only);
        if (owner != nullptr) {
            entry->weakOwner = owner->weakSelf();
            entry->watched = !isEmpty(entry->weakOwner);
        }
        entries_.push_back(std::move(entry));
        refreshWatches();
    }

    // Removes the listener of that owner and key; nothing when there is none.
    void remove(const Object* owner, const ListenerKey& key) {
        for (auto& entry : entries_) {
            if (entry->owner == owner && entry->key == key && alive(*entry)) {
                entry->removed = true;
                dirty_ = true;
                break;
            }
        }
        compactUnlessDispatching();
        refreshWatches();
    }

    // Removes every listener of one owner.
    void removeOwner(const Object* owner) {
        for (auto& entry : entries_) {
            if (entry->owner == owner) entry->removed = dirty_ = true;
        }
        compactUnlessDispatching();
        refreshWatches();
    }

    void removeAll() {
        for (auto& entry : entries_) entry->removed = true;
        dirty_ = true;
        compactUnlessDispatching();
        refreshWatches();
    }

    bool has(const Object* owner, const ListenerKey& key) const {
        for (const auto& entry : entries_) {
            if (entry->owner == owner && entry->key == key && alive(*entry)) return true;
        }
        return false;
    }

    // Number of listeners whose owners are still there.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : entries_) n += alive(*entry) ? 1 : 0;
        return n;
    }

    bool empty() const { return size() == 0; }

    // Whether a dispatch with these arguments may call anyone: false only when no listener is held or every one
    // held hears other ids.
    bool hears(const Args&... args) const {
        if (!filtered_) return !entries_.empty();
        const std::uint64_t bit = lengthBit(args...);
        if ((heardLengths_ & bit) == 0) return false;
        for (const auto& entry : entries_) {
            if (heard(*entry, bit, args...) && alive(*entry)) return true;
        }
        return false;
    }

    // A flag, kept up to date as listeners come and go, that is false when no listener held hears `text` as the
    // first argument: a caller that asks on every step reads it rather than asking `hears`. A listener whose owner
    // has gone may keep it set until a dispatch tidies the list. It lives as long as the list.
    const bool& watch(const std::string& text) {
        for (const auto& w : watches_) {
            if (w->text == text) return w->heard;
        }
        watches_.push_back(std::make_unique<Watch>(Watch{text, false}));
        refreshWatches();
        return watches_.back()->heard;
    }

    // False when a dispatch with these arguments surely calls nobody and has nothing to tidy first (no listener,
    // or each hears other ids): the caller may then pass it by.
    bool passesBy(const Args&... args) const {
        return !dirty_ && (entries_.empty() || (heardLengths_ & lengthBit(args...)) == 0);
    }

    // Calls every listener registered now. Entries stay in place while any dispatch runs (removal only marks
    // them), so the listeners registered when it began are the first `count` slots; listeners added meanwhile
    // go behind them. No entry is freed while a dispatch runs, so a listener that replaces or removes itself
    // keeps running. A listener may destroy the list's holder: the frame then learns it and touches nothing more.
    void dispatch(Args... args) const {
        dispatchAfter([] {}, args...);
    }

    // The same, with `beforeFirst` run once just before the first listener is called, and not at all when no
    // listener hears the arguments.
    template <class BeforeFirst>
    void dispatchAfter(BeforeFirst&& beforeFirst, Args... args) const {
        compactUnlessDispatching();
        const std::size_t count = entries_.size();
        if (count == 0) return;
        const std::uint64_t bit = lengthBit(args...);
        if ((heardLengths_ & bit) == 0) return;
        FrameGuard guard(*this);
        bool first = true;
        for (std::size_t i = 0; i < count; ++i) {
            const Entry* entry = entries_[i].get();
            if (entry->removed || !heard(*entry, bit, args...)) continue;
            std::shared_ptr<const Object> keepOwner;
            if (entry->watched) {
                keepOwner = entry->weakOwner.lock();
                if (!keepOwner) {
                    dirty_ = true;
                    continue;
                }
            }
            if (first) {
                first = false;
                beforeFirst();
            }
            entry->fn(args...);
            if (guard.frame.listGone) return;
        }
    }

private:
    // The texts a listener hears. Their lengths are kept as bits, so that most other texts are passed by without
    // a comparison.
    class Filter {
    public:
        void set(std::vector<std::string> texts) {
            texts_ = std::move(texts);
            lengths_ = 0;
            for (const auto& text : texts_) lengths_ |= bitOf(text.size());
        }
        bool all() const { return texts_.empty(); }
        // The lengths of the texts it hears, one bit each; every bit when it hears all.
        std::uint64_t lengths() const { return texts_.empty() ? ~std::uint64_t{0} : lengths_; }
        // Whether it hears `text`, whose length has the bit `bit`.
        bool passes(const std::string& text, std::uint64_t bit) const {
            if (texts_.empty()) return true;
            if ((lengths_ & bit) == 0) return false;
            // Ids of one class share their prefix: their ends tell them apart before a whole comparison.
            for (const auto& heard : texts_) {
                if (heard.size() == text.size() && heard.back() == text.back() && heard == text) return true;
            }
            return false;
        }

        // Lengths 64 apart share a bit: the bits only pass texts by, a text they let through is compared.
        static std::uint64_t bitOf(std::size_t length) { return std::uint64_t{1} << (length & 63); }

    private:
        std::vector<std::string> texts_;  // empty: all
        std::uint64_t lengths_ = 0;
    };

    struct Entry {
        const Object* owner = nullptr;
        std::weak_ptr<const Object> weakOwner;
        bool watched = false;
        bool removed = false;
        ListenerKey key;
        Function fn;
        Filter only;  // the first arguments it hears
    };

    // The bit of the first argument's length when it is a text, else every bit. Against the lengths that the
    // listeners hear (`heardLengths_`) it ends most dispatches that nobody hears before any entry is looked at.
    template <class First, class... Rest>
    static std::uint64_t lengthBit(const First& first, const Rest&...) {
        if constexpr (std::is_convertible_v<const First&, const std::string&>) {
            return Filter::bitOf(static_cast<const std::string&>(first).size());
        } else {
            return ~std::uint64_t{0};
        }
    }
    static std::uint64_t lengthBit() { return ~std::uint64_t{0}; }

    void note(const Filter& filter) {
        filtered_ = filtered_ || !filter.all();
        heardLengths_ |= filter.lengths();
    }

    template <class First, class... Rest>
    static bool heard(const Entry& entry, std::uint64_t bit, const First& first, const Rest&...) {
        if constexpr (std::is_convertible_v<const First&, const std::string&>) {
            return entry.only.passes(first, bit);
        } else {
            return true;
        }
    }
    static bool heard(const Entry&, std::uint64_t) { return true; }

    // One running dispatch; the frames of nested dispatches form a chain from the innermost.
    struct Frame {
        Frame* outer = nullptr;
        bool listGone = false;
        std::vector<std::unique_ptr<Entry>> orphans;  // the entries of a list destroyed while this ran
    };

    struct FrameGuard {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"  // the destructor unlinks the frame again
#endif
        explicit FrameGuard(const ListenerList& owner) : list(owner) {
            frame.outer = list.frames_;
            list.frames_ = &frame;
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        ~FrameGuard() {
            if (frame.listGone) return;
            list.frames_ = frame.outer;
            list.compactUnlessDispatching();
        }
        FrameGuard(const FrameGuard&) = delete;
        FrameGuard& operator=(const FrameGuard&) = delete;
        const ListenerList& list;
        Frame frame;
    };

    void compactUnlessDispatching() const {
        if (frames_ != nullptr || !dirty_) return;
        std::erase_if(entries_, [](const auto& entry) { return !alive(*entry); });
        retired_.clear();
        dirty_ = false;
        // What the listeners that are left hear (the bits only ever grow while they are added).
        heardLengths_ = 0;
        for (const auto& entry : entries_) heardLengths_ |= entry->only.lengths();
        refreshWatches();
    }

    // A watched text and whether a listener held, and not removed, hears it.
    struct Watch {
        std::string text;
        bool heard;
    };

    void refreshWatches() const {
        for (const auto& w : watches_) {
            const std::uint64_t bit = Filter::bitOf(w->text.size());
            w->heard = false;
            for (const auto& entry : entries_) {
                if (!entry->removed && entry->only.passes(w->text, bit)) {
                    w->heard = true;
                    break;
                }
            }
        }
    }

    static bool isEmpty(const std::weak_ptr<const Object>& w) {
        std::weak_ptr<const Object> empty;
        return !w.owner_before(empty) && !empty.owner_before(w);
    }

    static bool alive(const Entry& entry) { return !entry.removed && !(entry.watched && entry.weakOwner.expired()); }

    mutable std::vector<std::unique_ptr<Entry>> entries_;
    mutable std::vector<std::unique_ptr<Entry>> retired_;  // replaced while a dispatch ran; freed after it
    mutable Frame* frames_ = nullptr;
    mutable bool dirty_ = false;  // some entry is removed or its owner gone: compact when no dispatch runs
    bool filtered_ = false;       // some listener was added for a few ids alone
    mutable std::uint64_t heardLengths_ = 0;  // the lengths of the texts some listener hears, one bit each
    std::vector<std::unique_ptr<Watch>> watches_;  // the texts callers watch; each flag stays where it is
};

}  // namespace vesk::platform
