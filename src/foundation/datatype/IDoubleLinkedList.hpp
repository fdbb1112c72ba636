#pragma once

#include <any>
#include <memory>

#include "foundation/datatype/IDoubleLinkedLIstNode.hpp"
#include "foundation/datatype/IIterator.hpp"

namespace vesk::foundation::datatype {

// A double linked list of nodes with a current node kept for its user.
class IDoubleLinkedList : public IIteratable {
public:
    using Node = std::shared_ptr<IDoubleLinkedLIstNode>;

    // First and last node, or nothing when empty.
    virtual Node head() const = 0;
    virtual Node tail() const = 0;
    // Links a node (or a new node around a value) at an end, or next to a reference node of the list.
    virtual void addNodeAtBegining(const Node& node) = 0;
    virtual void addDataAtBegining(std::any value) = 0;
    virtual void addNodeAtEnd(const Node& node) = 0;
    virtual void addDataAtEnd(std::any value) = 0;
    virtual void addNodeAfter(const Node& node, const Node& reference) = 0;
    virtual void addDataAfter(std::any value, const Node& reference) = 0;
    virtual void addNodeBefore(const Node& node, const Node& reference) = 0;
    virtual void addDataBefore(std::any value, const Node& reference) = 0;
    // Unlinks a node; removeNode gives its data.
    virtual Node removeHead() = 0;
    virtual Node removeTail() = 0;
    virtual std::any removeNode(const Node& node) = 0;
    // Unlinks and destroys every node.
    virtual void removeAll() = 0;
    // Number of linked nodes.
    virtual unsigned int length() const = 0;
    // The node kept for the list's user; set when a node enters an empty list, cleared when it empties.
    virtual Node currentPointer() const = 0;
    virtual void setCurrentPointer(const Node& node) = 0;
    // True when a node is the value (a Node held in the any) or holds equal data.
    virtual bool contains(const std::any& value) = 0;
};

}  // namespace vesk::foundation::datatype
