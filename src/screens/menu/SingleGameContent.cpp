/*
 * Lays out the new-game form and turns its input into a game. build() measures all labels first,
 * because the common row height and the column of controls depend on the widest and tallest of
 * them. The OK button follows the three name fields through updateOkButton(). A press closes the
 * dialog first, and createGame() runs from the callback of that closing, reading the inputs while
 * the form still has them. It then registers the users and announces the game and the connection
 * on the main notification bus.
 */
#include "screens/menu/SingleGameContent.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/controller/LanguageController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/theme/TextFormats.hpp"
#include "app/view/AbstractPopup.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/manager/GameListManagerEvent.hpp"
#include "game/service/GameController.hpp"
#include "game/service/PlayerController.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserVO.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::screens::menu {

namespace {

// Halving cut to whole points, as every centring of the form does.
double half(double value) { return std::floor(value / 2.0); }

}  // namespace

SingleGameContent::SingleGameContent() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &SingleGameContent::onAddedToStage);
}

void SingleGameContent::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &SingleGameContent::onAddedToStage);
    build();
}

// Without the language service every text is empty, so the form can still be built.
std::string SingleGameContent::text(const std::string& id, const std::string& collection) const {
    return languageController_ ? languageController_->getTextById(id, collection) : std::string();
}

// The label is validated at once because build() needs its measured size. labels_ keeps the
// creation order, which is also the order of the rows.
std::shared_ptr<platform::Label> SingleGameContent::makeLabel(const std::string& textId) {
    auto label = std::make_shared<platform::Label>();
    label->setTextFormat(app::TextFormats::byStyleId(styleController_.get(), "labelRight"));
    label->setText(text(textId, COLLECTION));
    addChild(label);
    label->validate();
    labels_.push_back(label);
    return label;
}

std::shared_ptr<platform::TextInput> SingleGameContent::makeInput(double x, double rowY, double rowHeight,
                                                                  const std::string& preset) {
    auto input = std::make_shared<platform::TextInput>();
    input->setMaxChars(maxNickLetters);
    input->setSize(inputWidth, rowHeight + 2 * inputPadding);
    input->setText(preset);
    // Centres the field on its row, which it exceeds by the padding above and below. With a row at
    // 40, 21 high, and a padding of 5, y = 40 + 10 - 15 = 35 and the field is 31 high.
    input->setPosition(x, rowY + half(rowHeight) - half(rowHeight + 2 * inputPadding));
    // Attached after the preset text is set, so filling in a preset does not call the handler.
    input->addEventListener(platform::Event::CHANGE, this, &SingleGameContent::updateOkButton);
    input->addEventListener(platform::UIEventType::FOCUS_OUT, this, &SingleGameContent::updateOkButton);
    addChild(input);
    return input;
}

void SingleGameContent::build() {
    if (built_ || disposed()) return;
    built_ = true;
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    styleController_ = injector.injectById<app::StyleController>(app::StyleController::ID);
    playerController_ = injector.injectById<vesk::game::PlayerController>(vesk::game::PlayerController::ID);
    gameController_ = injector.injectById<vesk::game::GameController>(vesk::game::GameController::ID);
    preloaderController_ = injector.injectById<app::PreloaderController>(app::PreloaderController::ID);

    // The order of these ids fixes the rows: index 0 is for the switch, 1 for the user's name, 2
    // and 3 for the two players. The rowY indices below depend on it.
    for (const char* id : {"maza_vesk_label_text", "user_label", "player_1_label", "player_2_label"}) makeLabel(id);
    double labelWidth = 0;
    // Starting from the minimum keeps the rows from getting lower than that when the labels are
    // small.
    double labelHeight = minInputHeight;
    for (const auto& label : labels_) {
        labelWidth = std::max(labelWidth, label->actualWidth());
        labelHeight = std::max(labelHeight, label->actualHeight());
    }
    // Every label is as wide as the widest, its text against the right edge, and as high as the tallest.
    std::vector<double> rowY;
    double y = 0;
    for (const auto& label : labels_) {
        rowY.push_back(y);
        // With a widest label of 120, one of 80 starts at x = 40, so both end at 120. In a row 30
        // high, a label 21 high sits 15 - 10 = 5 below the row's top.
        label->setPosition(labelWidth - label->actualWidth(), y + half(labelHeight) - half(label->actualHeight()));
        // Each row starts on a whole point: 0 + 24.5 + 10 = 34.5 becomes 34, and the next row
        // counts on from there.
        y = std::trunc(y + labelHeight + marginTop);
    }
    const double controlX = labelWidth + marginLeft;

    switch_ = std::make_shared<platform::ToggleSwitch>();
    switch_->setIsSelected(true);
    addChild(switch_);
    switch_->validate();
    switch_->setPosition(controlX, rowY[0] + half(labelHeight) - half(switch_->actualHeight()));

    userInput_ = makeInput(controlX, rowY[1], labelHeight, "");
    player1Input_ = makeInput(controlX, rowY[2], labelHeight, text("player_1_txt", COLLECTION));
    player2Input_ = makeInput(controlX, rowY[3], labelHeight, text("player_2_txt", COLLECTION));

    okButton_ = std::make_shared<platform::Button>();
    okButton_->setLabel(text("ok_txt", "general"));
    // The user's name starts empty, so the button stays off until updateOkButton() finds all three
    // names filled.
    okButton_->setIsEnabled(false);
    addChild(okButton_);
    okButton_->validate();
    const double right = controlX + inputWidth;
    // Repeats the height that makeInput() gave the field; the two expressions must change
    // together.
    const double lastBottom = player2Input_->y() + labelHeight + 2 * inputPadding;
    okButton_->setPosition(right - okButton_->actualWidth(), lastBottom + marginTop);
    okButton_->addEventListener(platform::Event::TRIGGERED, this, &SingleGameContent::onOk);

    // The size must be set before ready(), as the dialog reads w() and h() to fit its scroll
    // container.
    setSize(right, okButton_->y() + okButton_->actualHeight());
    ready();
}

void SingleGameContent::updateOkButton(platform::Event&) {
    // The inputs exist before the button does, so an event from them during build() ends here; so
    // does one after disposal.
    if (!okButton_) return;
    const bool filled = !userInput_->text().empty() && !player1Input_->text().empty() &&
                        !player2Input_->text().empty();
    okButton_->setIsEnabled(filled);
}

void SingleGameContent::onOk(platform::Event&) {
    if (!okButton_ || !okButton_->isEnabled()) return;
    // Switched off before the dialog starts to close, so a second press during the slide-out fails
    // the check above and no second game is made.
    okButton_->setIsEnabled(false);
    auto frame = parentPopup.lock();
    if (!frame) {
        std::cerr << "[Vesk] the new-game form has no dialog to close\n";
        return;
    }
    // The creation runs when the slide-out ends; a form disposed meanwhile creates nothing.
    std::weak_ptr<SingleGameContent> weak = std::static_pointer_cast<SingleGameContent>(sharedSelf());
    frame->hidePopup([weak] {
        if (auto form = weak.lock(); form && !form->disposed()) form->createGame();
    });
}

// Needs a form that is not disposed, since dispose() clears the inputs and the switch read here;
// the callback in onOk() checks that.
void SingleGameContent::createGame() {
    if (!playerController_ || !gameController_) {
        std::cerr << "[Vesk] the new-game dialog cannot reach the player and game services\n";
        return;
    }
    // Added only after the service check, so a creation that stops there leaves no busy item
    // behind.
    if (preloaderController_) preloaderController_->addPreloadItem(BUSY_ID);
    auto user = std::make_shared<vesk::game::UserVO>("human_user", userInput_->text());
    playerController_->setPlayerData(user);
    // The id is written again after setPlayerData() has had the object, so the user is registered
    // under this id whatever that call did to it.
    user->setUserID("human_user");
    gameController_->addUser(user);
    gameController_->addUser(std::make_shared<vesk::game::UserVO>("player_1", player1Input_->text()));
    gameController_->addUser(std::make_shared<vesk::game::UserVO>("player_2", player2Input_->text()));
    auto game = std::make_shared<vesk::game::GameVO>(GAME_ID, switch_->isSelected(), true);
    // Only the human joins the game object here; the two computer players are so far known just to
    // the game controller.
    game->addUser(user);
    // The game list takes the game first; the connection then seats the computer players in it.
    const auto& bus = foundation::Notification::mainNotification();
    bus->dispatch(vesk::game::GameListManagerEvent::ADD_GAME, this, game);
    bus->dispatch(vesk::game::GameConnectionManagerEvent::CONNECT, this, vesk::game::GameConnectionType::LOCAL);
}

void SingleGameContent::dispose() {
    for (const auto& label : labels_) label->dispose();
    labels_.clear();
    // The loop goes over the addresses of the fields, so reset() empties the members themselves
    // and not copies of them.
    for (auto* input : {&userInput_, &player1Input_, &player2Input_}) {
        if (*input) {
            (*input)->removeEventListenersOf(this);
            (*input)->dispose();
            input->reset();
        }
    }
    if (switch_) switch_->dispose();
    switch_.reset();
    if (okButton_) {
        // The handlers are detached before the button is disposed, so it can no longer call
        // onOk().
        okButton_->removeEventListenersOf(this);
        okButton_->dispose();
    }
    okButton_.reset();
    languageController_.reset();
    styleController_.reset();
    playerController_.reset();
    gameController_.reset();
    preloaderController_.reset();
    parentPopup.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::menu
