/*
 * Walks a list by index in both directions while holding it only weakly, so the cursor does not
 * keep the list alive and reports no items once it is gone.
 */
#pragma once

#include <memory>

#include "foundation/baseutils/IArrayList.hpp"
#include "foundation/baseutils/ListItemTraits.hpp"

namespace vesk::foundation {

// A cursor over an IArrayList; the current item is the one last given by next or previous.
template <class T>
class ArrayListIterrator : public IIterator<T> {
public:
    explicit ArrayListIterrator(const std::shared_ptr<IArrayList<T>>& source = nullptr) : source_(source) {}

    bool hasNext() const override {
        auto s = source_.lock();
        return s && currentIndex_ + 1 < static_cast<long>(s->length());
    }
    T next() override {
        if (!hasNext()) return ListItemTraits<T>::none();
        return source_.lock()->getItemAt(static_cast<unsigned int>(++currentIndex_));
    }
    // After two calls of next the index is 1, so previous gives item 0; from there it gives
    // nothing.
    bool hasPrevious() const override { return source_.lock() && currentIndex_ >= 1; }
    T previous() override {
        if (!hasPrevious()) return ListItemTraits<T>::none();
        return source_.lock()->getItemAt(static_cast<unsigned int>(--currentIndex_));
    }
    void reset() override { currentIndex_ = -1; }
    void destroy() override { source_.reset(); }
    bool contains(const T& value) const override {
        auto s = source_.lock();
        return s && s->contains(value);
    }
    void setSource(const std::shared_ptr<IArrayList<T>>& source) override {
        // A null source is ignored and leaves the old list and position in place.
        if (!source) return;
        source_ = source;
        reset();
    }

private:
    std::weak_ptr<IArrayList<T>> source_;
    // Stands before the first item. Changes to the list do not move it: removing item 0 just after
    // next gave it makes the following next skip its successor.
    long currentIndex_ = -1;
};

}  // namespace vesk::foundation
