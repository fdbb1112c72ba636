/*
 * Stacks a seat plate from its parts when it reaches the stage, and passes the turn mark on to
 * both the name plate and the ring. These two exist from the constructor, so a name or a mark can
 * be set before the pictures are made. Positions are worked out from one another, so a part is
 * placed after those it is measured from.
 */
#include "screens/game/components/TableItem.hpp"

#include <cmath>
#include <vector>

#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

TableItem::TableItem() : hint_(std::make_shared<TableHint>()), highlight_(std::make_shared<TurnHighlight>()) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &TableItem::onAddedToStage);
}

void TableItem::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TableItem::onAddedToStage);
    crown_ = GamePictures::image("crown", 26, 18);
    crown_->setVisible(false);
    addChild(crown_);
    bg_ = GamePictures::image("table_bg", 58, 104);
    bg_->setY(crown_->height() + crownMargin);
    addChild(bg_);
    setSize(bg_->width(), bg_->y() + bg_->height());
    const auto half = [](double v) { return std::floor(v / 2.0); };
    crown_->setX(half(w()) - half(crown_->width()));
    addChild(hint_);
    // The name plate sets its size in its own added-to-stage handler, so it is added before its
    // height is read.
    hint_->setPosition(0, h() - hint_->h());
    sign_ = GamePictures::image("table_bg_sign", 30, 30);
    addChild(sign_);
    sign_->setX(half(w()) - half(sign_->width()));
    // Centres the sign between the background's top and the name plate: with a crown 18 high, a
    // background 104 and a name plate 20, y is 20 + 42 - 15 = 47, so the sign's middle lies at 62.
    sign_->setY(bg_->y() + half(h() - hint_->h() - bg_->y()) - half(sign_->height()));
    highlight_->setSize(w(), w());
    highlight_->setTouchable(false);
    addChild(highlight_);
    // The ring's pivot is its middle, so it is placed on the sign's middle.
    highlight_->setPosition(sign_->x() + half(sign_->width()), sign_->y() + half(sign_->height()));
    arrangeChildsFromTop(std::vector<const platform::DisplayObject*>{crown_.get(), sign_.get(), highlight_.get(),
                                                                     hint_.get(), bg_.get()});
    ready();
}

void TableItem::setIsItemSelected(bool selected) {
    hint_->setIsItemSelected(selected);
    if (selected) {
        highlight_->showHightlight();
    } else {
        highlight_->hideHighlight();
    }
}

void TableItem::setPlayerType(const std::string& role) {
    playerType_ = role;
    if (role == DECLARER_ROLE) {
        showCrown();
    } else {
        hideCrown();
    }
}

void TableItem::showCrown() {
    if (crown_) crown_->setVisible(true);
}

void TableItem::hideCrown() {
    if (crown_) crown_->setVisible(false);
}

void TableItem::dispose() {
    for (auto* part : std::vector<platform::DisplayObject*>{crown_.get(), bg_.get(), sign_.get()}) {
        if (part) part->dispose();
    }
    // These two are disposed but not reset, because inline accessors such as playerName() use
    // hint_ without a null test.
    if (hint_) hint_->dispose();
    if (highlight_) highlight_->dispose();
    crown_.reset();
    bg_.reset();
    sign_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
