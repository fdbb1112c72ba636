#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::game {

// A seat's answer counter: counts the answers of each message kind and reports once when a count is complete,
// in whatever order the answers and the registration come. An answer with a sender counts that sender at most
// once per count; what waits for a count is bounded.
class IMessageConfirmator : public platform::Object {
public:
    // What became of one answer.
    enum class Answer { Counted, Completed, Repeated, Waiting, Dropped };

    ~IMessageConfirmator() override = default;

    // Awaits `count` answers of kind `id`, replacing a live count of that kind; answers already waiting count.
    // `type` is not read. A count of 0 changes nothing.
    virtual void registerConfirmation(const std::string& id, const std::string& type, std::uint32_t count) = 0;
    // Awaits `count` answers to a request of kind `id` that is about to be sent: answers of the kind that wait
    // from before are stale and dropped first.
    virtual void registerRequestConfirmation(const std::string& id, std::uint32_t count) = 0;
    // One answer of kind `id` from an unnamed sender has arrived (each counts).
    virtual void addMessage(const std::string& id) = 0;
    // One answer of kind `id` from `sender` has arrived; a second from the same sender to one count is Repeated.
    virtual Answer addAnswer(const std::string& id, const std::string& sender) = 0;
    // Forgets every count and waiting answer and removes the signal's listeners.
    virtual void destroy() = 0;
    // The counter's signal ("MessageConfirmatorEvent.CONFIRMED"); nothing once destroyed.
    virtual std::shared_ptr<platform::Signal> dispatcher() const = 0;
};

}  // namespace vesk::game
