#include "platform/ui/ValidationQueue.hpp"

#include <algorithm>

#include "platform/core/Clock.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {

ValidationQueue& ValidationQueue::main() {
    static ValidationQueue queue;
    return queue;
}

void ValidationQueue::add(const std::shared_ptr<Control>& control) {
    if (!control) return;
    for (const auto& queued : queue_) {
        if (queued.lock() == control) return;
    }
    queue_.push_back(control);
    schedule();
}

void ValidationQueue::schedule() {
    if (validating_) return;  // the running pass picks the new entry up
    Clock& clock = Clock::main();
    // A reset clock drops its tasks: then a new task is needed even though one was asked for before.
    if (task_ != 0 && clock.isPending(task_)) return;
    task_ = clock.callLater(0.0, [this] {
        task_ = 0;
        process();
    });
}

void ValidationQueue::process() {
    if (validating_) return;
    validating_ = true;
    // Controls invalidated while the pass runs are validated in further rounds of the same pass.
    for (int round = 0; round < 16 && !queue_.empty(); ++round) {
        std::vector<std::shared_ptr<Control>> batch;
        batch.reserve(queue_.size());
        for (auto& weak : queue_) {
            if (auto control = weak.lock()) batch.push_back(std::move(control));
        }
        queue_.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a->depth() < b->depth(); });
        for (const auto& control : batch) {
            if (!control->disposed()) control->validate();
        }
    }
    validating_ = false;
    if (!queue_.empty()) schedule();
}

}  // namespace vesk::platform
