/*
 * Moves a cursor along a list, where a null current_ stands for the place before the head. Each
 * step asks hasNext or hasPrevious first, and these reach the list through list(), which gives
 * nothing once a shared list is gone. Running off the end leaves the cursor on the last node.
 */
#include "foundation/datatype/DoubleLinkedListIterrator.hpp"

#include "foundation/baseutils/AnyValue.hpp"
#include "foundation/datatype/DoubleLinkedList.hpp"

namespace vesk::foundation {

DoubleLinkedListIterrator::DoubleLinkedListIterrator(const std::shared_ptr<datatype::IDoubleLinkedList>& source) {
    setSource(source);
}

void DoubleLinkedListIterrator::setSource(const std::shared_ptr<datatype::IDoubleLinkedList>& source) {
    if (!source) return;
    source_ = source;
    raw_ = source.get();
    current_.reset();
}

void DoubleLinkedListIterrator::walk(datatype::IDoubleLinkedList* list) {
    if (auto* dl = dynamic_cast<DoubleLinkedList*>(list)) {
        // This is empty when no shared_ptr owns the list; list() then falls back on the raw
        // pointer.
        source_ = dl->weak_from_this();
    } else {
        source_.reset();
    }
    raw_ = list;
    current_.reset();
}

datatype::IDoubleLinkedList* DoubleLinkedListIterrator::list() const {
    // A shared list that has gone is no list; a list not owned by a shared_ptr is trusted to outlive the walk.
    if (auto shared = source_.lock()) return shared.get();
    // A failed lock has two causes. If neither pointer orders before the other, source_ never had
    // an owner and the raw pointer counts; an expired one still differs from an empty one and
    // gives null.
    if (!source_.owner_before(std::weak_ptr<datatype::IDoubleLinkedList>{}) &&
        !std::weak_ptr<datatype::IDoubleLinkedList>{}.owner_before(source_)) {
        return raw_;
    }
    return nullptr;
}

void DoubleLinkedListIterrator::destroy() {
    source_.reset();
    raw_ = nullptr;
    current_.reset();
}

bool DoubleLinkedListIterrator::hasNext() const {
    auto* l = list();
    if (!l) return false;
    if (!current_) return l->head() != nullptr;
    return current_->next() != nullptr;
}

bool DoubleLinkedListIterrator::hasPrevious() const {
    auto* l = list();
    if (!l) return false;
    if (!current_) return l->head() != nullptr;
    return current_->previous() != nullptr;
}

std::shared_ptr<IDoubleLinkedLIstNode> DoubleLinkedListIterrator::next() {
    if (!hasNext()) return nullptr;
    current_ = current_ ? current_->next() : list()->head();
    return current_;
}

std::shared_ptr<IDoubleLinkedLIstNode> DoubleLinkedListIterrator::previous() {
    if (!hasPrevious()) return nullptr;
    current_ = current_ ? current_->previous() : list()->head();
    return current_;
}

bool DoubleLinkedListIterrator::contains(const std::any& value) {
    auto wanted = DoubleLinkedList::nodeOf(value);
    // The search starts behind the cursor: in A, B, C with the cursor on B, only C is tested. A
    // node is matched by identity, other values by their data.
    while (hasNext()) {
        auto node = next();
        if (wanted ? node == wanted : AnyValue::equals(node->data(), value)) return true;
    }
    return false;
}

}  // namespace vesk::foundation
