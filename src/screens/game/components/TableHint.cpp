/*
 * Builds the name plate when it reaches the stage: two backgrounds lie under one label, and
 * applyLook() shows the background that fits the mark. The setters store their value first and
 * touch the parts only once built_ is true, so they may be called before there is anything to
 * draw.
 */
#include "screens/game/components/TableHint.hpp"

#include "app/domain/VerticalAligment.hpp"
#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

namespace {
constexpr double WIDTH = 58.0;
constexpr double HEIGHT = 20.0;
}  // namespace

TableHint::TableHint() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &TableHint::onAddedToStage);
}

void TableHint::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TableHint::onAddedToStage);
    normalBg_ = GamePictures::image("table_title_upper", WIDTH, HEIGHT);
    addChild(normalBg_);
    // Comes before the label is set up, since w() and h() below read this size.
    setSize(normalBg_->width(), normalBg_->height());
    selectedBg_ = GamePictures::image("table_title_selected", WIDTH, HEIGHT);
    selectedBg_->setVisible(false);
    addChild(selectedBg_);
    label_ = std::make_shared<app::AutoLabel>();
    label_->setTouchable(false);
    label_->setTextBlocked(true);
    label_->setVerticalAligment(app::VerticalAligment::MIDDLE);
    label_->setW(w());
    // As wide as the plate, so that the nick is centred on it rather than on its own width.
    label_->label()->setWidth(w());
    // With a plate 20 high the label is 30 high and starts at -5, so it overhangs by 5 at both
    // edges and its middle stays on the plate's middle, 10.
    label_->setH(h() + 10);
    label_->setStyle(NORMAL_STYLE);
    label_->setText(playerName_);
    addChild(label_);
    label_->setY(-5);
    built_ = true;
    applyLook();
    ready();
}

void TableHint::setPlayerName(const std::string& name) {
    playerName_ = name;
    if (built_) label_->setText(name);
}

void TableHint::setIsItemSelected(bool selected) {
    isItemSelected_ = selected;
    if (built_) applyLook();
}

void TableHint::applyLook() {
    selectedBg_->setVisible(isItemSelected_);
    normalBg_->setVisible(!isItemSelected_);
    const std::string& style = isItemSelected_ ? SELECTED_STYLE : NORMAL_STYLE;
    if (label_->style() != style) label_->setStyle(style);
}

void TableHint::dispose() {
    if (normalBg_) normalBg_->dispose();
    if (selectedBg_) selectedBg_->dispose();
    if (label_) label_->dispose();
    normalBg_.reset();
    selectedBg_.reset();
    label_.reset();
    // Cleared so that a later setter only stores its value and leaves the released parts alone.
    built_ = false;
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
