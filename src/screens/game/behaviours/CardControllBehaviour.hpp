#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/baseutils/CountDown.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TouchEvent.hpp"
#include "screens/game/behaviours/DragDropBehaviour.hpp"
#include "screens/game/components/Card.hpp"

namespace vesk::screens::game {

class GameViewAssetsController;

// The gesture controller of the user's cards: listens for touches on the whole game view and tells apart a
// double tap, a drag (handed to the card's drag behaviour) and a long press on a hand card, which opens the
// fish-eye magnifier that follows the finger across the hand and turns into a drag when the finger goes up.
class CardControllBehaviour : public platform::Object {
public:
    // Upward travel of the finger, in points, that turns the fish-eye into a drag.
    static constexpr double OFFSET_Y_THRESHOLD = 50.0;
    // Travel, in points, after which a touch is a drag.
    static constexpr double DRAG_DISTANCE = 10.0;
    // Ticks of the two count-downs.
    static constexpr int TICK_MS = 150;
    // The long press completes after 6 ticks (900 ms), the tap window after 4 (600 ms).
    static constexpr int LONG_PRESS_COUNT = 4;
    static constexpr int TAP_WINDOW_COUNT = 2;
    // Share of a card's width that counts as its own under the fish-eye's finger.
    static constexpr double HIT_BOX_SHARE = 0.75;

    CardControllBehaviour();
    ~CardControllBehaviour() override;

    // --- Set-up -----------------------------------------------------------------------------------------
    // Looks up the pool service (its list of lent drag behaviours).
    void init();
    // Listens for touches on this container instead of the former one.
    void addOwner(std::shared_ptr<platform::DisplayObjectContainer> owner);
    // The hand container.
    std::shared_ptr<foundation::ExtendedSprite> cardHand;
    // Supplied by the presenter: a card's drag behaviour, and a card's resting child index in the hand.
    std::function<std::shared_ptr<DragDropBehaviour>(const std::shared_ptr<Card>&)> getDragDropBehaviourByTarget;
    std::function<int(const std::string&)> getStartIndexByCardID;

    // --- Switches ---------------------------------------------------------------------------------------
    bool cardTapEnabled() const { return cardTapEnabled_; }
    void setCardTapEnabled(bool v) { cardTapEnabled_ = v; }
    bool cardDragEnabled() const { return cardDragEnabled_; }
    void setCardDragEnabled(bool v) { cardDragEnabled_ = v; }
    bool cardZoomEnabled() const { return cardZoomEnabled_; }
    void setCardZoomEnabled(bool v) { cardZoomEnabled_ = v; }
    // Upward travel that turns the fish-eye into a drag.
    double offsetYthreashold = OFFSET_Y_THRESHOLD;

    // --- State ------------------------------------------------------------------------------------------
    // Raises CardControllEvent::DOUBLE_TAP; null once destroyed.
    const std::shared_ptr<platform::Signal>& dispatcher() const { return dispatcher_; }
    bool zooming() const { return zooming_; }
    bool dragging() const { return dragging_; }

    // Stops listening, drops the signal's listeners and every reference, switches off, ends both count-downs.
    void destroy();

private:
    void onTouch(platform::Event& event);
    void onBegan(const std::shared_ptr<Card>& card, const platform::Touch& touch);
    void onMoved(const std::shared_ptr<Card>& card, const platform::Touch& touch);
    void onEnded(const std::shared_ptr<Card>& card, const platform::Touch& touch);
    void onLongPress();
    // The hand card under a stage point during the fish-eye, skipping the current card, or null.
    std::shared_ptr<Card> cardUnder(const platform::Touch& touch) const;
    // Shrinks a card and puts it back at its resting depth in the hand.
    void restCard(const std::shared_ptr<Card>& card);
    void magnify(const std::shared_ptr<Card>& card);
    void pauseDrags();
    void resumeDrags();
    std::shared_ptr<DragDropBehaviour> behaviourOf(const std::shared_ptr<Card>& card) const;
    platform::Point inOwner(const platform::Touch& touch) const;

    std::weak_ptr<platform::DisplayObjectContainer> owner_;
    std::shared_ptr<platform::Signal> dispatcher_;
    std::shared_ptr<foundation::CountDown> longPress_;
    std::shared_ptr<foundation::CountDown> tapWindow_;
    std::shared_ptr<GameViewAssetsController> pools_;
    std::shared_ptr<DragDropBehaviour> dragBehaviour_;
    std::shared_ptr<Card> currentCard_;
    std::shared_ptr<Card> previousCard_;
    std::optional<platform::Point> startPoint_;
    bool cardTapEnabled_ = false;
    bool cardDragEnabled_ = false;
    bool cardZoomEnabled_ = true;
    bool zooming_ = false;
    bool dragging_ = false;
};

}  // namespace vesk::screens::game
