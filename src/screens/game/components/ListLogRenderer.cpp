/*
 * Draws a log line into a reusable row. The skin and text are built on the first valid record, the
 * icon on the first record that has one. Each draw settles the icon first, because its width
 * narrows the text, whose height then gives the row height that the skin and the icon's position
 * depend on.
 */
#include "screens/game/components/ListLogRenderer.hpp"

#include <cmath>

#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/LogLineVO.hpp"

namespace vesk::screens::game {

void ListLogRenderer::build() {
    built_ = true;
    background_ = GamePictures::listRowSkin();
    if (background_) addChild(background_);
    text_ = FixedLabel::make("inboxListMessage");
    addChild(text_);
}

double ListLogRenderer::drawRecord(const std::any& record, double width) {
    const auto* line = std::any_cast<LogLinePtr>(&record);
    // A record of another type or a null line keeps the present drawing and height.
    if (!line || !*line) return actualHeight();
    if (!built_) build();

    if (!icon_ && (*line)->icon) {
        icon_ = std::make_shared<platform::Image>((*line)->icon);
        addChild(icon_);
    } else if (icon_ && (*line)->icon) {
        icon_->setTexture((*line)->icon);
        // The image takes the new texture's size, which the width and height below are read from.
        icon_->readjustSize();
    }
    // The icon is hidden, not removed, so a later line can reuse it.
    if (icon_) icon_->setVisible((*line)->icon != nullptr);
    const double iconWidth = icon_ && (*line)->icon ? icon_->width() : 0.0;
    const double iconHeight = icon_ && (*line)->icon ? icon_->height() : 0.0;

    // At width 200 a 16 wide icon leaves 174 for the text, starting at x 26; without an icon it
    // gets 190 from x 10.
    text_->setW(std::max(0.0, width - (LEFT_MARGIN + iconWidth + LEFT_MARGIN)));
    FixedLabel::setText(*text_, (*line)->msg);
    text_->setPosition(2 * LEFT_MARGIN + iconWidth, TOP_MARGIN);
    const double rowHeight = text_->y() + FixedLabel::height(*text_) + TOP_MARGIN;

    if (background_) {
        background_->setSize(width, rowHeight);
        setChildIndex(background_.get(), 0);
    }
    if (icon_) {
        // The row height less 10, the two top margins, is the text height. For a text 28 high and
        // an icon 16 high, y is 5 + 14 - 8 = 11.
        icon_->setPosition(LEFT_MARGIN, TOP_MARGIN + std::floor((rowHeight - 10.0) / 2.0) - std::floor(iconHeight / 2.0));
    }
    return rowHeight;
}

void ListLogRenderer::dispose() {
    // The parts are children: the container disposes them once.
    AbstractListRenderer::dispose();
    background_.reset();
    icon_.reset();
    text_.reset();
}

}  // namespace vesk::screens::game
