#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/vo/CardVO.hpp"
#include "platform/display/Tween.hpp"
#include "platform/geom/Point.hpp"
#include "screens/game/IGameView.hpp"
#include "screens/game/behaviours/CardControllBehaviour.hpp"
#include "screens/game/behaviours/DragDropBehaviour.hpp"
#include "screens/game/components/Card.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"

namespace vesk::app {
class ManagerController;
}
namespace vesk::game {
class GameAssetsController;
}

namespace vesk::screens::game {

// The base of the presentation models that drive a game view (the game screen's and the tutorial's): the hand
// of borrowed card controls, its layout and depth, the double tap and the drops, a card's flight to the table,
// the gestures' switches, the turn arrow's fading, the shade and the burying through the box. Whatever needs a
// seat or a script is a hook of the subclasses; the base never talks to a seat.
class GamePMBase : public foundation::AbstractInjectable {
public:
    // The ids of the events that the base hears.
    static inline const std::string DECISION_POPUP_SELECTED = "PopupContentEvent.DECISION_POPUP_SELECTED";
    static inline const std::string TAB_ADD_MESSAGE = "TabMenuEvent.ADD_MESSAGE";
    static inline const std::string INFO_PANEL_SHOW_HELP = "TabMenuPanelEvent.INFO_PANEL_SHOW_HELP";
    static inline const std::string CHEST_CONFIRM = "ChestEvent.CONFIRM";
    static inline const std::string CHEST_RESET = "ChestEvent.RESET";
    // The hand's layout: gaps in points and the length of its slides in seconds.
    static constexpr double HAND_MARGIN = 5;
    static constexpr double RAISE = 20;
    static constexpr double SLIDE_SECONDS = 0.4;
    static constexpr double ARROW_FADE_SECONDS = 0.3;
    static constexpr double BOX_TOP = 25;

    GamePMBase() = default;

    // Looks up the pools, the deck service and the managers service.
    void initInject() override;
    // Wires a new view: the snapshot lists, the bidding dialog's and the tab menu's events, a new gesture
    // controller, then the score sheet's columns.
    virtual void init(const std::shared_ptr<IGameView>& view);
    // The view's push transition has ended.
    virtual void activate();

    // --- State, for subclasses and checks -------------------------------------------------------------------
    const std::shared_ptr<IGameView>& view() const { return view_; }
    bool inited() const { return inited_; }
    const std::shared_ptr<CardControllBehaviour>& gestures() const { return gestures_; }
    double cardWidthOffset() const { return cardWidthOffset_; }
    // The cards lent now, in hand order after each layout.
    std::vector<std::shared_ptr<Card>>& cardList();
    // The base line of the hand.
    double getCardBaseY() const;
    // Where a card rests: the base line, half a card lower on compact-height screens.
    double restingY(const Card& card) const;
    // The snapshot's position and index of a card; none (and 0) when the card is not in it.
    std::optional<platform::Point> getStartPositionByCardID(const std::string& cardId) const;
    int getStartIndexByCardID(const std::string& cardId) const;
    // The first lent drag behaviour whose owner is the card; null if none.
    std::shared_ptr<DragDropBehaviour> getDragDropBehaviourByTarget(const platform::DisplayObject* card) const;
    // Whether any tween that this model started is still running.
    bool hasRunningTweens() const;

    // Tears down what init built and stops this model's own tweens (never the clock's others).
    virtual void clean();

protected:
    // --- Hooks of the subclasses -----------------------------------------------------------------------------
    virtual double getMovementIndicatorAngleByPosition(const std::string& seat) { return 0; }
    virtual void onTabMenu(const std::string& id, const std::any& data) {}
    virtual void initPointBox() {}
    virtual void onDecisionPopup(const std::string& bid) {}
    virtual void showTableCards() {}
    virtual void playCard(const std::shared_ptr<Card>& card) {}
    virtual void updateCardAvailibility() {}
    virtual void showDecisionPopup() {}
    virtual void addCardToTable(const std::string& seat, const vesk::game::CardPtr& card) {}
    virtual void addPlayers() {}
    virtual std::string currentState() const { return ""; }
    virtual void onDiggingBoxHidden();

    // --- Hand ------------------------------------------------------------------------------------------------
    // Borrows a card and its drag behaviour, aimed at the table; the caller adds it to the hand and places it.
    virtual std::shared_ptr<Card> createCard(const vesk::game::CardPtr& record);
    // Gives a card and its behaviour back.
    virtual void deleteCard(const std::shared_ptr<Card>& card);
    // Sorts the hand and slides it into place, right to left.
    virtual void updateCardList();
    // Lays the sorted hand out at once (no slides); each card anchored as updateCardList anchors it.
    virtual void layoutHandAtOnce();
    virtual void registerCardPositions();
    virtual void cleanCardPositions();
    virtual void updateCardsDepth();
    virtual void updateCardsDepthDigging();
    virtual void moveCardsDown();
    virtual void enableAllCards();
    virtual void disableAllCards();
    virtual void enableDragdropBehaviourByID(const platform::DisplayObject* card, bool blocked);
    // The crowns off, every card and behaviour back to the pools.
    virtual void cleanTable();
    virtual void cleanPlayedCards();
    virtual void sendCardToTable(const std::shared_ptr<Card>& card);
    // The flight to the table has ended: the card is played.
    virtual void onCardSent(const std::shared_ptr<Card>& card);
    // A card dropped on the table has been played.
    virtual void onCardDropped(const std::shared_ptr<Card>& card) {}
    virtual void onTapGesture(const std::shared_ptr<Card>& card);
    virtual void registerDragDropBehavioursForMoving();
    virtual void registerDragDropBehavioursForDigging();

    // --- Gestures --------------------------------------------------------------------------------------------
    virtual void enableControls();
    virtual void disableControls();
    virtual void enableCardTap();
    virtual void disableCardTap();
    virtual void enableCardZoom();
    virtual void disableCardZoom();
    virtual void enableCardDrag();
    virtual void disableCardDrag();

    // --- Burying ---------------------------------------------------------------------------------------------
    virtual void showDiggingBox();
    virtual void startDigging();
    virtual void hideDiggingBox();
    // The box's confirm was pressed, before the burial is saved.
    virtual void onDiggingBoxConfirm() {}
    virtual void saveDiggedCards();
    virtual void returnCardsFromChestToHand();

    // --- Arrow and shade -------------------------------------------------------------------------------------
    virtual void showIndicator();
    virtual void hideIndicator();
    virtual void resetMovementInidcator();
    virtual void showShadow();
    virtual void hideShadow();

    // --- Listeners of the box and of the drag behaviours ----------------------------------------------------
    virtual void onDiggingBox(platform::Event& event);
    virtual void onDragDrop(const std::string& id, platform::Object* target, const platform::Data& data);
    virtual void onDragDropDigging(const std::string& id, platform::Object* target, const platform::Data& data);

    // A tween of this model on the shared animation clock: `vars` by property name, "delay" for a start delay.
    // It holds its target weakly; clean() stops it.
    void tween(const std::shared_ptr<platform::DisplayObject>& target, double seconds,
               const std::map<std::string, double>& vars, const std::string& ease,
               std::function<void()> onComplete = nullptr);
    // Runs `step` only while this model still drives `view` (a tween's end after leaving does nothing).
    std::function<void()> whileViewIs(std::function<void()> step);

    // The card with this id among those lent.
    std::shared_ptr<Card> cardById(const std::string& cardId) const;

    std::shared_ptr<IGameView> view_;
    std::shared_ptr<GameViewAssetsController> gameViewAssetsController;
    std::shared_ptr<vesk::game::GameAssetsController> gameAssetsController;
    std::shared_ptr<app::ManagerController> managerController;
    bool inited_ = false;
    double cardWidthOffset_ = 0.75;

private:
    // A card's home in the hand: its position and child index when the snapshot was taken.
    struct Home {
        std::string cardId;
        platform::Point position;
        int index = 0;
    };

    void onCardControll(const std::string& id, platform::Object* target, const platform::Data& data);
    void onDecisionPopupEvent(platform::Event& event);
    void onTabMenuEvent(platform::Event& event);
    // The card that a drag behaviour's event is about, or null.
    std::shared_ptr<Card> ownerOf(platform::Object* behaviour) const;
    // Every lent behaviour aimed at `target` with `listener`.
    void aimBehaviours(const std::shared_ptr<IDragDropTarget>& target,
                       void (GamePMBase::*listener)(const std::string&, platform::Object*, const platform::Data&));
    // Sorts the hand and lays it out right to left, sliding each card to its place or putting it there at once.
    void layOutHand(bool slide);
    // Stacks the cards in the hand container in list order, the first at the bottom.
    void restack(const std::vector<std::shared_ptr<Card>>& cards);
    // Puts a card back at its home place and depth in the hand.
    void sendHome(const std::shared_ptr<Card>& card);

    std::shared_ptr<CardControllBehaviour> gestures_;
    std::vector<Home> homes_;
    // Tweens this model started, until they end.
    std::vector<std::weak_ptr<platform::Tween>> tweens_;
    // Bumped by every init and clean: callbacks of an older view do nothing.
    unsigned viewGeneration_ = 0;
};

}  // namespace vesk::screens::game
