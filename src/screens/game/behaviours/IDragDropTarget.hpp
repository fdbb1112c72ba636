#pragma once

#include <string>

namespace vesk::screens::game {

// A drop area for dragged hand cards, known by its id: two targets with one id count as the same target.
class IDragDropTarget {
public:
    virtual ~IDragDropTarget() = default;
    virtual const std::string& dragDropTargetID() const = 0;
    virtual void setDragDropTargetID(const std::string& id) = 0;
};

}  // namespace vesk::screens::game
