/*
 * Maintains a chain of nodes between head_ and tail_, where the next links own and the previous
 * links only point back. Inserting beside an end node or removing one is passed to the methods for
 * that end, so the code for the middle can rely on a neighbour on both sides. Searching by value
 * is left to a fresh iterator, while membership of a node is tested by walking the chain from the
 * head.
 */
#include "foundation/datatype/DoubleLinkedList.hpp"

#include "foundation/baseutils/AnyValue.hpp"
#include "foundation/datatype/DoubleLinkedListIterrator.hpp"

namespace vesk::foundation {

DoubleLinkedList::~DoubleLinkedList() {
    // Unlink iteratively: a long owning chain would otherwise be freed recursively.
    auto node = head_;
    head_.reset();
    while (node) {
        // The next node is fetched before the link is cut, because that link may be its last
        // owner. A node also held elsewhere survives with cleared links.
        auto next = node->next();
        node->setNext(nullptr);
        node->setPrevious(nullptr);
        node = next;
    }
}

DoubleLinkedList::Node DoubleLinkedList::nodeOf(const std::any& value) {
    // any_cast matches the exact type only, so a pointer to the concrete node class is not found
    // as a Node and needs its own test.
    if (auto p = std::any_cast<Node>(&value)) return *p;
    if (auto p = std::any_cast<std::shared_ptr<DoubleLinkedListNode>>(&value)) return *p;
    return nullptr;
}

void DoubleLinkedList::addNodeAtBegining(const Node& node) {
    // Expects a node that is not linked yet: both its links are overwritten and the length grows
    // without a membership check.
    if (!node) return;
    if (!head_) {
        node->setPrevious(nullptr);
        node->setNext(nullptr);
        head_ = tail_ = currentPointer_ = node;
    } else {
        node->setPrevious(nullptr);
        node->setNext(head_);
        head_->setPrevious(node);
        head_ = node;
    }
    ++length_;
}

void DoubleLinkedList::addNodeAtEnd(const Node& node) {
    if (!node) return;
    if (!tail_) {
        node->setPrevious(nullptr);
        node->setNext(nullptr);
        head_ = tail_ = currentPointer_ = node;
    } else {
        node->setNext(nullptr);
        node->setPrevious(tail_);
        tail_->setNext(node);
        tail_ = node;
    }
    ++length_;
}

void DoubleLinkedList::addNodeAfter(const Node& node, const Node& reference) {
    // The membership test walks the list, so inserting next to a reference takes linear time.
    if (!node || !reference || node == reference || !containsNode(reference)) return;
    if (reference == tail_) {
        addNodeAtEnd(node);
        return;
    }
    // There is a following node, since the tail was handled above. Adding B after A in A, C links
    // B to both, then C back to B and A on to B.
    auto after = reference->next();
    node->setPrevious(reference);
    node->setNext(after);
    after->setPrevious(node);
    reference->setNext(node);
    ++length_;
}

void DoubleLinkedList::addNodeBefore(const Node& node, const Node& reference) {
    if (!node || !reference || node == reference || !containsNode(reference)) return;
    if (reference == head_) {
        addNodeAtBegining(node);
        return;
    }
    auto before = reference->previous();
    node->setNext(reference);
    node->setPrevious(before);
    before->setNext(node);
    reference->setPrevious(node);
    ++length_;
}

void DoubleLinkedList::addDataAtBegining(std::any value) {
    addNodeAtBegining(std::make_shared<DoubleLinkedListNode>(std::string(), std::move(value)));
}

void DoubleLinkedList::addDataAtEnd(std::any value) {
    addNodeAtEnd(std::make_shared<DoubleLinkedListNode>(std::string(), std::move(value)));
}

void DoubleLinkedList::addDataAfter(std::any value, const Node& reference) {
    addNodeAfter(std::make_shared<DoubleLinkedListNode>(std::string(), std::move(value)), reference);
}

void DoubleLinkedList::addDataBefore(std::any value, const Node& reference) {
    addNodeBefore(std::make_shared<DoubleLinkedListNode>(std::string(), std::move(value)), reference);
}

DoubleLinkedList::Node DoubleLinkedList::removeHead() {
    if (!head_) return nullptr;
    auto removed = head_;
    // The head moves on before the link is cleared: the removed node owns the rest of the chain,
    // which would otherwise be freed here.
    head_ = removed->next();
    removed->setNext(nullptr);
    removed->setPrevious(nullptr);
    if (head_) {
        head_->setPrevious(nullptr);
    } else {
        tail_.reset();
        currentPointer_.reset();
    }
    --length_;
    return removed;
}

DoubleLinkedList::Node DoubleLinkedList::removeTail() {
    if (!tail_) return nullptr;
    auto removed = tail_;
    // The new tail is read from the weak back link, so this must come before that link is cleared.
    tail_ = removed->previous();
    removed->setPrevious(nullptr);
    removed->setNext(nullptr);
    if (tail_) {
        tail_->setNext(nullptr);
    } else {
        head_.reset();
        currentPointer_.reset();
    }
    --length_;
    return removed;
}

std::any DoubleLinkedList::removeNode(const Node& node) {
    if (!node || !head_) return {};
    // The end nodes need no search, and a sole node is taken as the head, which also clears the
    // tail and the current node.
    if (node == head_) return removeHead()->data();
    if (node == tail_) return removeTail()->data();
    if (!containsNode(node)) return {};
    auto before = node->previous();
    auto after = node->next();
    before->setNext(after);
    after->setPrevious(before);
    node->setPrevious(nullptr);
    node->setNext(nullptr);
    --length_;
    return node->data();
}

void DoubleLinkedList::removeAll() {
    while (head_) {
        auto node = removeHead();
        // The node is already unlinked, so destroying it cannot reach the rest of the chain.
        node->destroy();
    }
}

bool DoubleLinkedList::containsNode(const Node& node) const {
    if (!node) return false;
    for (auto n = head_; n; n = n->next()) {
        if (n == node) return true;
    }
    return false;
}

bool DoubleLinkedList::contains(const std::any& value) {
    auto it = iterrator();
    return it->contains(value);
}

std::shared_ptr<datatype::IIterator> DoubleLinkedList::iterrator() {
    auto it = std::make_shared<DoubleLinkedListIterrator>();
    it->walk(this);
    return it;
}

}  // namespace vesk::foundation
