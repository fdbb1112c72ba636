/*
 * Builds two trump tables once it reaches the stage, and waits for both to announce themselves
 * before placing them. The second announcement moves the right table beside the left one, sets the
 * common height and reports this container ready. The owner has to set the width before adding it,
 * as the tables' widths are derived from it.
 */
#include "screens/info/CardWeightTableContainer.hpp"

#include <algorithm>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::info {

CardWeightTableContainer::CardWeightTableContainer() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &CardWeightTableContainer::onAddedToStage);
}

void CardWeightTableContainer::onAddedToStage(platform::Event& event) {
    // Only this object's own first arrival builds the tables; a set left_ marks that as done.
    if (event.target() != this || left_ || disposed()) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &CardWeightTableContainer::onAddedToStage);
    // Half of what the margin leaves, in whole points: 301 gives 291, then 145.
    const double tableWidth = static_cast<double>(static_cast<int>(w() - TABLE_MARGIN) >> 1);
    left_ = std::make_shared<CardWeightTableLeft>();
    right_ = std::make_shared<CardWeightTableRight>();
    for (const std::shared_ptr<AbstractTable>& table : {std::static_pointer_cast<AbstractTable>(left_),
                                                       std::static_pointer_cast<AbstractTable>(right_)}) {
        table->setW(tableWidth);
        // Width and listener come before addChild, so a table finishing while it is being added is
        // still counted.
        table->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &CardWeightTableContainer::onTableReady);
    }
    addChild(left_);
    addChild(right_);
}

void CardWeightTableContainer::onTableReady(platform::Event&) {
    // Both tables exist before either is added, so an early one only counts.
    if (++readyTables_ != 2 || !left_ || !right_) return;
    right_->setX(left_->x() + left_->w() + TABLE_MARGIN);
    setH(std::max(left_->h(), right_->h()));
    ready();
}

void CardWeightTableContainer::dispose() {
    for (const std::shared_ptr<AbstractTable>& table : {std::static_pointer_cast<AbstractTable>(left_),
                                                       std::static_pointer_cast<AbstractTable>(right_)}) {
        if (!table) continue;
        // Listeners go first so that taking the tables down cannot call back into this object.
        table->removeEventListenersOf(this);
        table->removeFromParent();
        table->dispose();
    }
    left_.reset();
    right_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::info
