#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vesk::platform {

// Something stepped by the clock with the time that passed (the shared tween clock).
class IAnimator {
public:
    virtual ~IAnimator() = default;
    // Moves on by `seconds`.
    virtual void advanceTime(double seconds) = 0;
    // Seconds from now until the animator next finishes something, or nothing when it is idle.
    virtual std::optional<double> nextEventIn() const = 0;
    // True while anything moves (the frame loop then draws every frame).
    virtual bool animating() const = 0;
};

// The one clock of the app: time in milliseconds, tasks due at a time, and animators stepped as time passes.
// The frame loop advances it by real time; tests and vesk-selfplay advance it by hand or jump from one due
// event to the next. Tasks due at the same instant run in the order they were scheduled.
class Clock {
public:
    using TaskId = std::uint64_t;

    // The app's clock. Inline: every paced step asks for it.
    static Clock& main();

    // Milliseconds since the clock started (or was reset).
    double now() const { return now_; }

    // Runs `fn` once at `timeMs` (not before the next advance when that time has passed).
    TaskId callAt(double timeMs, std::function<void()> fn);
    // Runs `fn` once, `delayMs` from now.
    TaskId callLater(double delayMs, std::function<void()> fn) { return callAt(now_ + delayMs, std::move(fn)); }
    // Drops a task that has not run; harmless for an unknown or finished id.
    void cancel(TaskId id);
    bool isPending(TaskId id) const;
    std::size_t pendingCount() const { return tasks_.size(); }

    // The time that the running advance moves to, or now() outside an advance. A task scheduled from
    // this time on waits for a later advance (a frame in between), where one scheduled from now() catches up.
    double horizon() const { return advancing_ ? target_ : now_; }

    // Steps the animators and runs every task due up to now + ms, in time order.
    void advance(double ms);
    void advanceTo(double timeMs);
    // Jumps to the next due task or animator event and runs it; false when nothing is due.
    bool runNext();
    // Time of the next due task or animator event, or nothing when idle.
    std::optional<double> nextEventTime() const {
        // Without animators (vesk-selfplay, the tests of the engine) the next task is all there is.
        if (!animators_.empty()) return nextAnimatedEventTime();
        if (tasks_.empty()) return std::nullopt;
        return std::max(tasks_.back().key.due, now_);
    }
    // True while an animator has something moving.
    bool animating() const;

    // Registers an animator to be stepped as time passes, and unregisters it.
    void addAnimator(IAnimator* animator);
    void removeAnimator(IAnimator* animator);

    // Drops every task and sets the time back to 0 (tests). Animators stay registered.
    void reset();

private:
    struct Key {
        double due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due < o.due || (due == o.due && seq < o.seq); }
    };

    void stepAnimators(double toTime);
    std::optional<double> nextAnimatedEventTime() const;

    double now_ = 0.0;
    double target_ = 0.0;
    bool advancing_ = false;
    std::uint64_t nextSeq_ = 1;
    struct Task {
        Key key;  // its seq is the task's id
        std::function<void()> fn;
    };
    // Pending tasks, the latest first, so the next due is taken off the back. A handful wait at a time, so a
    // vector kept in order costs less than a tree, and allocates nothing once it has grown.
    std::vector<Task> tasks_;
    std::vector<IAnimator*> animators_;
};

namespace detail {
// The app's clock is made before any code runs and never taken down, so that it may be asked for at any time, also
// while the program ends.
union LastingClock {
    constexpr LastingClock() : clock() {}
    ~LastingClock() {}  // NOLINT(modernize-use-equals-default): the clock stays
    Clock clock;
};
inline constinit LastingClock mainClock{};
}  // namespace detail

inline Clock& Clock::main() { return detail::mainClock.clock; }

}  // namespace vesk::platform
