#pragma once

#include <memory>
#include <type_traits>

#include "game/domain/CardInfo.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::game {

// The comparator of hand order. It takes card records (raw or shared pointers) or anything that shows one
// through `data()` (the hand-card control of the game screen), so records and controls sort alike.
class CardSort {
public:
    // -1 when `first` comes before `second` in the absolute order, else 1; a missing record sorts last.
    template <class A, class B>
    static int sortHandCards(const A& first, const B& second) {
        return compareRecords(recordOf(first), recordOf(second));
    }

    // The same order as a `less` predicate for std::sort and friends.
    template <class A, class B>
    static bool before(const A& first, const B& second) {
        return sortHandCards(first, second) < 0;
    }

    // The comparator on two records; never 0 (a record against itself gives 1).
    static int compareRecords(const CardVO* first, const CardVO* second);

    // The record that an argument stands for: itself, or the `data()` of a control; null for none.
    static const CardVO* recordOf(const CardVO* card) { return card; }
    static const CardVO* recordOf(const CardPtr& card) { return card.get(); }
    static const CardVO* recordOf(std::nullptr_t) { return nullptr; }
    template <class T>
        requires requires(const T& holder) { holder.data(); }
    static const CardVO* recordOf(const T& holder) {
        return recordOf(holder.data());
    }
    template <class T>
        requires requires(const T& holder) { holder->data(); }
    static const CardVO* recordOf(const T& holder) {
        return holder ? recordOf(holder->data()) : nullptr;
    }
};

}  // namespace vesk::game
