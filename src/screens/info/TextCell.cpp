/*
 * Shows one text inside margins and reports the cell's height once it is known. build() has three
 * ways: no data gives a fixed height, a given text is measured at once, and a fetched text waits
 * for the label's ADDED event. The last two end in finish(), which sets the height before it calls
 * ready().
 */
#include "screens/info/TextCell.hpp"

#include "app/domain/VerticalAligment.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::info {

void TextCell::build() {
    if (!data) {
        setCellHeight(2 * MARGIN);
        ready();
        return;
    }
    label_ = std::make_shared<app::AutoLabel>();
    // The wrap width comes from w(), so the cell needs its width before build().
    label_->label()->setMaxWidth(w() - 2 * MARGIN);
    label_->setPosition(MARGIN, MARGIN);
    const bool blocked = field("textBlocked") == "true";
    if (blocked) {
        label_->setTextBlocked(true);
        label_->setText(field("text"));
        label_->setStyle(field("style"));
        addChild(label_);
        label_->label()->validate();
        finish();
        return;
    }
    // Listening starts before the label is given its ids and added, so an early event is not
    // missed.
    label_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &TextCell::onLabelReady);
    label_->setStyle(field("style"));
    label_->setTextID(field("textID"));
    label_->setTextCollection(field("collection"));
    addChild(label_);
}

void TextCell::onLabelReady(platform::Event&) { finish(); }

void TextCell::finish() {
    // A second call, or one after dispose() has dropped the label, does nothing; ready() is thus
    // not repeated.
    if (finished_ || !label_) return;
    finished_ = true;
    label_->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &TextCell::onLabelReady);
    setCellHeight(label_->height() + 2 * MARGIN);
    ready();
}

void TextCell::fitContent() {
    if (!label_) return;
    // Every label of a row fills the row's width less the margins, so that centred texts sit in the middle.
    auto inner = label_->label();
    const double width = w() - 2 * MARGIN;
    const double height = h() - 2 * MARGIN;
    // All three widths are set because build() left only a maximum, under which a short text could
    // stay narrower than the cell.
    inner->setMinWidth(width);
    inner->setMaxWidth(width);
    inner->setWidth(width);
    inner->validate();
    // The text stands in the middle of the row, as in a printed table.
    label_->setVerticalAligment(app::VerticalAligment::MIDDLE);
    label_->setH(height);
    label_->setPosition(MARGIN, MARGIN);
}

void TextCell::dispose() {
    if (label_) {
        label_->removeEventListenersOf(this);
        label_->removeFromParent();
        label_->dispose();
        label_.reset();
    }
    AbstractCell::dispose();
}

}  // namespace vesk::screens::info
