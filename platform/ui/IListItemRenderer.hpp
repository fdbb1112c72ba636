#pragma once

#include <any>

namespace vesk::platform {

class ListView;

// What a list needs of a row: it gives the row an item (and later, as rows are reused, other items), its
// index and its selection. Rows are controls that implement this.
class IListItemRenderer {
public:
    virtual ~IListItemRenderer() = default;
    // The item shown.
    virtual const std::any& data() const = 0;
    virtual void setData(const std::any& item) = 0;
    // The item's index in the list's data (-1 for a row kept for reuse).
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    // The list that shows the row.
    virtual ListView* owner() const = 0;
    virtual void setOwner(ListView* owner) = 0;
    // Whether the row shows as selected.
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool selected) = 0;
};

}  // namespace vesk::platform
