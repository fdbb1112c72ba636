#pragma once

#include <any>
#include <cstddef>
#include <vector>

#include "platform/display/EventDispatcher.hpp"

namespace vesk::platform {

// The data of a list, picker list, tab bar or button group: an ordered list of items (records are
// std::shared_ptr of their type, labels std::string). Every change raises "change"; each kind of change also
// raises its own event with the index as data, so that a list updates only what changed.
class ListCollection : public EventDispatcher {
public:
    static inline const std::string ADD_ITEM = "addItem";          // data: the new item's index
    static inline const std::string REMOVE_ITEM = "removeItem";    // data: the removed item's index
    static inline const std::string REPLACE_ITEM = "replaceItem";  // data: the replaced item's index
    static inline const std::string UPDATE_ITEM = "updateItem";    // data: the index of an item changed in place
    static inline const std::string RESET = "reset";               // the whole data changed

    // An empty collection, or one holding these items.
    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : items_(std::move(items)) {}

    // Number of items.
    std::size_t length() const { return items_.size(); }
    // The item at an index, or an empty value for a bad index.
    std::any getItemAt(std::size_t index) const;
    // The item as T, or T{} when it holds something else or the index is bad.
    template <class T>
    T itemAs(std::size_t index) const {
        if (index >= items_.size()) return T{};
        if (const T* v = std::any_cast<T>(&items_[index])) return *v;
        return T{};
    }
    // Every item, in order.
    const std::vector<std::any>& items() const { return items_; }

    // Appends an item.
    void addItem(std::any item);
    // Inserts at an index from 0 to length(); a larger index appends.
    void addItemAt(std::any item, std::size_t index);
    // Removes and gives the item at an index (empty for a bad index).
    std::any removeItemAt(std::size_t index);
    // Replaces the item at an index (a bad index appends).
    void setItemAt(std::any item, std::size_t index);
    // Tells the list that the item at an index changed in place.
    void updateItemAt(std::size_t index);
    // Removes every item.
    void removeAll();
    // Replaces all items.
    void setItems(std::vector<std::any> items);

private:
    // Raises the event of a change and "change".
    void notify(const std::string& kind, std::size_t index);

    std::vector<std::any> items_;
};

}  // namespace vesk::platform
