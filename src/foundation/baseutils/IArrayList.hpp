#pragma once

#include "foundation/baseutils/IIterator.hpp"

namespace vesk::foundation {

// An ordered list of items; out-of-range positions give nothing or change nothing.
template <class T>
class IArrayList : public IIteratable<T> {
public:
    // See ArrayList for the rules of each operation.
    virtual unsigned int addItem(const T& item) = 0;
    virtual unsigned int removeItem(const T& item) = 0;
    virtual unsigned int addItemAt(const T& item, unsigned int position) = 0;
    virtual T removeItemAt(unsigned int position) = 0;
    virtual T getItemAt(unsigned int position) const = 0;
    virtual int getItemIndex(const T& item) const = 0;
    virtual bool contains(const T& item) const = 0;
    virtual void setItemAt(const T& item, unsigned int position) = 0;
    virtual void removeAllItems() = 0;
    virtual unsigned int length() const = 0;
    virtual void destroy() = 0;
};

}  // namespace vesk::foundation
