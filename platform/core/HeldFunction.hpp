#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace vesk::platform {

// One callback that its own call may replace or drop (a router that sets another router, a transport's taker
// that goes away with the game). The function that runs stays until the outermost call returns, so a call costs
// no copy of a handle; the holder itself must stay alive while it calls.
template <class Function>
class HeldFunction {
public:
    HeldFunction() = default;
    HeldFunction(const HeldFunction&) = delete;
    HeldFunction& operator=(const HeldFunction&) = delete;

    // Holds `fn` from now on; an empty one drops the held function.
    void set(Function fn) {
        retire();
        if (fn) held_ = std::make_unique<Function>(std::move(fn));
    }
    void reset() { retire(); }
    explicit operator bool() const { return held_ != nullptr; }

    // Calls the held function, if any.
    template <class... Args>
    void operator()(Args&&... args) {
        if (!held_) return;
        const Function& fn = *held_;
        ++running_;
        struct Done {
            HeldFunction& h;
            ~Done() {
                if (--h.running_ == 0) h.retired_.clear();
            }
        } done{*this};
        fn(std::forward<Args>(args)...);
    }

private:
    void retire() {
        if (!held_) return;
        if (running_ > 0) retired_.push_back(std::move(held_));
        held_.reset();
    }

    std::unique_ptr<Function> held_;
    std::vector<std::unique_ptr<Function>> retired_;  // replaced while a call ran; freed after it
    int running_ = 0;
};

}  // namespace vesk::platform
