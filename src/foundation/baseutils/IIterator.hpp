#pragma once

#include <memory>

namespace vesk::foundation {

template <class T>
class IArrayList;

// A cursor over an observable list; "nothing" is the item type's empty value.
template <class T>
class IIterator {
public:
    virtual ~IIterator() = default;
    // Whether the list holds an equal item.
    virtual bool contains(const T& value) const = 0;
    // Whether next or previous would give an item.
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    // Moves to and gives the next or previous item, or nothing.
    virtual T next() = 0;
    virtual T previous() = 0;
    // Back to before the first item.
    virtual void reset() = 0;
    // Drops the list.
    virtual void destroy() = 0;
    // Walks another list from its start.
    virtual void setSource(const std::shared_ptr<IArrayList<T>>& source) = 0;
};

// A collection that gives iterators (the observable list's pair).
template <class T>
class IIteratable {
public:
    virtual ~IIteratable() = default;
    // A new iterator before the first item.
    virtual std::shared_ptr<IIterator<T>> iterrator() = 0;
};

}  // namespace vesk::foundation
