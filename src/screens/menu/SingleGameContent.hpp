#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"

namespace vesk::app {
class AbstractPopup;
class LanguageController;
class PreloaderController;
class StyleController;
}  // namespace vesk::app

namespace vesk::game {
class GameController;
class PlayerController;
}  // namespace vesk::game

namespace vesk::screens::menu {

// The form of the new-game dialog: the little-contract switch, the user's nick and the two computer players'
// nicks, and OK. OK is enabled while all three nicks hold a letter; once pressed, the frame slides out and then
// the three users and the game are made, the game is announced and the in-process connection asked for.
class SingleGameContent : public foundation::ExtendedSprite {
public:
    // Layout values in points.
    static constexpr double marginLeft = 5;      // between a label and its control
    static constexpr double marginTop = 15;      // between rows, and above OK
    static constexpr double inputWidth = 150;
    static constexpr double minInputHeight = 16;  // the least row height
    static constexpr double inputPadding = 5;    // above and below the row height inside an input
    // Letters that a nick may have.
    static constexpr std::size_t maxNickLetters = 10;

    // The texts and ids it uses.
    static inline const std::string COLLECTION = "multiplayer_game";
    static inline const std::string BUSY_ID = "create_game";
    static inline const std::string GAME_ID = "SINGLE_GAME";

    SingleGameContent();

    // The frame that the form hides when OK is pressed; set by the frame before the form is added.
    std::weak_ptr<app::AbstractPopup> parentPopup;

    // --- Parts, for the frame and for checks -----------------------------------------------------------------
    const std::vector<std::shared_ptr<platform::Label>>& labels() const { return labels_; }
    const std::shared_ptr<platform::ToggleSwitch>& mazaVeskSwitch() const { return switch_; }
    const std::shared_ptr<platform::TextInput>& userInput() const { return userInput_; }
    const std::shared_ptr<platform::TextInput>& player1Input() const { return player1Input_; }
    const std::shared_ptr<platform::TextInput>& player2Input() const { return player2Input_; }
    const std::shared_ptr<platform::Button>& okButton() const { return okButton_; }

    // Disposes the nine controls and drops the services and the frame.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void build();
    // A right-aligned label of the collection's text.
    std::shared_ptr<platform::Label> makeLabel(const std::string& textId);
    // An input of the row at `rowY`, holding `text`.
    std::shared_ptr<platform::TextInput> makeInput(double x, double rowY, double rowHeight, const std::string& text);
    // OK follows the three nicks.
    void updateOkButton(platform::Event& event);
    void onOk(platform::Event& event);
    // Registers the users and the game and asks for the connection (after the slide-out).
    void createGame();
    std::string text(const std::string& id, const std::string& collection) const;

    std::vector<std::shared_ptr<platform::Label>> labels_;
    std::shared_ptr<platform::ToggleSwitch> switch_;
    std::shared_ptr<platform::TextInput> userInput_;
    std::shared_ptr<platform::TextInput> player1Input_;
    std::shared_ptr<platform::TextInput> player2Input_;
    std::shared_ptr<platform::Button> okButton_;

    std::shared_ptr<app::LanguageController> languageController_;
    std::shared_ptr<app::StyleController> styleController_;
    std::shared_ptr<vesk::game::PlayerController> playerController_;
    std::shared_ptr<vesk::game::GameController> gameController_;
    std::shared_ptr<app::PreloaderController> preloaderController_;
    bool built_ = false;
};

}  // namespace vesk::screens::menu
