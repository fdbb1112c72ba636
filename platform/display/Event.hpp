#pragma once

#include <any>
#include <string>

namespace vesk::platform {

class EventDispatcher;

// An event of the display tree: a type, whether it bubbles up the parents, one optional data value,
// the object it was dispatched on (target) and the object whose listeners run now (currentTarget).
class Event {
public:
    // Types raised by the display tree itself.
    static inline const std::string ADDED = "added";
    static inline const std::string REMOVED = "removed";
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    static inline const std::string RESIZE = "resize";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string TRIGGERED = "triggered";
    static inline const std::string CHANGE = "change";
    static inline const std::string COMPLETE = "complete";

    // An event of a type, bubbling up the display tree or not, with a payload.
    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    // The type, whether it bubbles, and its payload.
    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    // The data as T, or `fallback` when it holds something else.
    template <class T>
    T dataAs(T fallback = T{}) const {
        if (const T* v = std::any_cast<T>(&data_)) return *v;
        return fallback;
    }

    // The object the event was dispatched on.
    EventDispatcher* target() const { return target_; }
    // The object whose listeners are running.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Lets the listeners of the current object finish, then stops the event from bubbling further.
    void stopPropagation() { stopsPropagation_ = true; }
    // Stops at once: no further listener hears the event.
    void stopImmediatePropagation() {
        stopsPropagation_ = true;
        stopsImmediatePropagation_ = true;
    }
    // Whether a listener stopped it at the current object, or at once.
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
};

}  // namespace vesk::platform
