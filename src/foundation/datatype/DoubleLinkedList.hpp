#pragma once

#include <any>
#include <memory>

#include "foundation/datatype/DoubleLinkedListNode.hpp"
#include "foundation/datatype/IDoubleLinkedList.hpp"

namespace vesk::foundation {

// A general double linked list of nodes that carry an id and data, with a current node and forward and
// backward iteration. A removed node stays valid with its links cleared.
class DoubleLinkedList : public datatype::IDoubleLinkedList, public std::enable_shared_from_this<DoubleLinkedList> {
public:
    DoubleLinkedList() = default;
    ~DoubleLinkedList() override;
    DoubleLinkedList(const DoubleLinkedList&) = delete;
    DoubleLinkedList& operator=(const DoubleLinkedList&) = delete;

    Node head() const override { return head_; }
    Node tail() const override { return tail_; }
    void addNodeAtBegining(const Node& node) override;
    void addDataAtBegining(std::any value) override;
    void addNodeAtEnd(const Node& node) override;
    void addDataAtEnd(std::any value) override;
    // Links the node after the reference, when both differ and the reference is in the list.
    void addNodeAfter(const Node& node, const Node& reference) override;
    void addDataAfter(std::any value, const Node& reference) override;
    // Links the node before the reference, when both differ and the reference is in the list.
    void addNodeBefore(const Node& node, const Node& reference) override;
    void addDataBefore(std::any value, const Node& reference) override;
    Node removeHead() override;
    Node removeTail() override;
    // Unlinks a node of this list and gives its data.
    std::any removeNode(const Node& node) override;
    // Unlinks and destroys every node; the data values themselves are left alone.
    void removeAll() override;
    unsigned int length() const override { return length_; }
    Node currentPointer() const override { return currentPointer_; }
    void setCurrentPointer(const Node& node) override { currentPointer_ = node; }
    bool contains(const std::any& value) override;
    // True when the node itself is linked in this list.
    bool containsNode(const Node& node) const;

    std::shared_ptr<datatype::IIterator> iterrator() override;

    // The node held in an any (as Node or as DoubleLinkedListNode), or nothing.
    static Node nodeOf(const std::any& value);

private:
    Node head_;
    Node tail_;
    Node currentPointer_;
    unsigned int length_ = 0;
};

}  // namespace vesk::foundation
