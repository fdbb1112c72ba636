/*
 * Draws a chat entry into a reusable row: the parts are made at the first valid record, and later
 * records only refill and measure them.
 */
#include "screens/game/components/ListInboxRenderer.hpp"

#include <algorithm>

#include "game/vo/ChatEntryVO.hpp"
#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

double ListInboxRenderer::drawRecord(const std::any& record, double width) {
    // The pointer form of any_cast yields null for a record of another type instead of throwing;
    // such a record, or an empty pointer, leaves the row and its height as they are.
    const auto* entry = std::any_cast<vesk::game::ChatEntryPtr>(&record);
    if (!entry || !*entry) return actualHeight();
    if (!nick_) {
        // The skin is added first so that it lies behind both labels.
        background_ = GamePictures::listRowSkin();
        if (background_) addChild(background_);
        nick_ = FixedLabel::make("inboxListNick");
        message_ = FixedLabel::make("inboxListMessage");
        addChild(nick_);
        addChild(message_);
    }
    const double textWidth = std::max(0.0, width - 2 * LEFT_MARGIN);
    // Widths are set before the heights are read, since wrapping decides the heights.
    nick_->setW(textWidth);
    message_->setW(textWidth);
    FixedLabel::setText(*nick_, (*entry)->nick);
    FixedLabel::setText(*message_, (*entry)->msg);
    nick_->setPosition(LEFT_MARGIN, TOP_MARGIN);
    message_->setPosition(LEFT_MARGIN, nick_->y() + FixedLabel::height(*nick_));
    // With a nick 14 high and a message 28 high, the message starts at 19 and the row is 19 + 28 +
    // 5 = 52.
    const double rowHeight = message_->y() + FixedLabel::height(*message_) + TOP_MARGIN;
    if (background_) background_->setSize(width, rowHeight);
    return rowHeight;
}

void ListInboxRenderer::dispose() {
    // The parts are children: the container disposes them once.
    AbstractListRenderer::dispose();
    background_.reset();
    nick_.reset();
    message_.reset();
}

}  // namespace vesk::screens::game
