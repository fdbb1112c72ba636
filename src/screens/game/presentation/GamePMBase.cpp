/*
 * Drives the game screen's hand, card table and burying box through the view's interfaces. Cards
 * and their drag behaviours come from pools; init() wires a view's popup, tabs and gestures, and
 * clean() undoes it. A tap or a drag leads either to playCard() or into the burying box, and the
 * end of a slide may call the next step. viewGeneration_ ties such steps to the view they began
 * with, and homes_ holds the hand places to which cards return.
 */
#include "screens/game/presentation/GamePMBase.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/controller/ManagerController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/GameComponentsParameter.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/GameState.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/utils/CardSort.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"
#include "screens/game/behaviours/CardControllEvent.hpp"
#include "screens/game/behaviours/DragDropEvent.hpp"

namespace vesk::screens::game {

using vesk::game::GameState;

namespace {

// Tweens take a shared pointer, while the layout code works with references.
std::shared_ptr<platform::DisplayObject> shared(platform::DisplayObject& object) {
    return std::static_pointer_cast<platform::DisplayObject>(object.sharedSelf());
}

// Halves are rounded down to whole points.
double half(double value) { return std::floor(value / 2.0); }

// The size of a card in its own space (the pivot is given in it).
platform::Rectangle ownBounds(platform::DisplayObject& object) { return object.getBounds(&object); }

// layOutHand() gives a pivot x other than 0 to the hand's last card and 0 to the others, so the
// pivot itself tells how a card is anchored.
bool anchoredRight(platform::DisplayObject& object) { return object.pivotX() != 0.0; }

// A behaviour without a card owner, or whose card is blocked, stays blocked.
bool isBlockedCard(const platform::DisplayObject* owner) {
    // The cast gives null for a null owner and for an owner that is not a card, so both count as
    // blocked.
    const auto* card = dynamic_cast<const Card*>(owner);
    return !card || card->blocked();
}

}  // namespace

void GamePMBase::restack(const std::vector<std::shared_ptr<Card>>& cards) {
    if (!view_ || !view_->cardHand()) return;
    std::vector<const platform::DisplayObject*> order;
    // The order runs from the bottom up, so a later card covers the one before it.
    for (const auto& card : cards) order.push_back(card.get());
    view_->cardHand()->arrangeFromBottom(order);
}

namespace {

}  // namespace

// --- Set-up ------------------------------------------------------------------------------------------------

void GamePMBase::initInject() {
    auto& injector = foundation::Injector::getInstance();
    gameViewAssetsController = injector.injectById<GameViewAssetsController>(GameViewAssetsController::ID);
    gameAssetsController = injector.injectById<vesk::game::GameAssetsController>(vesk::game::GameAssetsController::ID);
    managerController = injector.injectById<app::ManagerController>(app::ManagerController::ID);
    // Logged but not fatal: createCard(), cardById() and others test the pointer and return null.
    if (!gameViewAssetsController) std::cerr << "[Vesk] the game screen finds no pools of hand cards\n";
}

void GamePMBase::init(const std::shared_ptr<IGameView>& view) {
    // Makes the steps still pending from an earlier view void before the new view is stored.
    ++viewGeneration_;
    if (app::AppConstants::compactHeight) {
        cardWidthOffset_ = app::GameComponentsParameter::CARD_WIDTH_OFFSET_PHONE;
        // A static member, so the phone scale counts for all cards at once.
        Card::HAND_CARD_SCALE = app::GameComponentsParameter::HAND_CARD_SCALE_PHONE;
    }
    view_ = view;
    homes_.clear();
    // With a null view nothing is wired; methods such as restack() and showShadow() test for this
    // and do nothing.
    if (!view_) return;
    if (auto popup = view_->decisionPopup()) {
        popup->display().addEventListener(DECISION_POPUP_SELECTED, this, &GamePMBase::onDecisionPopupEvent);
    }
    if (auto tabs = view_->tabMenu()) {
        tabs->addEventListener(TAB_ADD_MESSAGE, this, &GamePMBase::onTabMenuEvent);
        tabs->addEventListener(INFO_PANEL_SHOW_HELP, this, &GamePMBase::onTabMenuEvent);
    }
    gestures_ = std::make_shared<CardControllBehaviour>();
    gestures_->addOwner(view_->viewRoot());
    gestures_->cardHand = view_->cardHand();
    gestures_->dispatcher()->add(this, &GamePMBase::onCardControll);
    // The gestures reach the presenter's behaviours and registered depths through these callbacks.
    // They hold this, and clean() destroys the gestures.
    gestures_->getDragDropBehaviourByTarget = [this](const std::shared_ptr<Card>& card) {
        return getDragDropBehaviourByTarget(card.get());
    };
    gestures_->getStartIndexByCardID = [this](const std::string& cardId) { return getStartIndexByCardID(cardId); };
    gestures_->init();
    initPointBox();
}

void GamePMBase::activate() { inited_ = true; }

void GamePMBase::clean() {
    // view_ is kept by this method, so it is the raised generation that stops pending steps from
    // running.
    ++viewGeneration_;
    for (const auto& weak : tweens_) {
        // A finished tween may be gone already: the list holds weak pointers, and an expired one
        // is passed over.
        if (auto running = weak.lock()) platform::Juggler::main().remove(running.get());
    }
    tweens_.clear();
    if (gestures_) gestures_->destroy();
    gestures_.reset();
    if (view_) {
        if (auto popup = view_->decisionPopup()) popup->display().removeEventListenersOf(this);
        if (auto tabs = view_->tabMenu()) tabs->removeEventListenersOf(this);
        // Needed when the screen is left during burying, after startDigging() has added its
        // listeners.
        if (auto box = view_->diggingBox()) box->removeEventListenersOf(this);
    }
    inited_ = false;
    homes_.clear();
    if (gameViewAssetsController) gameViewAssetsController->reset();
}

// --- Tweens ------------------------------------------------------------------------------------------------

void GamePMBase::tween(const std::shared_ptr<platform::DisplayObject>& target, double seconds,
                       const std::map<std::string, double>& vars, const std::string& ease,
                       std::function<void()> onComplete) {
    if (!target) return;
    auto t = std::make_shared<platform::Tween>(target, seconds, ease);
    bool fadesOut = false;
    for (const auto& [name, value] : vars) {
        // Not a property to animate: it goes to the tween as its delay.
        if (name == "delay") {
            t->setDelay(value);
            continue;
        }
        // A hidden object must be visible for its fade-in to be seen, so it is shown at once.
        // After a fade to exactly 0 it is hidden when the tween ends.
        if (name == "alpha" && value > 0) target->setVisible(true);
        if (name == "alpha" && value == 0) fadesOut = true;
        t->animate(name, value);
    }
    std::weak_ptr<platform::DisplayObject> weakTarget = target;
    t->setOnComplete(whileViewIs([weakTarget, fadesOut, onComplete] {
        if (auto object = weakTarget.lock(); object && fadesOut) object->setVisible(false);
        if (onComplete) onComplete();
    }));
    // Drops the ended tweens, so that the list does not grow with each slide.
    std::erase_if(tweens_, [](const std::weak_ptr<platform::Tween>& w) { return w.expired() || w.lock()->isComplete(); });
    tweens_.push_back(t);
    platform::Juggler::main().add(t);
}

// If a step is wrapped at generation 3 and init() or clean() raises the count to 4, the step is
// dropped when its tween completes.
std::function<void()> GamePMBase::whileViewIs(std::function<void()> step) {
    const unsigned generation = viewGeneration_;
    return [this, generation, step = std::move(step)] {
        if (generation == viewGeneration_ && view_) step();
    };
}

bool GamePMBase::hasRunningTweens() const {
    for (const auto& weak : tweens_) {
        auto t = weak.lock();
        // A tween removed from the juggler can still be held elsewhere, so being alive and
        // unfinished is not enough to count as running.
        if (t && !t->isComplete() && platform::Juggler::main().contains(t.get())) return true;
    }
    return false;
}

// --- Hand --------------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<Card>>& GamePMBase::cardList() {
    // Takes the list's place when there are no pools, so callers can loop without a null test. It
    // must stay empty, because the calls share it.
    static std::vector<std::shared_ptr<Card>> none;
    return gameViewAssetsController ? gameViewAssetsController->cardList() : none;
}

double GamePMBase::getCardBaseY() const {
    const double h = app::AppConstants::stageHeight();
    return app::AppConstants::compactHeight ? h : h - HAND_MARGIN;
}

// The pivot is at the card's bottom, so on a compact height half of the card lies below the stage:
// with a stage 320 high and a card 100 high it rests at 370 and shows its upper 50.
double GamePMBase::restingY(const Card& card) const {
    const auto& display = card;
    return app::AppConstants::compactHeight ? getCardBaseY() + half(display.height()) : getCardBaseY();
}

std::shared_ptr<Card> GamePMBase::cardById(const std::string& cardId) const {
    if (!gameViewAssetsController) return nullptr;
    for (const auto& card : gameViewAssetsController->cardList()) {
        if (card && card->data() && card->data()->id() == cardId) return card;
    }
    return nullptr;
}

// Takes a card and a drag behaviour from the pools and links them. The card is neither put into
// the hand's container nor given a position here. The result is null without pools, without a
// record or when the pool has no card left.
std::shared_ptr<Card> GamePMBase::createCard(const vesk::game::CardPtr& record) {
    if (!gameViewAssetsController || !record) return nullptr;
    auto card = gameViewAssetsController->getCard();
    if (!card) {
        std::cerr << "[Vesk] the hand has no card left in its pool for " << record->id() << "\n";
        return nullptr;
    }
    card->setData(record);
    auto& display = *card;
    display.setName(record->id());
    display.setVisible(true);
    display.setAlpha(1.0);
    // When the pool has no behaviour to give, the card is still returned, just without one.
    if (auto behaviour = gameViewAssetsController->getDragDropBehaviour()) {
        behaviour->addOwner(card);
        behaviour->dispatcher()->add(this, &GamePMBase::onDragDrop);
        behaviour->setAutoReset(true);
        if (view_ && view_->tableTarget()) {
            behaviour->addTarget(view_->tableTarget());
            behaviour->addCorrectTarget(view_->tableTarget());
        }
    }
    return card;
}

void GamePMBase::deleteCard(const std::shared_ptr<Card>& card) {
    if (!card || !gameViewAssetsController) return;
    // The behaviour is found by its owner, so it goes back first, while its link to the card still
    // stands.
    if (auto behaviour = getDragDropBehaviourByTarget(card.get())) {
        gameViewAssetsController->returnDragDropBehaviour(behaviour);
    }
    gameViewAssetsController->returnCard(card);
}

std::shared_ptr<DragDropBehaviour> GamePMBase::getDragDropBehaviourByTarget(const platform::DisplayObject* card) const {
    if (!gameViewAssetsController || !card) return nullptr;
    for (const auto& behaviour : gameViewAssetsController->dragDropBehaviouList()) {
        if (behaviour && behaviour->owner() == card) return behaviour;
    }
    return nullptr;
}

// Finds the card behind a drag event by address: first the behaviour that raised it, then the
// listed card which that behaviour owns. Null means that the event concerns none of the listed
// cards.
std::shared_ptr<Card> GamePMBase::ownerOf(platform::Object* target) const {
    if (!gameViewAssetsController) return nullptr;
    for (const auto& behaviour : gameViewAssetsController->dragDropBehaviouList()) {
        if (static_cast<platform::Object*>(behaviour.get()) != target || !behaviour->owner()) continue;
        for (const auto& card : gameViewAssetsController->cardList()) {
            if (card.get() == behaviour->owner()) return card;
        }
    }
    return nullptr;
}

void GamePMBase::updateCardList() { layOutHand(true); }

void GamePMBase::layoutHandAtOnce() { layOutHand(false); }

void GamePMBase::layOutHand(bool slide) {
    auto& cards = cardList();
    // Sorts the pool's own list, since cardList() returns a reference; later loops over the hand
    // then follow this order.
    std::sort(cards.begin(), cards.end(), [](const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
        return vesk::game::CardSort::before(a, b);
    });
    double x = std::trunc(app::AppConstants::stageWidth() - HAND_MARGIN);
    // Runs from right to left: the last card is anchored at its right edge, the others at their
    // left edge.
    for (std::size_t i = cards.size(); i-- > 0;) {
        auto& display = *cards[i];
        const bool last = i + 1 == cards.size();
        const platform::Rectangle own = ownBounds(display);
        if (slide) {
            // A change of anchor keeps the card where it is drawn; the slide then takes it to its place.
            if (last && !anchoredRight(display)) display.setX(display.x() + display.width());
            // A card 100 wide that is anchored right at 900 becomes one anchored left at 800; both
            // are drawn from 800 to 900.
            if (!last && anchoredRight(display)) display.setX(display.x() - display.width());
        }
        // The pivot is given in the card's own unscaled space, hence ownBounds(). Its bottom edge
        // as pivot makes y the position of the card's lower edge.
        display.alignPivot(last ? own.right() : 0.0, own.bottom());
        if (slide) {
            tween(shared(display), SLIDE_SECONDS, {{"x", x}}, platform::Transitions::EASE_IN_OUT);
        } else {
            display.setX(x);
        }
        // With x at 900, cards 100 wide and an offset of 0.5, the last card covers 800 to 900 and
        // x drops by 150 to 750. The next card covers 750 to 850, so 50 of it shows. The last card
        // adds its full width because it is anchored right.
        const double step = display.width() * cardWidthOffset_ + (last ? display.width() : 0.0);
        x = std::trunc(x - step);
    }
    restack(cards);
}

void GamePMBase::moveCardsDown() {
    for (const auto& card : cardList()) {
        auto& display = *card;
        const double rest = restingY(*card);
        // Cards already at rest get no tween, so hasRunningTweens() is not kept true by slides
        // that move nothing.
        if (display.y() != rest) {
            tween(shared(display), SLIDE_SECONDS, {{"y", rest}}, platform::Transitions::EASE_IN_OUT);
        }
    }
}

// Records where the cards are at this moment, so it belongs after a layout has come to rest;
// during a slide it would store points on the way.
void GamePMBase::registerCardPositions() {
    homes_.clear();
    for (const auto& card : cardList()) {
        if (!card->data()) continue;
        auto& display = *card;
        const int index = display.parent() ? display.parent()->getChildIndex(&display) : 0;
        homes_.push_back({card->data()->id(), platform::Point{display.x(), display.y()}, index});
    }
}

void GamePMBase::cleanCardPositions() { homes_.clear(); }

// An empty result tells an unregistered card from one whose home is at 0, 0.
std::optional<platform::Point> GamePMBase::getStartPositionByCardID(const std::string& cardId) const {
    for (const auto& home : homes_) {
        if (home.cardId == cardId) return home.position;
    }
    return std::nullopt;
}

int GamePMBase::getStartIndexByCardID(const std::string& cardId) const {
    for (const auto& home : homes_) {
        if (home.cardId == cardId) return home.index;
    }
    // An unregistered card goes to the bottom of its container.
    return 0;
}

void GamePMBase::updateCardsDepth() {
    for (const auto& card : cardList()) {
        auto& display = *card;
        if (display.parent() && card->data()) {
            display.parent()->setChildIndex(&display, getStartIndexByCardID(card->data()->id()));
        }
    }
}

void GamePMBase::updateCardsDepthDigging() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    int index = 0;
    for (const auto& card : cardList()) {
        auto& display = *card;
        // Counts only the cards still in the hand: with five cards and the second in the box, the
        // others get depths 0 to 3 without a gap.
        if (!card->data() || (box && box->isCardInChest(card->data()->id())) || !display.parent()) continue;
        display.parent()->setChildIndex(&display, index++);
    }
}

void GamePMBase::enableAllCards() {
    for (const auto& card : cardList()) card->setBlocked(false);
}

void GamePMBase::disableAllCards() {
    for (const auto& card : cardList()) card->setBlocked(true);
}

// The flag is passed on as it is: true blocks the card's drag, false frees it.
void GamePMBase::enableDragdropBehaviourByID(const platform::DisplayObject* card, bool blocked) {
    if (auto behaviour = getDragDropBehaviourByTarget(card)) behaviour->setBlocked(blocked);
}

// Gives the hand's cards and behaviours back to the pools; the cards played on the table are left
// to cleanPlayedCards().
void GamePMBase::cleanTable() {
    if (view_ && view_->cardTable()) view_->cardTable()->removeCrown();
    if (gameViewAssetsController) {
        gameViewAssetsController->returnAllCards();
        gameViewAssetsController->returnAllDragDropBehaviours();
    }
}

void GamePMBase::cleanPlayedCards() {
    if (view_ && view_->cardTable()) view_->cardTable()->cleanTable();
}

// Places and depths were registered in the hand, so callers add the card to it first. A card
// without a registered home keeps its position and goes to depth 0.
void GamePMBase::sendHome(const std::shared_ptr<Card>& card) {
    if (!card->data()) return;
    auto& display = *card;
    if (auto home = getStartPositionByCardID(card->data()->id())) display.setPosition(home->x, home->y);
    if (display.parent()) display.parent()->setChildIndex(&display, getStartIndexByCardID(card->data()->id()));
}

// --- Playing a card ----------------------------------------------------------------------------------------

void GamePMBase::onCardControll(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id != CardControllEvent::DOUBLE_TAP) return;
    if (const auto* card = dataCast<std::shared_ptr<Card>>(&data); card && *card) onTapGesture(*card);
}

// Outside burying a tap plays the card; during burying it moves the card between the hand and the
// box.
void GamePMBase::onTapGesture(const std::shared_ptr<Card>& card) {
    if (!card || card->blocked() || !view_) return;
    if (currentState() != GameState::DIGING) {
        sendCardToTable(card);
        // playCard() runs only when the slide ends, so the hand is blocked now and a second card
        // cannot be sent in the meantime.
        disableAllCards();
        disableControls();
        return;
    }
    auto box = view_->diggingBox();
    if (!box || !card->data()) return;
    if (box->isCardInChest(card->data()->id())) {
        box->removeCard(card);
        view_->cardHand()->addChild(card);
        sendHome(card);
        updateCardsDepthDigging();
    } else if (!box->isFull()) {
        // Reached only with room left; when the box is full the tap has no effect.
        box->addCard(card);
    }
}

void GamePMBase::sendCardToTable(const std::shared_ptr<Card>& card) {
    auto table = view_ ? view_->cardTable() : nullptr;
    auto hand = view_ ? view_->cardHand() : nullptr;
    if (!table || !hand) return;
    auto& tableDisplay = *table;
    // This centre is in the space of the table's parent. It is turned into the hand's space below,
    // because the card moves there.
    platform::Point centre{tableDisplay.x() + half(table->w()), tableDisplay.y() + half(table->h())};
    if (auto* parent = tableDisplay.parent()) centre = hand->globalToLocal(parent->localToGlobal(centre));
    auto& display = *card;
    // x is the anchored edge, not the middle: for a centre of 400 and a card 100 wide, a
    // right-anchored card goes to 450 and a left-anchored one to 350, and both cover 350 to 450.
    centre.x += anchoredRight(display) ? half(display.width()) : -half(display.width());
    if (display.pivotY() != 0.0) centre.y += half(display.height());
    // The fade to 0 also hides the card when the slide ends, just before onCardSent() plays it.
    tween(shared(display), SLIDE_SECONDS, {{"x", centre.x}, {"y", centre.y}, {"alpha", 0.0}},
          platform::Transitions::EASE_IN_OUT, [this, card] { onCardSent(card); });
}

void GamePMBase::onCardSent(const std::shared_ptr<Card>& card) { playCard(card); }

// Points the listed behaviours at one phase, playing or burying. The listener, auto reset and
// target are set after reset(); with a null target just the listener and auto reset are set.
void GamePMBase::aimBehaviours(const std::shared_ptr<IDragDropTarget>& target,
                               void (GamePMBase::*listener)(const std::string&, platform::Object*,
                                                            const platform::Data&)) {
    if (!gameViewAssetsController) return;
    for (const auto& behaviour : gameViewAssetsController->dragDropBehaviouList()) {
        behaviour->reset();
        behaviour->dispatcher()->add(this, listener);
        behaviour->setAutoReset(true);
        if (target) {
            behaviour->addTarget(target);
            behaviour->addCorrectTarget(target);
        }
    }
}

void GamePMBase::registerDragDropBehavioursForMoving() {
    aimBehaviours(view_ ? view_->tableTarget() : nullptr, &GamePMBase::onDragDrop);
}

void GamePMBase::registerDragDropBehavioursForDigging() {
    aimBehaviours(view_ ? view_->diggingBox() : nullptr, &GamePMBase::onDragDropDigging);
}

void GamePMBase::onDragDrop(const std::string& id, platform::Object* target, const platform::Data&) {
    auto card = ownerOf(target);
    // Also stops events that arrive for a card after its drop: disableAllCards() has blocked it,
    // so a late END cannot turn taps back on.
    if (!card || card->blocked() || !view_) return;
    auto table = view_->cardTable();
    auto area = view_->tableTarget();
    if (id == DragDropEvent::START) {
        disableCardTap();
        for (const auto& behaviour : gameViewAssetsController->dragDropBehaviouList()) {
            // One drag at a time: the other cards cannot be picked up until END frees them.
            if (behaviour->owner() != card.get()) behaviour->setBlocked(true);
        }
        if (area) area->setVisible(true);
    } else if (id == DragDropEvent::OVER) {
        if (table) table->showHighlight();
    } else if (id == DragDropEvent::OUT) {
        if (table) table->hideHighlight();
    } else if (id == DragDropEvent::DROP) {
        if (area) area->setVisible(false);
        card->setVisible(false);
        if (table) table->hideHighlight();
        playCard(card);
        disableAllCards();
        disableControls();
        onCardDropped(card);
    } else if (id == DragDropEvent::END) {
        if (area) area->setVisible(false);
        card->zoomOut(true);
        auto& display = *card;
        if (display.parent() && card->data()) {
            display.parent()->setChildIndex(&display, getStartIndexByCardID(card->data()->id()));
        }
        enableCardTap();
        for (const auto& behaviour : gameViewAssetsController->dragDropBehaviouList()) {
            // Cards that are blocked themselves stay out of play after the drag.
            if (!isBlockedCard(behaviour->owner())) behaviour->setBlocked(false);
        }
    }
}

// --- Burying -----------------------------------------------------------------------------------------------

void GamePMBase::onDragDropDigging(const std::string& id, platform::Object* target, const platform::Data&) {
    auto card = ownerOf(target);
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!card || !box || !card->data()) return;
    auto behaviour = getDragDropBehaviourByTarget(card.get());
    if (id == DragDropEvent::START) {
        for (const auto& other : gameViewAssetsController->dragDropBehaviouList()) {
            if (other->owner() != card.get()) other->setBlocked(true);
        }
        disableCardTap();
        // Taken out at the start of the drag, so that a drop back is judged against the box
        // without this card.
        if (box->isCardInChest(card->data()->id())) box->removeCard(card);
        // Back in the hand's container, whose space the registered places use.
        view_->cardHand()->addChild(card);
    } else if (id == DragDropEvent::OVER) {
        if (!box->isFull()) box->showHighlight();
    } else if (id == DragDropEvent::OUT) {
        box->hideHighlight();
    } else if (id == DragDropEvent::DROP) {
        box->hideHighlight();
        if (!box->isFull()) {
            card->zoomOut(false);
            box->addCard(card);
        } else if (behaviour) {
            auto& display = *card;
            // The box is full, so the card returns to where the drag began; a negative owner index
            // is skipped.
            const platform::Point start = behaviour->startPoint();
            display.setPosition(start.x, start.y);
            if (display.parent() && behaviour->currentOwnerIndex() >= 0) {
                display.parent()->setChildIndex(&display, behaviour->currentOwnerIndex());
            }
            updateCardsDepthDigging();
        }
        enableCardTap();
        updateCardAvailibility();
    } else if (id == DragDropEvent::END) {
        card->zoomOut(false);
        if (behaviour) {
            // A card dragged out of the box began at a point there. Its registered home replaces
            // that start point, so that going back means going to the hand.
            if (auto home = getStartPositionByCardID(card->data()->id())) behaviour->setStartPoint(*home);
            behaviour->setCurrentOwnerIndex(getStartIndexByCardID(card->data()->id()));
        }
        box->hideHighlight();
        updateCardsDepthDigging();
        enableCardTap();
        for (const auto& other : gameViewAssetsController->dragDropBehaviouList()) {
            if (!isBlockedCard(other->owner())) other->setBlocked(false);
        }
    } else if (id == DragDropEvent::RESET_COMPLETED) {
        // The card has finished its way back, so the depths can be numbered anew.
        updateCardsDepthDigging();
    }
}

// The box slides up from the stage's lower edge. Taps, drags and the box's listeners are switched
// on by startDigging(), when it has arrived.
void GamePMBase::showDiggingBox() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!box) return;
    showShadow();
    auto& display = *box;
    display.setY(app::AppConstants::stageHeight());
    tween(shared(display), SLIDE_SECONDS, {{"y", BOX_TOP}}, platform::Transitions::EASE_IN_OUT,
          [this] { startDigging(); });
}

void GamePMBase::startDigging() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!box) return;
    box->addEventListener(CHEST_CONFIRM, this, &GamePMBase::onDiggingBox);
    box->addEventListener(CHEST_RESET, this, &GamePMBase::onDiggingBox);
    box->open();
    enableControls();
    enableAllCards();
    // From here a drop aims at the box; before these behaviours can play a card again,
    // registerDragDropBehavioursForMoving() has to set them back.
    registerDragDropBehavioursForDigging();
}

void GamePMBase::onDiggingBox(platform::Event& event) {
    const std::string& id = event.type();
    if (id == CHEST_RESET) {
        returnCardsFromChestToHand();
    } else if (id == CHEST_CONFIRM) {
        // Runs while the box is still open and holds its listeners; saveDiggedCards() then closes
        // it.
        onDiggingBoxConfirm();
        saveDiggedCards();
    }
}

void GamePMBase::returnCardsFromChestToHand() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!box) return;
    // A copy, so that the loop is not upset when the box changes its own list while cards are
    // taken out.
    const std::vector<std::shared_ptr<Card>> inBox = box->cards();
    for (const auto& card : inBox) {
        box->removeCardFromContainer(card);
        view_->cardHand()->addChild(card);
        sendHome(card);
    }
    box->removeAllCards();
    updateCardsDepthDigging();
}

void GamePMBase::saveDiggedCards() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!box) return;
    // Taken off first, so that a second press while the box slides out does not confirm again and
    // the next startDigging() adds the listeners once.
    box->removeEventListenersOf(this);
    box->close();
    disableAllCards();
    disableControls();
    hideDiggingBox();
}

void GamePMBase::hideDiggingBox() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!box) return;
    // The shade stays until the box has reached the stage's lower edge.
    tween(box, SLIDE_SECONDS, {{"y", app::AppConstants::stageHeight()}},
          platform::Transitions::EASE_IN_OUT, [this] { onDiggingBoxHidden(); });
}

void GamePMBase::onDiggingBoxHidden() { hideShadow(); }

// --- Gestures ----------------------------------------------------------------------------------------------

void GamePMBase::enableControls() {
    // Zoom has its own switch and is not touched here, so it can stay on while tap and drag are
    // off.
    enableCardTap();
    enableCardDrag();
}

void GamePMBase::disableControls() {
    disableCardTap();
    disableCardDrag();
}

void GamePMBase::enableCardTap() {
    // There are no gestures before init() or after clean(); the switches then do nothing.
    if (gestures_) gestures_->setCardTapEnabled(true);
}
void GamePMBase::disableCardTap() {
    if (gestures_) gestures_->setCardTapEnabled(false);
}
void GamePMBase::enableCardZoom() {
    if (gestures_) gestures_->setCardZoomEnabled(true);
}
void GamePMBase::disableCardZoom() {
    if (gestures_) gestures_->setCardZoomEnabled(false);
}
void GamePMBase::enableCardDrag() {
    if (gestures_) gestures_->setCardDragEnabled(true);
}
void GamePMBase::disableCardDrag() {
    if (gestures_) gestures_->setCardDragEnabled(false);
}

// --- Arrow and shade ---------------------------------------------------------------------------------------

void GamePMBase::showIndicator() {
    auto arrow = view_ ? view_->movementIndicator() : nullptr;
    if (!arrow) return;
    arrow->hideText();
    // A fade to 1 makes the arrow visible at once, so its text is hidden beforehand.
    tween(arrow, ARROW_FADE_SECONDS, {{"alpha", 1.0}}, platform::Transitions::EASE_IN_OUT);
}

void GamePMBase::hideIndicator() {
    auto arrow = view_ ? view_->movementIndicator() : nullptr;
    if (!arrow) return;
    // The text is reset only after the arrow has faded out, so the change is not seen.
    tween(arrow, ARROW_FADE_SECONDS, {{"alpha", 0.0}}, platform::Transitions::EASE_IN_OUT,
          [this] { resetMovementInidcator(); });
}

void GamePMBase::resetMovementInidcator() {
    if (auto arrow = view_ ? view_->movementIndicator() : nullptr) arrow->resetText();
}

void GamePMBase::showShadow() {
    if (auto shade = view_ ? view_->shadow() : nullptr) shade->setVisible(true);
}

void GamePMBase::hideShadow() {
    if (auto shade = view_ ? view_->shadow() : nullptr) shade->setVisible(false);
}

// --- Events of the view's dialogs --------------------------------------------------------------------------

void GamePMBase::onDecisionPopupEvent(platform::Event& event) {
    if (event.type() != DECISION_POPUP_SELECTED) return;
    // any_cast on a pointer gives null when the data holds another type, so such an event is
    // ignored instead of throwing.
    if (const auto* bid = std::any_cast<std::string>(&event.data())) onDecisionPopup(*bid);
}

void GamePMBase::onTabMenuEvent(platform::Event& event) {
    // One hook takes both ids, so it has to tell them apart by the type it is given.
    if (event.type() == TAB_ADD_MESSAGE || event.type() == INFO_PANEL_SHOW_HELP) onTabMenu(event.type(), event.data());
}

}  // namespace vesk::screens::game
