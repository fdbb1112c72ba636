/*
 * Wraps a vector of items and announces changes after they are made, so listeners read the new
 * state; a change at one index raises its own event first and then the general one.
 */
#include "platform/ui/ListCollection.hpp"

#include <cstdio>

namespace vesk::platform {

std::any ListCollection::getItemAt(std::size_t index) const {
    if (index >= items_.size()) return {};
    return items_[index];
}

void ListCollection::notify(const std::string& kind, std::size_t index) {
    dispatchEventWith(kind, false, static_cast<int>(index));
    dispatchEventWith(Event::CHANGE);
}

void ListCollection::addItem(std::any item) { addItemAt(std::move(item), items_.size()); }

void ListCollection::addItemAt(std::any item, std::size_t index) {
    // Clamped before the insertion, so the event carries the real place: index 10 in a list of 3
    // is reported as 3.
    if (index > items_.size()) index = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    notify(ADD_ITEM, index);
}

std::any ListCollection::removeItemAt(std::size_t index) {
    if (index >= items_.size()) {
        std::fprintf(stderr, "ui: no list item at index %zu to remove\n", index);
        return {};
    }
    std::any removed = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    // The item is already gone, so this index now belongs to the one that followed it, if there
    // was one.
    notify(REMOVE_ITEM, index);
    return removed;
}

void ListCollection::setItemAt(std::any item, std::size_t index) {
    if (index >= items_.size()) {
        // The append raises ADD_ITEM, not REPLACE_ITEM.
        addItem(std::move(item));
        return;
    }
    items_[index] = std::move(item);
    notify(REPLACE_ITEM, index);
}

void ListCollection::updateItemAt(std::size_t index) {
    if (index < items_.size()) notify(UPDATE_ITEM, index);
}

void ListCollection::removeAll() {
    if (items_.empty()) return;
    items_.clear();
    dispatchEventWith(RESET);
    dispatchEventWith(Event::CHANGE);
}

void ListCollection::setItems(std::vector<std::any> items) {
    // Unlike removeAll on an empty list, this raises its events even when nothing differs.
    items_ = std::move(items);
    dispatchEventWith(RESET);
    dispatchEventWith(Event::CHANGE);
}

}  // namespace vesk::platform
