#pragma once

#include <any>
#include <memory>
#include <string>

namespace vesk::foundation {

// A node of a double linked list: an id, a data value and the two links.
class IDoubleLinkedLIstNode {
public:
    virtual ~IDoubleLinkedLIstNode() = default;

    // The node's id and data.
    virtual const std::string& id() const = 0;
    virtual void setId(const std::string& id) = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;
    // The node before, or nothing.
    virtual std::shared_ptr<IDoubleLinkedLIstNode> previous() const = 0;
    virtual void setPrevious(const std::shared_ptr<IDoubleLinkedLIstNode>& node) = 0;
    // The node after, or nothing.
    virtual std::shared_ptr<IDoubleLinkedLIstNode> next() const = 0;
    virtual void setNext(const std::shared_ptr<IDoubleLinkedLIstNode>& node) = 0;
    // Clears the data, the id and both links.
    virtual void destroy() = 0;
};

}  // namespace vesk::foundation
