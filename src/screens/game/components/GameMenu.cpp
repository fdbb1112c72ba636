/*
 * Builds one exit button when the menu first reaches the stage and places it from the stage's
 * height and its own measured height. Until then, and again after dispose, exitButton() gives
 * null.
 */
#include "screens/game/components/GameMenu.hpp"

#include "app/controller/LanguageController.hpp"
#include "app/domain/AppConstants.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::game {

GameMenu::GameMenu() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &GameMenu::onAddedToStage); }

void GameMenu::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &GameMenu::onAddedToStage);
    if (exitButton_ || disposed()) return;
    const auto language =
        foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
    exitButton_ = std::make_shared<platform::Button>();
    exitButton_->setName(EXIT_BUTTON_NAME);
    // Read once: the label does not follow a later change of language.
    exitButton_->setLabel(language ? language->getTextById("exit_btn_text", "gameMenu") : std::string());
    addChild(exitButton_);
    // The height is read on the next line, so the button has to be measured with its label first.
    // On a stage 600 high, a button of 40 lands at y 600 - 5 - 40 = 555.
    exitButton_->validate();
    exitButton_->setPosition(MARGIN, app::AppConstants::stageHeight() - MARGIN - exitButton_->actualHeight());
}

void GameMenu::dispose() {
    foundation::ExtendedSprite::dispose();
    exitButton_.reset();
}

}  // namespace vesk::screens::game
