/*
 * Runs the main menu: init() creates hidden buttons, onButtonCreated() gives them a common width
 * and showState() fades in those of one state. A press goes to onButtonTriggered(), which changes
 * the state, pushes a screen or opens a dialog. isMenuBlocked_ guards against presses during a
 * change, and every accepted press has to end in unblock(), directly or as the last step of a
 * sequence. destroy() undoes it all, so that init() can run again.
 */
#include "screens/menu/MainMenuPM.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/alert/AlertBuilder.hpp"
#include "app/alert/ButtonVO.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/domain/ViewList.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/AbstractPopup.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "foundation/chaining/TweenToCommand.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/native/Application.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/UIEventType.hpp"
#include "screens/menu/FullEdition.hpp"
#include "screens/menu/Settings.hpp"

namespace vesk::screens::menu {

// The buttons that createButtons() makes. An id that no state lists still gets a button, and its
// width counts towards the common width.
const std::vector<std::string>& MainMenuPM::ALL_BUTTONS() {
    static const std::vector<std::string> ids = {START_GAME_BTN,    RULES_BTN,    SETTINGS_BTN,      ABOUT_BTN,
                                                 EXIT_BTN,          BACK_BTN,     SINGLE_PLAYER_BTN, LAN_GAME_BTN,
                                                 INTERNET_GAME_BTN, TUTORIAL_BTN};
    return ids;
}

const std::vector<std::vector<std::string>>& MainMenuPM::MENU_STATES() {
    // The index into this list is the state number: 0 is the opening menu, 1 the choice of game.
    // NONE keeps an empty slot, here a space above the back button.
    static const std::vector<std::vector<std::string>> states = {
        {START_GAME_BTN, RULES_BTN, TUTORIAL_BTN, SETTINGS_BTN, ABOUT_BTN},
        {SINGLE_PLAYER_BTN, INTERNET_GAME_BTN, NONE, BACK_BTN}};
    return states;
}

MainMenuPM::DialogFactory& MainMenuPM::newGameHandler() {
    // A function-local static shared by all instances. It is returned by reference so that the
    // setter can assign it, and stays empty until then.
    static DialogFactory factory;
    return factory;
}

void MainMenuPM::setNewGameHandler(DialogFactory factory) { newGameHandler() = std::move(factory); }

MainMenuPM::UrlOpener& MainMenuPM::urlOpener() {
    static UrlOpener opener;
    return opener;
}

void MainMenuPM::setUrlOpener(UrlOpener opener) { urlOpener() = std::move(opener); }

void MainMenuPM::init(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    // A repeated init() first tears down the earlier menu, so buttons and listeners are not
    // doubled.
    if (!container_.expired() || !buttons_.empty()) destroy();
    container_ = container;
    auto& injector = foundation::Injector::getInstance();
    if (auto managers = injector.injectById<app::ManagerController>(app::ManagerController::ID)) {
        viewManager_ = managers->viewManagerAs<platform::StackScreenNavigator>();
    }
    languageController_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    buttons_.clear();
    activeList_.clear();
    createButtons();
}

void MainMenuPM::createButtons() {
    auto container = container_.lock();
    if (!container) return;
    // Presses are ignored until the first state has faded in and its sequence calls unblock().
    isMenuBlocked_ = true;
    const double screenW = app::AppConstants::stageWidth();
    for (const auto& id : ALL_BUTTONS()) {
        auto button = std::make_shared<platform::Button>();
        button->setName(id);
        button->setTouchable(false);
        button->setMaxWidth(std::floor(screenW / 3.0));
        // The text id is the button id plus "_text"; without a language controller the label stays
        // empty.
        button->setLabel(languageController_ ? languageController_->getTextById(id + "_text", "mainMenu") : "");
        button->setStyleName(app::VeskThemeBase::MAIN_MENU_BUTTON);
        button->setAlpha(0.0);
        button->setVisible(false);
        button->addEventListener(platform::UIEventType::CREATION_COMPLETE, this, &MainMenuPM::onButtonCreated);
        button->addEventListener(platform::Event::TRIGGERED, this, &MainMenuPM::onButtonTriggered);
        // The button joins the list before it is added to the container, since onButtonCreated()
        // compares its count with the list's size.
        buttons_.push_back(button);
        container->addChild(button);
    }
}

void MainMenuPM::onButtonCreated(platform::Event& event) {
    auto* button = dynamic_cast<platform::Button*>(event.target());
    if (button == nullptr) return;
    button->removeEventListener(platform::UIEventType::CREATION_COMPLETE, this, &MainMenuPM::onButtonCreated);
    button->validate();
    // The widest button is known only after the buttons are measured, so earlier calls stop here.
    if (++createdButtons_ != buttons_.size()) return;
    double widest = 0.0;
    for (const auto& b : buttons_) widest = std::max(widest, b->actualWidth());
    widest = std::floor(widest);
    for (const auto& b : buttons_) {
        // With widths 100 and 120.7 the target is 120: the first button grows to 120, the second
        // keeps its own width.
        if (b->actualWidth() < widest) {
            b->setWidth(widest);
            b->validate();
        }
    }
    showState(currentSelection_);
}

std::shared_ptr<platform::Button> MainMenuPM::getButtonById(const std::string& id) const {
    for (const auto& b : buttons_) {
        if (b->name() == id) return b;
    }
    return nullptr;
}

void MainMenuPM::showState(int index) {
    // An index outside the list, such as a previous selection of -1, falls back to the opening
    // menu.
    if (index < 0 || index >= static_cast<int>(MENU_STATES().size())) index = 0;
    // Saved before it is overwritten, as the back button returns to it: going from 0 to 1 leaves 0
    // here.
    previousSelection_ = currentSelection_;
    currentSelection_ = index;
    const auto& slots = MENU_STATES()[static_cast<std::size_t>(index)];

    // An empty slot is as high as the button above it.
    std::vector<double> heights;
    double above = 0.0;
    for (const auto& id : slots) {
        // An id without a button keeps the height of the slot before it; an empty first slot would
        // have height 0.
        if (auto b = getButtonById(id)) above = b->actualHeight();
        heights.push_back(above);
    }
    double stack = 0.0;
    for (double h : heights) stack += h + BUTTON_GAP;

    const double screenW = app::AppConstants::stageWidth();
    // The sum holds a gap after each slot, the last included. If four slots of 40 had gaps of 10,
    // the stack would be 200 and start at 200 on a stage 600 high.
    double y = app::AppConstants::stageHeight() / 2.0 - stack / 2.0;
    auto sequence = std::make_shared<foundation::SequenceCommand>("show_state");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (auto b = getButtonById(slots[i])) {
            // Halves are cut to whole numbers, so x is whole too: on a stage 1000 wide a button of
            // 301 stands at 500 - 150 = 350.
            const int half = static_cast<int>(screenW) >> 1;
            const int halfButton = static_cast<int>(b->actualWidth()) >> 1;
            b->setPosition(half - halfButton, y);
            b->setTouchable(true);
            activeList_.push_back(b);
            sequence->addCommand(std::make_shared<foundation::TweenToCommand>(
                "fade_in", b, FADE_SECONDS, foundation::TweenToCommand::Vars{{"alpha", 1.0}}, "easeInOut"));
        }
        y += heights[i] + BUTTON_GAP;
    }
    // The last step frees the menu, so the presses that change the state do not call unblock()
    // themselves.
    sequence->addCommand(std::make_shared<foundation::ExecuteMethodCommand>("unblock", [this] { unblock(); }));
    runSequence(sequence);
}

// Fades out the active buttons and shows the next state as the last step of that sequence; with no
// active buttons it shows the state directly.
void MainMenuPM::changeState(int index) {
    if (activeList_.empty()) {
        showState(index);
        return;
    }
    auto sequence = std::make_shared<foundation::SequenceCommand>("hide_state");
    // All buttons are made untouchable before the first fade, not each at its own turn.
    for (const auto& b : activeList_) b->setTouchable(false);
    // The reverse of the order in which showState() fades them in, so the lowest button goes
    // first.
    for (auto it = activeList_.rbegin(); it != activeList_.rend(); ++it) {
        sequence->addCommand(std::make_shared<foundation::TweenToCommand>(
            "fade_out", *it, FADE_SECONDS, foundation::TweenToCommand::Vars{{"alpha", 0.0}}, "easeInOut"));
    }
    // Cleared before the sequence starts, because its last step calls showState(), which appends
    // the new buttons to this list.
    activeList_.clear();
    sequence->addCommand(
        std::make_shared<foundation::ExecuteMethodCommand>("show_state", [this, index] { showState(index); }));
    runSequence(sequence);
}

// Pressing start puts "hide_state" in sequence_. Its last step comes back here with "show_state":
// "hide_state" moves to retired_ and is destroyed at the next call, after its step has returned.
void MainMenuPM::runSequence(std::shared_ptr<foundation::SequenceCommand> sequence) {
    // The sequence replaced is the one running this step (a state's last step shows the next state): it is kept
    // until it has returned and is let go with the next sequence.
    if (retired_) retired_->destroy();
    retired_ = std::move(sequence_);
    sequence_ = std::move(sequence);
    sequence_->start();
}

void MainMenuPM::stopSequence() {
    for (auto* slot : {&sequence_, &retired_}) {
        // Each slot is emptied before destroy() runs, so a nested call finds nothing to destroy a
        // second time.
        if (auto sequence = std::move(*slot)) sequence->destroy();
    }
}

void MainMenuPM::onButtonTriggered(platform::Event& event) {
    auto* button = dynamic_cast<platform::Button*>(event.target());
    if (button == nullptr || isMenuBlocked_) return;
    // Set before any action, so a second press in the meantime is dropped.
    isMenuBlocked_ = true;
    // Cleared at every accepted press, so a tutorial opened earlier does not mark a later game as
    // one.
    app::VeskInfo::IS_TUTORIAL = false;
    const std::string id = button->name();
    if (id == START_GAME_BTN) {
        changeState(1);
    } else if (id == BACK_BTN) {
        changeState(previousSelection_);
    } else if (id == RULES_BTN || id == ABOUT_BTN) {
        if (viewManager_) viewManager_->pushScreen(id == RULES_BTN ? app::ViewList::RULES : app::ViewList::ABOUT);
        unblock();
    } else if (id == TUTORIAL_BTN) {
        // Set before the push, so the flag already holds when the tutorial screen is requested.
        app::VeskInfo::IS_TUTORIAL = true;
        if (viewManager_) viewManager_->pushScreen(app::ViewList::TUTORIAL);
        unblock();
    } else if (id == SETTINGS_BTN) {
        openDialog(std::make_shared<Settings>());
        unblock();
    } else if (id == SINGLE_PLAYER_BTN) {
        // The dialog comes from a factory set from outside; without one the press only writes a
        // message and frees the menu.
        if (auto& factory = newGameHandler()) {
            openDialog(factory());
        } else {
            std::cerr << "vesk: no new-game dialog is installed; \"Single player\" opens nothing\n";
        }
        unblock();
    } else if (id == INTERNET_GAME_BTN) {
        if (app::AppConstants::liteVersion) showFullEditionNotice();
        unblock();
    } else {
        // Ids without a branch must free the menu too, or it would stay blocked.
        unblock();
    }
}

std::shared_ptr<app::AbstractPopup> MainMenuPM::currentPopup() const {
    auto popup = currentPopup_.lock();
    // The reference is weak: a dialog that is gone or already disposed counts as none.
    if (!popup || popup->disposed()) return nullptr;
    return popup;
}

void MainMenuPM::openDialog(const std::shared_ptr<app::AbstractPopup>& dialog) {
    // The open dialog is hidden first, so the menu shows one at a time. This happens even when the
    // new dialog is null, as a factory may return.
    if (auto open = currentPopup(); open && platform::PopUpManager::instance().isPopUp(open.get())) {
        open->hidePopup();
    }
    if (!dialog) return;
    currentPopup_ = dialog;
    platform::PopUpManager::instance().addPopUp(dialog, true, false);
}

void MainMenuPM::showFullEditionNotice() {
    const auto text = [this](const std::string& id, const std::string& collection) {
        return languageController_ ? languageController_->getTextById(id, collection) : std::string();
    };
    auto buttons = std::make_shared<std::vector<app::ButtonVO>>();
    buttons->emplace_back("goto", text("go_to_txt", "general"));
    buttons->emplace_back("cancel", text("cancel_txt", "general"));
    // The handler captures nothing of this object, so it can still run after the menu is
    // destroyed.
    app::AlertBuilder::instance().showAlart(
        text("info_title", "info_popup_msg"), text("only_in_full_version", "info_popup_msg"), buttons,
        [](const std::string&, platform::Object*, const platform::Data& data) {
            const auto* pressed = dataCast<std::string>(&data);
            // Data that is not a string, or any button but "goto", opens nothing.
            if (pressed == nullptr || *pressed != "goto") return;
            // An opener set through setUrlOpener() takes the place of the platform's own call.
            if (auto& open = urlOpener()) {
                open(FullEdition::storeUrl());
            } else {
                platform::Application::openURL(FullEdition::storeUrl());
            }
        });
}

void MainMenuPM::destroy() {
    // Stopped first, because the steps hold this object and tween buttons that are disposed below.
    stopSequence();
    if (auto open = currentPopup(); open && platform::PopUpManager::instance().isPopUp(open.get())) {
        open->hidePopup();
    }
    currentPopup_.reset();
    // The count must start at 0 again, or it would not match the size of the next set of buttons.
    createdButtons_ = 0;
    activeList_.clear();
    for (const auto& b : buttons_) {
        b->removeEventListenersOf(this);
        b->removeFromParent();
        b->dispose();
    }
    buttons_.clear();
    isMenuBlocked_ = false;
    previousSelection_ = -1;
    // onButtonCreated() shows this state after the next init(), so the menu reopens at its first
    // level.
    currentSelection_ = 0;
    container_.reset();
    viewManager_.reset();
    languageController_.reset();
    foundation::AbstractInjectable::destroy();
}

}  // namespace vesk::screens::menu
