/*
 * Builds the game screen once it reaches the stage, and activates it once the navigator's
 * transition to it has ended. build() runs the steps in a fixed order: look up the services, make
 * and stack the parts, fill in data, place the parts, then report ready. The flags built_ and
 * activated_ make each phase happen at most once, and a disposed view starts neither. dispose()
 * undoes it all, including the listener on the navigator if the transition never ended.
 */
#include "screens/game/GameViewBase.hpp"

#include <cmath>

#include "app/controller/AssetsController.hpp"
#include "app/domain/AppConstants.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/service/PlayerController.hpp"
#include "platform/ui/ScreenNavigator.hpp"
#include "platform/ui/UIEventType.hpp"
#include "screens/game/components/DecisionPopup.hpp"
#include "screens/game/components/GameMenu.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/LocalAdvertisementContainer.hpp"
#include "screens/game/components/PointBox.hpp"
#include "screens/game/components/RoundEndPopup.hpp"

namespace vesk::screens::game {

namespace {

// Halves are rounded down to whole points.
double half(double value) { return std::floor(value / 2.0); }

// Gives the display object behind a part that is reached through display(), or null for a missing
// part, so that callers can skip it with one test.
template <class T>
std::shared_ptr<platform::DisplayObject> displayOf(const std::shared_ptr<T>& part) {
    if (!part) return nullptr;
    return std::static_pointer_cast<platform::DisplayObject>(part->display().sharedSelf());
}

// Takes a part off the tree and disposes it, unless it was disposed already.
void release(const std::shared_ptr<platform::DisplayObject>& part) {
    if (!part) return;
    part->removeFromParent();
    if (!part->disposed()) part->dispose();
}

}  // namespace

GameViewBase::GameViewBase() {
    // Building waits for this event instead of happening in the constructor, where no shared
    // pointer to the view exists yet for sharedSelf() to give.
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &GameViewBase::onAddedToStage);
}

std::shared_ptr<platform::DisplayObjectContainer> GameViewBase::viewRoot() {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sharedSelf());
}

void GameViewBase::onAddedToStage(platform::Event& event) {
    // An event whose target is another object is not this view's own arrival on the stage.
    if (event.target() != this || built_ || disposed()) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &GameViewBase::onAddedToStage);
    // The navigator sets itself as owner before it adds the screen, and says when its transition has ended.
    if (auto* navigator = dynamic_cast<platform::ScreenNavigator*>(owner())) {
        // Remembered so that dispose() can take the listener off if the view goes before the
        // transition ends. With any other kind of owner no listener is set, and this path does not
        // activate the view.
        navigator_ = std::static_pointer_cast<platform::DisplayObject>(navigator->sharedSelf());
        navigator->addEventListener(platform::UIEventType::TRANSITION_COMPLETE, this,
                                    &GameViewBase::onNavigatorTransition);
    }
    build();
}

void GameViewBase::onNavigatorTransition(platform::Event&) {
    auto* navigator = dynamic_cast<platform::ScreenNavigator*>(owner());
    // The navigator may be reporting a transition to another screen; the listener then stays and
    // waits for this one.
    if (!navigator || navigator->activeScreen() != this) return;
    // Taken off before activating, so later transitions of the navigator no longer reach this
    // view.
    navigator->removeEventListener(platform::UIEventType::TRANSITION_COMPLETE, this,
                                   &GameViewBase::onNavigatorTransition);
    navigator_.reset();
    activateOnce();
}

void GameViewBase::build() {
    if (built_ || disposed()) return;
    // Set before the work starts, so a call that comes back here during the build returns at once.
    built_ = true;
    setSize(app::AppConstants::stageWidth(), app::AppConstants::stageHeight());
    // The order matters: addParts() reads playerController, which inject() fetches; moveParts()
    // needs the sizes of the parts made before it; and ready() comes last because an override may
    // hand the view out as complete.
    inject();
    addParts();
    initData();
    moveParts();
    ready();
}

void GameViewBase::activateOnce() {
    // Activation before the build is refused without being remembered, so a later call can still
    // activate the view.
    if (activated_ || !built_ || disposed()) return;
    activated_ = true;
    activateView();
}

void GameViewBase::inject() {
    auto& injector = foundation::Injector::getInstance();
    assetsController = injector.injectById<app::AssetsController>(app::AssetsController::ID);
    playerController = injector.injectById<vesk::game::PlayerController>(vesk::game::PlayerController::ID);
}

// addParts() gets five of its parts from these factories and carries on without any that comes
// back null.
std::shared_ptr<IDecisionPopup> GameViewBase::makeDecisionPopup() { return std::make_shared<DecisionPopup>(); }
std::shared_ptr<IRoundEndPopup> GameViewBase::makeRoundEndPopup() { return std::make_shared<RoundEndPopup>(); }
std::shared_ptr<IScoreSheet> GameViewBase::makePointBox() { return std::make_shared<PointBox>(); }
std::shared_ptr<IGameMenuPart> GameViewBase::makeGameMenu() { return std::make_shared<GameMenu>(); }
std::shared_ptr<IAdvertisement> GameViewBase::makeAdvertisement() {
    return std::make_shared<LocalAdvertisementContainer>();
}

void GameViewBase::addParts() {
    const double w = app::AppConstants::stageWidth();
    const double h = app::AppConstants::stageHeight();

    // The background is opaque: it is drawn without blending, stretched to the stage.
    if (auto felt = GamePictures::texture("game_background")) {
        auto picture = std::make_shared<platform::Image>(felt);
        // Width and height are set separately, so the picture fills the stage even when its
        // proportions differ.
        if (picture->width() != w) picture->setWidth(w);
        if (picture->height() != h) picture->setHeight(h);
        bg = picture;
    } else {
        bg = std::make_shared<platform::Quad>(w, h, 0xFF0E4A28);
    }
    bg->setBlendMode(platform::BlendMode::None);
    addChild(bg);

    // Later children are drawn over earlier ones, so the order of the addChild() calls from here
    // on decides what covers what. Moving a block changes the stacking.
    cardTable_ = std::make_shared<Desk>();
    addChild(cardTable_);

    tableTarget_ = std::make_shared<TableDropTarget>();
    // Takes the table's size here and its position in moveParts(), so that the two cover the same
    // area.
    tableTarget_->setSize(cardTable_->w(), cardTable_->h());
    tableTarget_->setVisible(false);
    addChild(tableTarget_);

    pointBox_ = makePointBox();
    if (auto sheet = displayOf(pointBox_)) addChild(sheet);

    movementIndicator_ = std::make_shared<MovementIndicator>();
    addChild(movementIndicator_);

    // Made before the tab menu, which is given it as the place for its panels, and so at first
    // stacked below that menu.
    tabPanelConatainer = std::make_shared<foundation::ExtendedSprite>();
    addChild(tabPanelConatainer);

    tabMenu_ = std::make_shared<TabMenu>();
    tabMenu_->setPanelContainer(tabPanelConatainer);
    addChild(tabMenu_);

    // Covers the whole stage but starts hidden. By its place it can darken the table, the score
    // sheet and the tab menu, while the game menu, the chest and the hand stay above it.
    shadow_ = std::make_shared<platform::Quad>(w, h, 0xFF000000);
    shadow_->setAlpha(SHADE_ALPHA);
    shadow_->setVisible(false);
    addChild(shadow_);

    gameMenu_ = makeGameMenu();
    if (auto menu = displayOf(gameMenu_)) addChild(menu);

    // Shown through the pop-up manager by the presentation model.
    miniRulesPopup_ = std::make_shared<info::MiniRulesPopup>();

    diggingBox_ = std::make_shared<Chest>();
    addChild(diggingBox_);

    cardHand_ = std::make_shared<foundation::ExtendedSprite>();
    addChild(cardHand_);

    decisionPopup_ = makeDecisionPopup();
    if (decisionPopup_) {
        // With no controller or no current game, the popup is set up as if mazaVesk were on.
        const auto game = playerController ? playerController->currentGame() : nullptr;
        decisionPopup_->init("CurrentHand.FIRST", game ? game->mazaVesk() : true);
        addChild(displayOf(decisionPopup_));
    }

    // Only made here, not added as a child, which is why dispose() has to release it through its
    // frame.
    roundEndPopup_ = makeRoundEndPopup();

    // The open panel lies over the hand and under the bidding dialog.
    setChildIndex(tabPanelConatainer.get(), getChildIndex(cardHand_.get()));

    // Added last, so it lies over every other child; it starts both transparent and hidden.
    localAdvertisiment_ = makeAdvertisement();
    if (auto ad = displayOf(localAdvertisiment_)) {
        // The container's stored size, which its advertisement takes.
        if (auto* sprite = dynamic_cast<foundation::ExtendedSprite*>(ad.get())) sprite->setSize(w, h);
        ad->setAlpha(0.0);
        ad->setVisible(false);
        addChild(ad);
    }
}

void GameViewBase::moveParts() {
    // The view's size is the stage's (a control's measured size may come only with its next validation).
    const double w = app::AppConstants::stageWidth();
    const double h = app::AppConstants::stageHeight();
    if (cardTable_) {
        // Set against the right edge: the x is the stage width less the table's width and the
        // margin.
        cardTable_->setPosition(w - cardTable_->w() - MARGIN, MARGIN);
        if (tableTarget_) tableTarget_->setPosition(cardTable_->x(), cardTable_->y());
    }
    if (auto sheet = displayOf(pointBox_)) sheet->setPosition(MARGIN, MARGIN);
    // Centred across, with its y on the stage's lower edge. Halving each width separately keeps x
    // whole: a stage 1025 wide and a chest 301 wide give 512 - 150 = 362.
    if (diggingBox_) diggingBox_->setPosition(half(w) - half(diggingBox_->w()), h);
    // Has to follow the placing of the table, whose x() and y() are the base for centring the
    // indicator on it.
    if (movementIndicator_ && cardTable_) {
        movementIndicator_->setPosition(cardTable_->x() + half(cardTable_->width()) - half(movementIndicator_->w()),
                                        cardTable_->y() + half(cardTable_->h()) - half(movementIndicator_->h()));
    }
}

void GameViewBase::dispose() {
    if (disposed()) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &GameViewBase::onAddedToStage);
    // The navigator may be gone already, hence the lock. If it is alive, its listener must go, as
    // it would otherwise call a disposed view.
    if (auto navigator = navigator_.lock()) navigator->removeEventListenersOf(this);
    navigator_.reset();
    // Every part is released by name, because the mini rules and round end popups are not children
    // of this view and would not be found among them.
    release(cardTable_);
    release(tableTarget_);
    release(displayOf(decisionPopup_));
    release(displayOf(pointBox_));
    if (roundEndPopup_) release(std::static_pointer_cast<platform::DisplayObject>(roundEndPopup_->frame().sharedSelf()));
    release(displayOf(gameMenu_));
    release(tabMenu_);
    release(shadow_);
    release(movementIndicator_);
    release(diggingBox_);
    release(miniRulesPopup_);
    release(bg);
    release(tabPanelConatainer);
    release(displayOf(localAdvertisiment_));
    release(cardHand_);
    // The pointers are dropped only after all the releases, since displayOf() and frame() need the
    // parts to reach their display objects.
    cardTable_.reset();
    tableTarget_.reset();
    decisionPopup_.reset();
    pointBox_.reset();
    roundEndPopup_.reset();
    gameMenu_.reset();
    tabMenu_.reset();
    shadow_.reset();
    movementIndicator_.reset();
    diggingBox_.reset();
    miniRulesPopup_.reset();
    bg.reset();
    tabPanelConatainer.reset();
    localAdvertisiment_.reset();
    cardHand_.reset();
    assetsController.reset();
    playerController.reset();
    // The base comes last, when the view no longer holds parts, services or a navigator listener.
    platform::Screen::dispose();
}

}  // namespace vesk::screens::game
