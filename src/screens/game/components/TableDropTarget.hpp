#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Quad.hpp"
#include "screens/game/behaviours/IDragDropTarget.hpp"

namespace vesk::screens::game {

// The invisible drop area laid over the card table: a clear quad of its stored size, made when it is added.
class TableDropTarget : public foundation::ExtendedSprite, public IDragDropTarget {
public:
    static inline const std::string ID = "table";

    TableDropTarget();

    const std::string& dragDropTargetID() const override { return dragDropTargetID_; }
    void setDragDropTargetID(const std::string& id) override { dragDropTargetID_ = id; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);

    std::string dragDropTargetID_ = ID;
    std::shared_ptr<platform::Quad> area_;
};

}  // namespace vesk::screens::game
