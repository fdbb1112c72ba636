#pragma once

#include <memory>
#include <string>

#include "foundation/chaining/SequenceCommand.hpp"
#include "foundation/chaining/WaitCommand.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "screens/game/presentation/GamePMBase.hpp"

namespace vesk::app {
class LanguageController;
class NativeEventController;
class PreloaderController;
}  // namespace vesk::app
namespace vesk::game {
class CurrentGameController;
class GameMessageController;
class PlayerController;
}  // namespace vesk::game

namespace vesk::screens::game {

// The game screen's presentation model (registry id "GameViewPM.ID"): for the life of one game view it owns the
// user's seat and is the only link between that seat and the screen. It turns the seat's signals into the
// table, the hand, the turn arrow, the dialogs and the panels, turns the user's gestures and choices into the
// seat's operations, and paces the seat: the seat's held-back step leaves 600 ms after the turn arrow has shown
// what just happened, a trick's end once its cards have flown to the winner, a round's end once its result has
// been read (and, in the lite edition, every third round's advertisement closed).
class GameViewPM : public GamePMBase {
public:
    static inline const std::string ID = "GameViewPM.ID";
    // Ids that it hears from the parts.
    static inline const std::string ARROW_READY = "MovementIndicatorEvent.READY";
    static inline const std::string CARD_MOVE_READY = "DeskEvent.CARD_MOVE_READY";
    static inline const std::string POPUP_CLOSED = "PopupEvent.CLOSED";
    static inline const std::string AD_REMOVED = "REMOVED";
    // The busy ids it removes or holds.
    static inline const std::string BUSY_CREATE_GAME = "create_game";
    static inline const std::string BUSY_DIGGING_BOX = "show_digging_box";
    // The lite edition's advertisement follows every third round.
    static constexpr unsigned advertisimentInterval = 3;
    // The user's own place on the card table.
    static constexpr unsigned OWN_PLACE = 2;

    GameViewPM() = default;

    void initInject() override;
    void init(const std::shared_ptr<IGameView>& view) override;
    void activate() override;
    void clean() override;

    // The seat of the running game view, or null.
    const std::shared_ptr<vesk::game::PlayerGameManger>& gameManager() const { return gameManager_; }

protected:
    double getMovementIndicatorAngleByPosition(const std::string& seat) override;
    void onTabMenu(const std::string& id, const std::any& data) override;
    void initPointBox() override;
    void onDecisionPopup(const std::string& bid) override;
    void showTableCards() override;
    void playCard(const std::shared_ptr<Card>& card) override;
    void updateCardAvailibility() override;
    void showDecisionPopup() override;
    void addCardToTable(const std::string& seat, const vesk::game::CardPtr& card) override;
    void addPlayers() override;
    void deleteCard(const std::shared_ptr<Card>& card) override;
    std::string currentState() const override;
    void showDiggingBox() override;
    void startDigging() override;
    void onDiggingBoxHidden() override;

private:
    // The event loop of the seat's, the chat and log service's and the native events' signals.
    void onEvent(const std::string& id, platform::Object* target, const platform::Data& data);
    void onCentral(const std::string& id, platform::Object* target, const platform::Data& data);
    void onIndicator(platform::Event& event);
    void onDesk(platform::Event& event);
    void onWait(const std::string& id, platform::Object* target, const platform::Data& data);
    void onRoundEndPopup(platform::Event& event);
    void onAdvertisement(platform::Event& event);
    void onExitButton(platform::Event& event);

    // The deal: the hand made from the seat's cards, fading in from left to right.
    void addCards();
    void onRoundEnded();
    // The seat's hand holds the record.
    bool isHeld(const vesk::game::CardPtr& record) const;
    // Puts a card that was not played back at its home in the hand.
    void keepInHand(const std::shared_ptr<Card>& card);
    // Replaces the view's round-result dialog with `next`; one that was never shown is disposed here, one that
    // the pop-up manager already disposed only dropped.
    void replaceRoundEndPopup(const std::shared_ptr<IRoundEndPopup>& next);
    void leaveGame();
    void buildCommands();
    void destroyCommands();
    // The seat's table place, and its user's nick.
    unsigned placeOf(const std::string& seat) const;
    std::string nickOf(const std::string& seat) const;
    // The arrow's text id for a contract.
    static std::string contractText(const std::string& contract);
    std::shared_ptr<MovementIndicator> arrow() const;
    // A dialog is shown by the pop-up manager right now.
    static bool isShown(const platform::DisplayObject* popup);
    // Removes a shown dialog from the pop-up manager and disposes it (once).
    static void removeShown(platform::DisplayObject* popup);

    std::shared_ptr<vesk::game::PlayerController> playerController;
    std::shared_ptr<vesk::game::CurrentGameController> currentGameController;
    std::shared_ptr<vesk::game::GameMessageController> messageController;
    std::shared_ptr<app::PreloaderController> preloaderController;
    std::shared_ptr<app::LanguageController> languageController;
    std::shared_ptr<app::NativeEventController> nativeEventController;

    std::shared_ptr<vesk::game::PlayerGameManger> gameManager_;
    std::shared_ptr<foundation::SequenceCommand> resumeCommand;
    std::shared_ptr<foundation::SequenceCommand> highlight;
    std::shared_ptr<foundation::WaitCommand> wait;
    // The exit button heard, until clean().
    std::weak_ptr<platform::Button> exitButton_;
    bool listensToNativeEvents_ = false;
};

}  // namespace vesk::screens::game
