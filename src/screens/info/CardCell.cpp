/*
 * Shows a text followed by a row of suit pictures, both centred on the cell's height. The build
 * measures the text to set the cell's own height and reports ready; when the table later gives the
 * row's height, fitContent resizes the label and places everything again.
 */
#include "screens/info/CardCell.hpp"

#include <cmath>
#include <sstream>

#include "app/controller/AssetsController.hpp"
#include "app/view/ShellPictures.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::info {

std::string CardCell::textureOf(const std::string& suit) {
    if (suit == "spade") return "table_label_spade";
    if (suit == "club") return "table_label_club";
    if (suit == "heart") return "table_label_heart";
    // Any name other than the three above ends up here, an empty one included.
    return "table_label_diamond";
}

void CardCell::build() {
    assets_ = foundation::Injector::getInstance().injectById<app::AssetsController>(app::AssetsController::ID);
    if (!data) {
        // A cell without data still reports ready, because the table waits for every cell; its
        // height is just the two margins.
        setCellHeight(2 * MARGIN);
        ready();
        return;
    }
    label_ = std::make_shared<app::AutoLabel>();
    label_->setTextBlocked(true);
    label_->setText(field("text"));
    label_->setStyle(field("style"));
    label_->label()->setMaxWidth(w() - 2 * MARGIN);
    label_->setPosition(MARGIN, MARGIN);
    addChild(label_);
    // The label must be validated before its height is read, so that the wrapped text is what gets
    // measured.
    label_->label()->validate();
    setCellHeight(label_->height() + 2 * MARGIN);

    // "spade, heart" gives two icons in that order, the blank being trimmed; an empty field gives
    // none.
    std::stringstream names(field("suit"));
    std::string name;
    while (std::getline(names, name, ',')) {
        auto texture = app::ShellPictures::find(assets_.get(), textureOf(foundation::StringHelper::trim(name)),
                                                "suit picture");
        if (!texture) continue;
        auto icon = std::make_shared<platform::Image>(texture);
        icons_.push_back(icon);
        addChild(icon);
    }
    place();
    ready();
}

void CardCell::place() {
    if (!label_) return;
    // Centres by whole halves: in a cell 50 high, a label 20 high starts at 25 - 10 = 15.
    const int half = static_cast<int>(h()) >> 1;
    const double labelHeight = label_->height();
    label_->setPosition(MARGIN, half - (static_cast<int>(labelHeight) >> 1));
    double x = std::floor(label_->x() + label_->label()->actualWidth() + ICON_MARGIN);
    for (const auto& icon : icons_) {
        icon->setPosition(x, half - (static_cast<int>(icon->height()) >> 1));
        // Each icon starts where the one before it ends, plus the margin.
        x = icon->x() + icon->width() + ICON_MARGIN;
    }
}

void CardCell::fitContent() {
    if (!label_) return;
    label_->label()->setMaxWidth(w() - 2 * MARGIN);
    label_->label()->setHeight(h() - 2 * MARGIN);
    // The new width limit must take effect before place reads the text's actual width.
    label_->label()->validate();
    place();
}

void CardCell::dispose() {
    for (const auto& icon : icons_) {
        icon->removeFromParent();
        icon->dispose();
    }
    icons_.clear();
    if (label_) {
        label_->removeFromParent();
        label_->dispose();
        label_.reset();
    }
    assets_.reset();
    AbstractCell::dispose();
}

}  // namespace vesk::screens::info
