#pragma once

#include <memory>

#include "foundation/datatype/IDoubleLinkedList.hpp"

namespace vesk::foundation {

class DoubleLinkedList;

// The forward and backward cursor of a DoubleLinkedList, positioned before the head when new.
class DoubleLinkedListIterrator : public datatype::IIterator {
public:
    DoubleLinkedListIterrator() = default;
    explicit DoubleLinkedListIterrator(const std::shared_ptr<datatype::IDoubleLinkedList>& source);

    bool contains(const std::any& value) override;
    bool hasNext() const override;
    bool hasPrevious() const override;
    std::shared_ptr<IDoubleLinkedLIstNode> next() override;
    std::shared_ptr<IDoubleLinkedLIstNode> previous() override;
    void reset() override { current_.reset(); }
    void destroy() override;
    void setSource(const std::shared_ptr<datatype::IDoubleLinkedList>& source) override;

    // Walks a list that the caller keeps alive for the iterator's use.
    void walk(datatype::IDoubleLinkedList* list);

private:
    datatype::IDoubleLinkedList* list() const;

    std::weak_ptr<datatype::IDoubleLinkedList> source_;
    datatype::IDoubleLinkedList* raw_ = nullptr;
    std::shared_ptr<IDoubleLinkedLIstNode> current_;
};

}  // namespace vesk::foundation
