/*
 * Lays out the bidding choices once, on the first addition to the stage, and reports the one that
 * is tapped. A bid's id runs through the whole path: it names the button, leads to its text and is
 * the data of the event sent. After a bid the buttons stay disabled until update() is called with
 * the next hand. The hand and flag should be set by init() before the content is added, because
 * the build reads them.
 */
#include "screens/game/components/DecisionPopupContent.hpp"

#include <algorithm>
#include <cmath>

#include "app/controller/LanguageController.hpp"
#include "app/domain/VeskInfo.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/CurrentHand.hpp"
#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/PopupContentEvent.hpp"

namespace vesk::screens::game {

DecisionPopupContent::DecisionPopupContent() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &DecisionPopupContent::onAddedToStage);
}

std::vector<std::string> DecisionPopupContent::bidIds(bool mazaVesk) {
    if (mazaVesk) return {TAKE_CARDS, TAKE_VESK, TAKE_LITTLE_VESK, PASS_TURN};
    return {TAKE_CARDS, TAKE_VESK, PASS_TURN};
}

std::string DecisionPopupContent::handNumber(const std::string& currentHand) {
    if (currentHand == vesk::game::CurrentHand::FIRST) return "1.";
    if (currentHand == vesk::game::CurrentHand::THIRD) return "3.";
    return "2.";
}

void DecisionPopupContent::init(const std::string& currentHand, bool mazaVesk) {
    currentHand_ = currentHand;
    mazaVesk_ = mazaVesk;
}

void DecisionPopupContent::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &DecisionPopupContent::onAddedToStage);
    if (built_ || disposed()) return;
    build();
}

void DecisionPopupContent::build() {
    built_ = true;
    const auto language =
        foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
    // Without a language controller the texts are empty, and the labels and buttons are still
    // built.
    const auto textOf = [&language](const std::string& id) {
        return language ? language->getTextById(id, COLLECTION) : std::string();
    };
    handLabel_ = FixedLabel::make(TEXT_STYLE, 0.0, textOf("turn_number_text"));
    addChild(handLabel_);
    numberLabel_ = FixedLabel::make(TEXT_STYLE);
    addChild(numberLabel_);

    double buttonWidth = 0.0;
    for (const auto& bid : bidIds(mazaVesk_)) {
        auto button = std::make_shared<platform::Button>();
        button->setName(bid);
        // The bid id plus "_text" is the text's key, so "pass_turn" reads "pass_turn_text".
        button->setLabel(textOf(bid + "_text"));
        button->addEventListener(platform::Event::TRIGGERED, this, &DecisionPopupContent::onBid);
        addChild(button);
        // The button is validated so that its width can be measured for the widest one, which sets
        // the width of them all.
        button->validate();
        buttonWidth = std::max(buttonWidth, button->actualWidth());
        buttons_.push_back(button);
    }
    // The hand line is measured with the widest number, so that w holds every hand.
    FixedLabel::setText(*numberLabel_, std::string(" ").append(handNumber(vesk::game::CurrentHand::SECOND)));
    const double lineWidth = FixedLabel::width(*handLabel_) + LABEL_MARGIN + FixedLabel::width(*numberLabel_);
    setW(std::max(buttonWidth, lineWidth));

    double y = FixedLabel::height(*handLabel_) + BUTTON_MARGIN;
    double bottom = y;
    for (const auto& button : buttons_) {
        button->setWidth(buttonWidth);
        // The width has just changed, so the button is validated again before its height is read.
        button->validate();
        button->setPosition(std::floor(w() / 2.0) - std::floor(buttonWidth / 2.0), y);
        bottom = y + button->actualHeight();
        y = bottom + BUTTON_MARGIN;
    }
    setH(bottom);
    showHand();
    ready();
}

void DecisionPopupContent::showHand() {
    if (!handLabel_ || !numberLabel_) return;
    // The language reader trims its texts, so the blank after the label's colon travels with the number.
    FixedLabel::setText(*numberLabel_, std::string(" ").append(handNumber(currentHand_)));
    const double textWidth = FixedLabel::width(*handLabel_);
    const double lineWidth = textWidth + LABEL_MARGIN + FixedLabel::width(*numberLabel_);
    // Centres both labels as one line: with w 200, a text of 90 and a number of 15, the line is
    // 107 wide, the text starts at 100 - 53 = 47 and the number at 139.
    handLabel_->setPosition(std::floor(w() / 2.0) - std::floor(lineWidth / 2.0), 0.0);
    numberLabel_->setPosition(handLabel_->x() + textWidth + LABEL_MARGIN, 0.0);
}

void DecisionPopupContent::update(const std::string& currentHand) {
    currentHand_ = currentHand;
    // Before the build the stored hand is enough, as build() ends by showing it.
    if (!built_ || disposed()) return;
    showHand();
    for (const auto& button : buttons_) button->setIsEnabled(true);
}

void DecisionPopupContent::onBid(platform::Event& event) {
    auto* button = dynamic_cast<platform::Button*>(event.currentTarget());
    if (!button || !button->isEnabled()) return;
    const std::string bid = button->name();
    // The tutorial lets the user take the cards only.
    if (app::VeskInfo::IS_TUTORIAL && bid != TAKE_CARDS) return;
    // Disabling comes before the event, so a second tap cannot raise another bid. A tap turned
    // away by the tutorial returns earlier and leaves the buttons enabled.
    for (const auto& b : buttons_) b->setIsEnabled(false);
    dispatchEventWith(PopupContentEvent::DECISION_POPUP_SELECTED, false, bid);
}

void DecisionPopupContent::dispose() {
    for (const auto& button : buttons_) button->removeEventListenersOf(this);
    foundation::ExtendedSprite::dispose();
    buttons_.clear();
    handLabel_.reset();
    numberLabel_.reset();
}

}  // namespace vesk::screens::game
