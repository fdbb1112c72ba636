#include "screens/game/components/TableDropTarget.hpp"

#include <cmath>

namespace vesk::screens::game {

TableDropTarget::TableDropTarget() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &TableDropTarget::onAddedToStage);
}

void TableDropTarget::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TableDropTarget::onAddedToStage);
    // A size that was never set gives an empty area, which no drag can meet.
    const double width = std::isfinite(w()) ? w() : 0.0;
    const double height = std::isfinite(h()) ? h() : 0.0;
    area_ = std::make_shared<platform::Quad>(width, height, 0xFFFFFF);
    area_->setAlpha(0.0);
    addChild(area_);
}

void TableDropTarget::dispose() {
    if (area_) area_->dispose();
    area_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
