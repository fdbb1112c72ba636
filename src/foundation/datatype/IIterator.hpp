#pragma once

#include <any>
#include <memory>

#include "foundation/datatype/IDoubleLinkedLIstNode.hpp"

namespace vesk::foundation::datatype {

class IDoubleLinkedList;

// A cursor over a double linked list (the list package's iterator).
class IIterator {
public:
    virtual ~IIterator() = default;

    // Walks forward until a node that is the value or holds equal data; the cursor stays there.
    virtual bool contains(const std::any& value) = 0;
    // Whether next or previous would give a node.
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    // The next node, or nothing (the cursor then stays).
    virtual std::shared_ptr<IDoubleLinkedLIstNode> next() = 0;
    // The previous node, or nothing (the cursor then stays).
    virtual std::shared_ptr<IDoubleLinkedLIstNode> previous() = 0;
    // Back to before the head.
    virtual void reset() = 0;
    // Drops the list.
    virtual void destroy() = 0;
    // Walks another list from before its head.
    virtual void setSource(const std::shared_ptr<IDoubleLinkedList>& source) = 0;
};

// A collection that gives iterators (the list package's pair).
class IIteratable {
public:
    virtual ~IIteratable() = default;
    // A new iterator, positioned before the first element.
    virtual std::shared_ptr<IIterator> iterrator() = 0;
};

}  // namespace vesk::foundation::datatype
