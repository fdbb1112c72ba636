#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::platform {

class Control;

// Collects the controls whose state changed and validates them once, before the next frame is drawn:
// one task on the main clock per batch, parents before children.
class ValidationQueue {
public:
    // The app's queue (on Clock::main()).
    static ValidationQueue& main();

    // Queues a control; a control already queued is held once.
    void add(const std::shared_ptr<Control>& control);
    // Validates every queued control now (the clock task does this).
    void process();
    // True while process() runs.
    bool isValidating() const { return validating_; }
    std::size_t size() const { return queue_.size(); }

private:
    // Asks the clock for one pass, unless one is pending.
    void schedule();

    std::vector<std::weak_ptr<Control>> queue_;
    std::uint64_t task_ = 0;
    bool validating_ = false;
};

}  // namespace vesk::platform
