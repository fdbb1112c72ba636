/*
 * Empties a node, releasing its data and its hold on the next.
 */
#include "foundation/datatype/DoubleLinkedListNode.hpp"

namespace vesk::foundation {

void DoubleLinkedListNode::destroy() {
    data_.reset();
    id_.clear();
    previous_.reset();
    next_.reset();
}

}  // namespace vesk::foundation
