#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chaining/SequenceCommand.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/StackScreenNavigator.hpp"

namespace vesk::app {
class AbstractPopup;
class LanguageController;
}  // namespace vesk::app

namespace vesk::screens::menu {

// The main menu's presenter, a registry service bound to each new main menu screen: it makes the ten buttons,
// gives them one common width, fades the two button states in and out (ignoring presses meanwhile) and carries
// out each press.
class MainMenuPM : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "MainMenuPM.ID";

    static inline const std::string START_GAME_BTN = "start_game_btn";
    static inline const std::string RULES_BTN = "rules_btn";
    static inline const std::string SETTINGS_BTN = "settings_btn";
    static inline const std::string ABOUT_BTN = "about_btn";
    static inline const std::string EXIT_BTN = "exit_btn";
    static inline const std::string BACK_BTN = "back_btn";
    static inline const std::string SINGLE_PLAYER_BTN = "single_player_btn";
    static inline const std::string LAN_GAME_BTN = "lan_game_btn";
    static inline const std::string INTERNET_GAME_BTN = "internet_game_btn";
    static inline const std::string TUTORIAL_BTN = "tutorial_btn";
    // An empty slot as high as the button above it.
    static inline const std::string NONE = "NONE";

    // The creation order of the buttons.
    static const std::vector<std::string>& ALL_BUTTONS();
    // The two states, slots from the top.
    static const std::vector<std::vector<std::string>>& MENU_STATES();

    // Space below each slot, and the fade of one button in seconds.
    static constexpr double BUTTON_GAP = 10.0;
    static constexpr double FADE_SECONDS = 0.1;

    // Makes a dialog that the menu shows (null: nothing to show).
    using DialogFactory = std::function<std::shared_ptr<app::AbstractPopup>()>;
    // The new-game dialog comes from the game screen's code; until it installs its factory the button says so on
    // standard error and shows nothing.
    static void setNewGameHandler(DialogFactory factory);

    // Opens a web address; the platform's opener unless replaced (null puts it back).
    using UrlOpener = std::function<bool(const std::string&)>;
    static void setUrlOpener(UrlOpener opener);

    MainMenuPM() = default;

    // Binds the presenter to a new main menu screen and makes the buttons; a screen already held is let go first.
    void init(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    // Hides the dialog still open, drops the buttons, the screen and the services and starts over.
    void destroy() override;

    // --- State, for the screen and for checks ------------------------------------------------------------------
    bool isMenuBlocked() const { return isMenuBlocked_; }
    int currentSelection() const { return currentSelection_; }
    int previousSelection() const { return previousSelection_; }
    // The button of that id, or null.
    std::shared_ptr<platform::Button> getButtonById(const std::string& id) const;
    const std::vector<std::shared_ptr<platform::Button>>& activeButtons() const { return activeList_; }
    const std::vector<std::shared_ptr<platform::Button>>& allButtons() const { return buttons_; }
    // The dialog that the menu opened last while it is still there (a disposed dialog is gone).
    std::shared_ptr<app::AbstractPopup> currentPopup() const;

private:
    void createButtons();
    void onButtonCreated(platform::Event& event);
    void onButtonTriggered(platform::Event& event);
    // Fades the shown state out (when one is shown) and then the state `index` in.
    void changeState(int index);
    void showState(int index);
    // Runs a fade sequence, replacing one still running.
    void runSequence(std::shared_ptr<foundation::SequenceCommand> sequence);
    void stopSequence();
    // Hides the dialog still open, then shows the new one.
    void openDialog(const std::shared_ptr<app::AbstractPopup>& dialog);
    void showFullEditionNotice();
    void unblock() { isMenuBlocked_ = false; }

    static DialogFactory& newGameHandler();
    static UrlOpener& urlOpener();

    std::weak_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::StackScreenNavigator> viewManager_;
    std::shared_ptr<app::LanguageController> languageController_;
    std::vector<std::shared_ptr<platform::Button>> buttons_;
    std::vector<std::shared_ptr<platform::Button>> activeList_;
    std::shared_ptr<foundation::SequenceCommand> sequence_;
    std::shared_ptr<foundation::SequenceCommand> retired_;
    // Held weakly: a dialog disposes itself when it closes, or is disposed by a language reload.
    std::weak_ptr<app::AbstractPopup> currentPopup_;
    unsigned createdButtons_ = 0;
    bool isMenuBlocked_ = false;
    int currentSelection_ = 0;
    int previousSelection_ = -1;
};

}  // namespace vesk::screens::menu
