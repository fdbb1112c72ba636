#pragma once

#include <memory>

namespace vesk::platform {

// Common base of everything that sends or hears signals: gives a target type for dispatches
// and lets listeners be held weakly by their owner.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // A weak handle on this object when it is owned by a shared_ptr, else an empty one.
    std::weak_ptr<Object> weakSelf() { return weak_from_this(); }
    std::weak_ptr<const Object> weakSelf() const { return weak_from_this(); }

    // Shares ownership of this object, or gives nothing when it is not owned by a shared_ptr. Taken from the
    // object's own handle, not a copy of it: every dispatch and every step keeps its object this way, and a copy
    // would cost two more atomic counts each time.
    std::shared_ptr<Object> sharedSelf() {
        try {
            return shared_from_this();
        } catch (const std::bad_weak_ptr&) {
            return nullptr;
        }
    }
};

// The object pointer as the type a caller expects, or nullptr.
template <class T, class U>
T* as(U* object) {
    return dynamic_cast<T*>(object);
}

}  // namespace vesk::platform
