/*
 * Supplies the text part of a drawer that its base class builds and moves. The base's build calls
 * inject, then addTexts, then the background, size and position steps; changeText later repeats
 * the sequence from the texts on. Each pass measures the headline and the text, caps the text
 * area, and only then derives the backgrounds, the drawer's height and the positions, so the order
 * must hold.
 */
#include "screens/tutorial/BootstrapPanel.hpp"

#include <algorithm>

#include "app/theme/TextFormats.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::tutorial {

namespace {
const std::string kCollection = "tutorial";
}  // namespace

void BootstrapPanel::inject() {
    BootstrapPanelBase::inject();
    styleController_ =
        foundation::Injector::getInstance().injectById<app::StyleController>(app::StyleController::ID);
}

void BootstrapPanel::addTexts() {
    header_ = std::make_shared<platform::Label>();
    header_->setWordWrap(true);
    header_->setTextFormat(app::TextFormats::byStyleId(styleController_.get(), "bootstrapHeadline"));
    addChild(header_);
    txt_ = std::make_shared<platform::ScrollText>();
    txt_->setEmbedFonts(true);
    txt_->setTextFormat(app::TextFormats::byStyleId(styleController_.get(), "bootstrapText"));
    addChild(txt_);
    setTexts("step_1_headline", "step_1_txt");
}

void BootstrapPanel::setTexts(const std::string& headlineTextID, const std::string& contentTextID) {
    const double inner = w() - 2 * margin;
    auto text = [this](const std::string& id) {
        return languageController_ ? languageController_->getTextById(id, kCollection) : std::string();
    };
    // The widths must be set before validate, because wrapping at them decides the heights. A
    // drawer 210 wide leaves 200 between its two margins.
    header_->setWidth(inner);
    txt_->setWidth(inner);
    txt_->setText(text(contentTextID));
    header_->setText(text(headlineTextID));
    // The text's natural height is measured without a height of its own.
    txt_->resetHeight();
    txt_->validate();
    txt_->scrollToPosition(0, 0);
    header_->validate();
    naturalTextHeight_ = txt_->label() ? txt_->label()->actualHeight() : txt_->actualHeight();
    applyHeightRule();
}

void BootstrapPanel::applyHeightRule() {
    const double headline = header_->actualHeight();
    const double next = btnNext_ ? btnNext_->actualHeight() : 0.0;
    // The five margins are the 25 of the capped branch. With a limit of 320, a headline of 20, a
    // button of 30 and a text of 400, needed is 475, so the text area gets 320 - 30 - 25 - 20 =
    // 245 and scrolls.
    const double needed = margin + headline + margin + margin + naturalTextHeight_ + margin + next + margin;
    const double height = needed > maxBootstrapHeight_ ? maxBootstrapHeight_ - next - 25 - headline
                                                       : naturalTextHeight_;
    txt_->setHeight(std::max(0.0, height));
    txt_->validate();
}

void BootstrapPanel::changeText(const std::string& headlineTextID, const std::string& contentTextID) {
    if (disposed() || !header_ || !txt_) return;
    setTexts(headlineTextID, contentTextID);
    updateBackground();
    updateSize();
    positionElements();
    validateState();
}

void BootstrapPanel::updateBackground() {
    const double next = btnNext_ ? btnNext_->actualHeight() : 0.0;
    if (headerBg_) headerBg_->setSize(w(), margin + (header_ ? header_->actualHeight() : 0.0) + margin);
    // The 15 is three margins: above the text, between text and buttons, and below the buttons.
    if (bg_) bg_->setSize(w(), (txt_ ? txt_->actualHeight() : 0.0) + 15 + next);
}

void BootstrapPanel::updateSize() {
    setH((headerBg_ ? headerBg_->height() : 0.0) + (bg_ ? bg_->height() : 0.0));
}

void BootstrapPanel::positionElements() {
    BootstrapPanelBase::positionElements();
    if (header_) header_->setPosition(margin, margin);
    if (txt_) txt_->setPosition(margin, (headerBg_ ? headerBg_->height() : 0.0) + margin);
}

void BootstrapPanel::dispose() {
    if (disposed()) return;
    if (header_) header_->dispose();
    if (txt_) txt_->dispose();
    header_.reset();
    txt_.reset();
    styleController_.reset();
    // Comes last, while disposed() is still false; otherwise the base would return at its own
    // guard.
    BootstrapPanelBase::dispose();
}

}  // namespace vesk::screens::tutorial
