/*
 * Stores an id, a value and two links for the list. A setter changes this node alone and never the
 * neighbour, so whoever links two nodes must set both sides.
 */
#pragma once

#include "foundation/datatype/IDoubleLinkedLIstNode.hpp"

namespace vesk::foundation {

// The list's node. The forward link owns, the backward link is weak, so a chain never keeps itself alive.
class DoubleLinkedListNode : public IDoubleLinkedLIstNode {
public:
    DoubleLinkedListNode() = default;
    explicit DoubleLinkedListNode(std::string id, std::any data = {}) : data_(std::move(data)), id_(std::move(id)) {}

    const std::string& id() const override { return id_; }
    void setId(const std::string& id) override { id_ = id; }
    const std::any& data() const override { return data_; }
    void setData(std::any data) override { data_ = std::move(data); }
    // Gives null at the head, and also when the node before has been freed in the meantime.
    std::shared_ptr<IDoubleLinkedLIstNode> previous() const override { return previous_.lock(); }
    void setPrevious(const std::shared_ptr<IDoubleLinkedLIstNode>& node) override { previous_ = node; }
    std::shared_ptr<IDoubleLinkedLIstNode> next() const override { return next_; }
    // Replacing the link releases the node that followed, which is freed if nothing else holds it.
    void setNext(const std::shared_ptr<IDoubleLinkedLIstNode>& node) override { next_ = node; }
    void destroy() override;

private:
    std::any data_;
    std::string id_;
    std::weak_ptr<IDoubleLinkedLIstNode> previous_;
    std::shared_ptr<IDoubleLinkedLIstNode> next_;
};

}  // namespace vesk::foundation
