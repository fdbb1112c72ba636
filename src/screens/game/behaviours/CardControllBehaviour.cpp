/*
 * Turns raw touches on the game view into a double tap, a card drag or the fish-eye. onTouch
 * narrows the event to an unblocked card and passes each phase on; onBegan records the touch,
 * onMoved decides what it becomes and onEnded clears its state. Moving far enough before the long
 * press completes makes a drag, while holding still on a hand card opens the fish-eye. The pool
 * service, the hand container and the two supplied functions must be set for the whole to work; a
 * step that lacks its own is skipped.
 */
#include "screens/game/behaviours/CardControllBehaviour.hpp"

#include "foundation/baseutils/TimeEvent.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/display/TouchPhase.hpp"
#include "screens/game/behaviours/CardControllEvent.hpp"
#include "screens/game/presentation/GameViewAssetsController.hpp"

namespace vesk::screens::game {

CardControllBehaviour::CardControllBehaviour()
    : dispatcher_(std::make_shared<platform::Signal>()),
      longPress_(std::make_shared<foundation::CountDown>(TICK_MS)),
      tapWindow_(std::make_shared<foundation::CountDown>(TICK_MS)) {
    // The count-down holds its listener by this object's key; the controller outlives neither count-down.
    longPress_->dispatcher()->add("longPress", [this](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == foundation::TimeEvent::COMPLETE) onLongPress();
    });
}

CardControllBehaviour::~CardControllBehaviour() { destroy(); }

void CardControllBehaviour::init() {
    // Until this has run pools_ is null, and the fish-eye opens without pausing the drags of the
    // cards.
    pools_ = foundation::Injector::getInstance().injectById<GameViewAssetsController>(GameViewAssetsController::ID);
}

void CardControllBehaviour::addOwner(std::shared_ptr<platform::DisplayObjectContainer> owner) {
    // The owner is held weakly, so a view that is already gone needs no unregistering. Passing
    // null only detaches from the former one.
    if (auto former = owner_.lock()) {
        former->removeEventListener(platform::TouchEvent::TOUCH, this, &CardControllBehaviour::onTouch);
    }
    owner_ = owner;
    if (owner) owner->addEventListener(platform::TouchEvent::TOUCH, this, &CardControllBehaviour::onTouch);
}

platform::Point CardControllBehaviour::inOwner(const platform::Touch& touch) const {
    auto owner = owner_.lock();
    return touch.getLocation(owner.get());
}

std::shared_ptr<DragDropBehaviour> CardControllBehaviour::behaviourOf(const std::shared_ptr<Card>& card) const {
    return card && getDragDropBehaviourByTarget ? getDragDropBehaviourByTarget(card) : nullptr;
}

// --- Touch routing ------------------------------------------------------------------------------------------

void CardControllBehaviour::onTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    auto* raw = dynamic_cast<Card*>(event.target());
    // A null longPress_ means that destroy() has run.
    if (!touchEvent || !raw || !longPress_) return;
    auto card = std::dynamic_pointer_cast<Card>(raw->sharedSelf());
    if (!card) return;
    // A listener called further down may release the last outside reference to this controller;
    // `keep` holds it until the handler returns.
    auto keep = sharedSelf();
    if (card->blocked()) {
        // A card blocked under a waiting finger must not open the magnifier later.
        if (card == currentCard_ && !zooming_) longPress_->stop();
        return;
    }
    if (auto* t = touchEvent->getTouch(raw, platform::TouchPhase::BEGAN)) {
        if (!cardDragEnabled_ && !cardTapEnabled_ && !cardZoomEnabled_) {
            event.stopPropagation();
            return;
        }
        onBegan(card, *t);
    }
    if (auto* t = touchEvent->getTouch(raw, platform::TouchPhase::MOVED)) onMoved(card, *t);
    if (auto* t = touchEvent->getTouch(raw, platform::TouchPhase::ENDED)) onEnded(card, *t);
}

void CardControllBehaviour::onBegan(const std::shared_ptr<Card>& card, const platform::Touch& touch) {
    previousCard_.reset();
    currentCard_ = card;
    // The second tap does not restart a running window, so both taps must fit into the one that
    // the first tap opened.
    if (!tapWindow_->ticking() && cardTapEnabled_) tapWindow_->start(TAP_WINDOW_COUNT);
    // Only a direct child of the hand arms the long press; a card elsewhere can be tapped or
    // dragged but not magnified.
    if (cardZoomEnabled_ && cardHand && card->parent() == cardHand.get()) longPress_->start(LONG_PRESS_COUNT);
    startPoint_ = inOwner(touch);
}

void CardControllBehaviour::onMoved(const std::shared_ptr<Card>& card, const platform::Touch& touch) {
    // There is no start point when onBegan() did not accept the touch, for instance because the
    // card was blocked as the finger came down.
    if (!startPoint_) return;
    const platform::Point at = inOwner(touch);
    if (zooming_ && cardZoomEnabled_) {
        // y grows downwards, so start minus current is the upward travel: with a threshold of 50,
        // a finger going from y 600 to 549 has risen 51 and starts the drag, while 550 keeps the
        // fish-eye open.
        if (cardDragEnabled_ && startPoint_->y - at.y > offsetYthreashold) {
            zooming_ = false;
            dragging_ = true;
            dragBehaviour_ = behaviourOf(currentCard_);
            if (dragBehaviour_) {
                // pauseDrags() blocked this behaviour when the fish-eye opened, and onPanBegan()
                // returns at once on a blocked one, so it must be freed first.
                dragBehaviour_->setBlocked(false);
                dragBehaviour_->onPanBegan(touch);
            }
            return;
        }
        auto found = cardUnder(touch);
        if (found && !found->blocked()) {
            // The old card goes back to its depth before the new one grows, so that bringing the
            // new one to the front is the last change of order.
            previousCard_ = currentCard_;
            currentCard_ = found;
            restCard(previousCard_);
            magnify(currentCard_);
        }
        return;
    }
    if (cardDragEnabled_ && dragging_ && dragBehaviour_) {
        dragBehaviour_->onPanChanged(touch);
        return;
    }
    // The travel must exceed 10: from (100, 100) to (106, 108) it is exactly 10 and no drag yet,
    // to (107, 108) it is about 10.6 and the drag begins. Stopping both count-downs keeps a double
    // tap or the fish-eye from following.
    if (cardDragEnabled_ && !card->blocked() && platform::Point::distance(*startPoint_, at) > DRAG_DISTANCE) {
        tapWindow_->stop();
        longPress_->stop();
        dragging_ = true;
        // A blocked behaviour ignores the whole drag.
        dragBehaviour_ = behaviourOf(card);
        if (dragBehaviour_) dragBehaviour_->onPanBegan(touch);
    }
}

void CardControllBehaviour::onEnded(const std::shared_ptr<Card>& card, const platform::Touch& touch) {
    if (cardTapEnabled_ && tapWindow_->ticking() && touch.tapCount() == 2) {
        tapWindow_->stop();
        if (auto signal = dispatcher_) signal->dispatch(CardControllEvent::DOUBLE_TAP, this, card);
    }
    longPress_->stop();
    if (dragging_ && dragBehaviour_) {
        // Moved into a local first: a drop listener that destroys this controller would otherwise
        // release the behaviour in the middle of its own call.
        auto behaviour = std::move(dragBehaviour_);
        dragBehaviour_.reset();
        behaviour->onPanEnded(&touch);
        dragging_ = false;
    }
    if (zooming_) {
        zooming_ = false;
        // `card` is still the one first touched, whereas currentCard_ has followed the finger and
        // is the one now enlarged.
        restCard(currentCard_);
        if (cardDragEnabled_) resumeDrags();
    }
    dragging_ = false;
    currentCard_.reset();
    previousCard_.reset();
    startPoint_.reset();
}

// --- Fish-eye -----------------------------------------------------------------------------------------------

void CardControllBehaviour::onLongPress() {
    // The card may have been blocked or moved out of the hand while the count-down ran, so both
    // are tested again here.
    if (!currentCard_ || currentCard_->blocked()) return;
    zooming_ = true;
    if (cardHand && currentCard_->parent() == cardHand.get()) {
        magnify(currentCard_);
        pauseDrags();
    }
}

void CardControllBehaviour::magnify(const std::shared_ptr<Card>& card) {
    if (!card) return;
    if (cardHand) cardHand->bringToFront(card.get());
    card->zoomIn();
}

void CardControllBehaviour::restCard(const std::shared_ptr<Card>& card) {
    if (!card) return;
    card->zoomOut();
    if (cardHand && getStartIndexByCardID) {
        const std::string id = card->data() ? card->data()->id() : card->name();
        cardHand->setChildObjectDepth(card.get(), getStartIndexByCardID(id));
    }
}

// Tests plain boxes in the hand's own coordinates and returns the first match in child order. For
// a card 100 wide at x 200 the box spans 200 to 275 with a zero pivot, and 125 to 200 with any
// other.
std::shared_ptr<Card> CardControllBehaviour::cardUnder(const platform::Touch& touch) const {
    if (!cardHand) return nullptr;
    const platform::Point at = touch.getLocation(cardHand.get());
    for (int i = 0; i < cardHand->numChildren(); ++i) {
        auto card = std::dynamic_pointer_cast<Card>(cardHand->getChildPtrAt(i));
        if (!card || card == currentCard_) continue;
        const double w = card->cardWidth() * HIT_BOX_SHARE;
        const double h = card->cardHeight();
        const double left = card->pivotX() == 0.0 ? card->x() : card->x() - w;
        const double top = card->pivotY() == 0.0 ? card->y() : card->y() - h;
        if (at.x >= left && at.x <= left + w && at.y >= top && at.y <= top + h) return card;
    }
    return nullptr;
}

void CardControllBehaviour::pauseDrags() {
    if (!pools_) return;
    for (const auto& behaviour : pools_->dragDropBehaviouList()) {
        // Behaviours without an owner are not in use. Blocking one that is in mid-drag also ends
        // that drag.
        if (behaviour->owner()) behaviour->setBlocked(true);
    }
}

void CardControllBehaviour::resumeDrags() {
    if (!pools_) return;
    for (const auto& behaviour : pools_->dragDropBehaviouList()) {
        auto* card = dynamic_cast<Card*>(behaviour->owner());
        // A card that is itself blocked keeps its behaviour blocked after the fish-eye closes.
        if (card && !card->blocked()) behaviour->setBlocked(false);
    }
}

// --- Lifetime -----------------------------------------------------------------------------------------------

void CardControllBehaviour::destroy() {
    if (auto owner = owner_.lock()) {
        owner->removeEventListener(platform::TouchEvent::TOUCH, this, &CardControllBehaviour::onTouch);
    }
    owner_.reset();
    // The listeners go before the reference does, since a dispatch in progress may still hold the
    // signal.
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    cardTapEnabled_ = cardDragEnabled_ = cardZoomEnabled_ = false;
    zooming_ = dragging_ = false;
    // The long-press listener captures a bare `this`, so the count-down has to end before the
    // controller is gone.
    if (longPress_) longPress_->destroy();
    if (tapWindow_) tapWindow_->destroy();
    longPress_.reset();
    tapWindow_.reset();
    pools_.reset();
    dragBehaviour_.reset();
    currentCard_.reset();
    previousCard_.reset();
    cardHand.reset();
    getDragDropBehaviourByTarget = nullptr;
    getStartIndexByCardID = nullptr;
}

}  // namespace vesk::screens::game
