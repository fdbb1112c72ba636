/*
 * Drives the tutorial as a chain of callbacks. A trigger changes currentStep_ and calls
 * changeStep, which fades the drawer out; onBootstrapHidden then swaps the texts and sends the
 * hole to its new place; the cover's READY event brings onCover, which sets the step up and fades
 * the drawer in; onStepChanged gives the buttons back. changing_ is true along the whole chain and
 * makes further triggers wait for nothing: they are dropped. Steps count from 1, and cleanStep
 * undoes a step only on the way back.
 */
#include "screens/tutorial/TutorialPM.hpp"

#include <algorithm>
#include <cmath>

#include "app/controller/LanguageController.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/GameComponentsParameter.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/view/AbstractPopup.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/game/components/Desk.hpp"
#include "screens/game/components/TableItem.hpp"
#include "screens/tutorial/BootstrapEvent.hpp"
#include "screens/tutorial/CoverEvent.hpp"
#include "screens/tutorial/TutorialStep.hpp"

namespace vesk::screens::tutorial {

using vesk::game::PlayerPositions;

namespace {

constexpr double ARROW_ANGLE_FIRST = -40;
// Space kept between the open drawer's handle and what it would cover, and between that and the screen edge.
constexpr double POPUP_GAP = 5;

// The left edge, from `x` on, of something `width` wide that the drawer opened at the left edge (reaching `reach`,
// its handle included) must leave clear, never past the screen's right edge.
double clearOfDrawer(double x, double width, double reach) {
    // The screen's edge has the last word. With width 300 and reach 200, x = 100 becomes 205 on a
    // stage 1000 wide; on a stage 480 wide the limit is 480 - 300 - 5 = 175, so the result is 175
    // and some overlap stays. Something wider than the stage starts at 0.
    x = std::max(x, reach + POPUP_GAP);
    x = std::min(x, std::max(0.0, app::AppConstants::stageWidth() - width - POPUP_GAP));
    return std::ceil(x);
}

std::shared_ptr<platform::DisplayObject> shared(platform::DisplayObject& object) {
    return std::static_pointer_cast<platform::DisplayObject>(object.sharedSelf());
}

}  // namespace

// steps_ is copied from stepsOrder_, which works because the class declares stepsOrder_ first and
// members are initialised in that order.
TutorialPM::TutorialPM()
    : stepsOrder_{TutorialStep::INTRO,    TutorialStep::HAND_CARDS,      TutorialStep::TABLE,
                  TutorialStep::POINT_BOX, TutorialStep::TAB_MENU,       TutorialStep::DECISSION_POPUP,
                  TutorialStep::DIGGING,  TutorialStep::CARD_PLAY,       TutorialStep::OUTRO},
      steps_(stepsOrder_) {}

void TutorialPM::initInject() {
    GamePMBase::initInject();
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    tutorialModel_ = injector.injectById<TutorialModel>(TutorialModel::ID);
}

// Null when there is no view or when the view is not a tutorial view, so callers test the result
// before they use it.
std::shared_ptr<ITutorialView> TutorialPM::tutorialView() const {
    return std::dynamic_pointer_cast<ITutorialView>(view_);
}

const std::string& TutorialPM::currentStepId() const {
    // Turns the step, counted from 1, into an index from 0. The clamp keeps the read inside the
    // list: 0 gives the first id and 12 the ninth.
    return stepsOrder_[std::clamp<unsigned>(currentStep_, 1, TOTAL_STEPS) - 1];
}

std::string TutorialPM::text(const std::string& textId, const std::string& collection) const {
    return languageController_ ? languageController_->getTextById(textId, collection) : std::string();
}

// --- Opening, activation and end -----------------------------------------------------------------------------

void TutorialPM::init(const std::shared_ptr<game::IGameView>& view) {
    GamePMBase::init(view);
    auto tv = tutorialView();
    // Without a tutorial view or a model nothing below can run, so no listener is added and no
    // record is dealt.
    if (!tv || !tutorialModel_) return;
    currentStep_ = 1;
    changing_ = false;
    if (auto tabs = view_->tabMenu()) tabs->setMessageList(tutorialModel_->messageList());
    initModelData();
    if (auto drawer = tv->bootstrap()) {
        // Keyed by member: a second opening never doubles a listener.
        drawer->addEventListener(BootstrapEvent::NEXT, this, &TutorialPM::onBootstrapNext);
        drawer->addEventListener(BootstrapEvent::PREVIOUS, this, &TutorialPM::onBootstrapBack);
        drawer->addEventListener(BootstrapEvent::END, this, &TutorialPM::onBootstrapEnd);
        // Step 1 has nothing before it; onStepChanged repeats this rule whenever the walk comes
        // back to step 1.
        drawer->blockButtons(BootstrapButtonList::PREVIOUS);
    }
    updateBootstrapPosition(1);
    // The tabs stay blocked until setUpStep opens them for step 5.
    if (auto tabs = view_->tabMenu()) tabs->setBlocked(true);
    if (auto menu = view_->gameMenu(); menu && menu->exitButton()) menu->exitButton()->setIsEnabled(false);
    if (auto popup = view_->decisionPopup()) {
        // A bid is reported at once; the presenter slides the dialog out itself.
        if (auto* frame = dynamic_cast<app::AbstractPopup*>(&popup->display())) frame->autoHide = false;
        popup->init(vesk::game::CurrentHand::THIRD, tutorialModel_->gameInfo()->mazaVesk());
    }
    disableControls();
    if (auto arrow = view_->movementIndicator()) {
        arrow->rotateTo(getMovementIndicatorAngleByPosition(PlayerPositions::FIRST));
        arrow->hideText();
    }
}

// Uses the users and cards that init has put into the model, so init must have run first. The step
// chain does not run for step 1: the drawer is simply opened here.
void TutorialPM::activate() {
    GamePMBase::activate();
    if (!tutorialView()) return;
    addPlayers();
    addCards();
    disableControls();
    if (auto drawer = tutorialView()->bootstrap()) drawer->show(true);
}

void TutorialPM::clean() {
    // The listeners come off while view_ still leads to the drawer and the cover, so a late READY
    // or button event cannot reach a presenter that has been emptied.
    if (auto tv = tutorialView()) {
        if (auto drawer = tv->bootstrap()) drawer->removeEventListenersOf(this);
        if (auto cover = tv->cover()) cover->removeEventListenersOf(this);
    }
    GamePMBase::clean();
    if (tutorialModel_) tutorialModel_->clear();
    currentStep_ = 1;
    changing_ = false;
}

void TutorialPM::onExitButton() {
    app::VeskInfo::IS_TUTORIAL = false;
    // clean needs view_ to find the drawer and the cover, so the view is let go only afterwards,
    // and the screen is popped last.
    clean();
    if (tutorialModel_) tutorialModel_->setCurrentState("");
    view_.reset();
    if (!managerController) return;
    if (auto navigator = managerController->viewManagerAs<platform::StackScreenNavigator>()) navigator->popScreen();
}

// --- Triggers --------------------------------------------------------------------------------------------------

void TutorialPM::onBootstrapNext(platform::Event&) {
    // A press during a change is dropped, not queued; at step 9 there is nothing further to go to.
    if (changing_ || currentStep_ >= TOTAL_STEPS) return;
    stepForward();
}

void TutorialPM::onBootstrapBack(platform::Event&) {
    if (changing_ || currentStep_ <= 1) return;
    if (auto drawer = tutorialView() ? tutorialView()->bootstrap() : nullptr) drawer->blockButtons(BootstrapButtonList::ALL);
    // Must come before the decrement: it undoes the step being left. Going back from 8 runs
    // cleanCardPlay, and setUpStep later runs setUpDigging for step 7.
    cleanStep(currentStep_);
    --currentStep_;
    changeStep();
}

void TutorialPM::onBootstrapEnd(platform::Event&) {
    if (auto drawer = tutorialView() ? tutorialView()->bootstrap() : nullptr) drawer->blockButtons(BootstrapButtonList::ALL);
    onExitButton();
}

bool TutorialPM::acceptsGameTrigger(unsigned step) const { return !changing_ && currentStep_ == step && view_; }

// Unlike the way back, this runs no cleanStep. What the old step set up stays until a later
// setUpStep deals with it, as step 6 closes the panel that step 5 opened and step 8 buries what
// step 7 left unburied. Callers check changing_ and the step first.
void TutorialPM::stepForward() {
    if (auto drawer = tutorialView() ? tutorialView()->bootstrap() : nullptr) drawer->blockButtons(BootstrapButtonList::ALL);
    ++currentStep_;
    changeStep();
}

// --- The change of step --------------------------------------------------------------------------------------

void TutorialPM::changeStep() {
    auto tv = tutorialView();
    // Tested before changing_ is raised: without a drawer no fade would end, and nothing would
    // lower the flag again.
    if (!tv || !tv->bootstrap()) return;
    changing_ = true;
    // The controls a step switched on must not start a second change while this one runs.
    disableControls();
    tween(shared(*tv->bootstrap()), FADE_SECONDS, {{"alpha", 0.0}}, platform::Transitions::EASE_IN_OUT,
          [this] { onBootstrapHidden(); });
}

void TutorialPM::onBootstrapHidden() {
    auto tv = tutorialView();
    if (!tv) return;
    // The texts are numbered by the step's place in steps_, counted from 1:
    // "TutorialStep.POINT_BOX" stands at index 3 and reads "step_4_headline" and "step_4_txt".
    const auto place = std::find(steps_.begin(), steps_.end(), currentStepId()) - steps_.begin() + 1;
    // The hole is measured before the step is set up, so it must rest on where parts will be, not
    // on what setUpStep does to them later.
    updateCoverSize(currentStep_);
    const std::string number = std::to_string(place);
    if (auto drawer = tv->bootstrap()) drawer->changeText("step_" + number + "_headline", "step_" + number + "_txt");
    auto cover = tv->cover();
    if (!cover) return;
    // Listening starts before the move does, so the arrival cannot be missed. onCover takes the
    // listener off again, which makes it good for one move.
    cover->addEventListener(CoverEvent::READY, this, &TutorialPM::onCover);
    cover->coverTo(coverInfo_.x, coverInfo_.y, coverInfo_.width, coverInfo_.height);
}

void TutorialPM::onCover(platform::Event&) {
    auto tv = tutorialView();
    if (!tv) return;
    if (auto cover = tv->cover()) cover->removeEventListener(CoverEvent::READY, this, &TutorialPM::onCover);
    // Set up while the drawer is still transparent, so its jump to the other side and to a new
    // height is not seen. changing_ is still true here, so a game action that comes during the
    // setup does not move the walk.
    setUpStep(currentStep_);
    updateBootstrapPosition(currentStep_);
    if (auto drawer = tv->bootstrap()) {
        tween(shared(*drawer), FADE_SECONDS, {{"alpha", 1.0}}, platform::Transitions::EASE_IN_OUT,
              [this] { onStepChanged(); });
    }
}

void TutorialPM::onStepChanged() {
    auto tv = tutorialView();
    if (!tv) return;
    auto drawer = tv->bootstrap();
    if (!drawer) return;
    // Every change began with all buttons blocked, so each case names what may be pressed now: at
    // step 9 only back, at step 1 only next, between them both. END comes back in all three cases.
    if (currentStep_ >= TOTAL_STEPS) {
        drawer->blockButtons(BootstrapButtonList::NEXT);
        drawer->enableButtons(BootstrapButtonList::PREVIOUS);
    } else if (currentStep_ <= 1) {
        drawer->enableButtons(BootstrapButtonList::NEXT);
        drawer->blockButtons(BootstrapButtonList::PREVIOUS);
    } else {
        drawer->enableButtons(BootstrapButtonList::NEXT | BootstrapButtonList::PREVIOUS);
    }
    drawer->enableButtons(BootstrapButtonList::END);
    // Lowered only after the buttons are set; from here on Next, Back and the game actions count
    // again.
    changing_ = false;
    // activate opens the drawer for step 1; a return to step 1 does not ask it to open.
    if (currentStep_ != 1) drawer->show(true);
}

void TutorialPM::updateBootstrapPosition(unsigned step) {
    auto tv = tutorialView();
    auto drawer = tv ? tv->bootstrap() : nullptr;
    if (!drawer) return;
    // Step 5's hole starts at the stage's left edge, so the drawer has to explain it from the
    // right; step 4 uses the right side too.
    const bool right = step == 4 || step == 5;
    drawer->setPosition(right ? BootstrapPanelBase::RIGHT : BootstrapPanelBase::LEFT);
    const double viewHeight = app::AppConstants::stageHeight();
    // Centres the drawer on a whole pixel: a stage 601 high and a drawer 250 high give 300 - 125 =
    // 175. It is worked out anew at each step because the new texts can change the drawer's
    // height.
    drawer->setY(std::floor(viewHeight / 2) - std::floor(drawer->height() / 2));
}

void TutorialPM::placeDecisionPopup() {
    auto tv = tutorialView();
    auto drawer = tv ? tv->bootstrap() : nullptr;
    auto popup = view_ ? view_->decisionPopup() : nullptr;
    auto* frame = popup ? dynamic_cast<app::AbstractPopup*>(&popup->display()) : nullptr;
    if (!drawer || !frame) return;
    // The dialog stays centred where the drawer leaves it room (wide screens); on a narrow one it moves right
    // until the drawer's handle no longer covers its edge. Step 6 opens the drawer at the left edge.
    frame->setX(clearOfDrawer(frame->popupX(), frame->frameWidth(), drawer->openReach()));
    // Where the dialog then lies on a seat's name plate (a narrow screen has no room between the drawer and the
    // table), it stops below that plate instead, never past the screen's bottom edge.
    platform::Rectangle place(frame->x(), app::GameComponentsParameter::DECISION_POPUP_Y, frame->frameWidth(),
                              frame->frameHeight());
    if (auto table = view_->cardTable()) {
        // Stepping below one plate can put the dialog onto another that was already checked, so
        // the seats are gone through again until a pass moves nothing. The number of passes is
        // bounded by the number of places.
        for (unsigned pass = 0; pass < game::Desk::PLACES; ++pass) {
            bool moved = false;
            for (unsigned seat = 0; seat < game::Desk::PLACES; ++seat) {
                auto* item = table->plate(seat);
                if (!item || !item->hint()) continue;
                auto plate = item->hint()->getBounds(nullptr);
                // The plate is grown by the gap on every side, so stopping at its bottom leaves
                // the gap free. A plate from y = 100 to 140 becomes 95 to 145, and a dialog at 120
                // that meets it goes to 145. An intersecting plate ends below the dialog's top, so
                // the dialog moves only downwards.
                plate = {plate.x - POPUP_GAP, plate.y - POPUP_GAP, plate.width + 2 * POPUP_GAP,
                         plate.height + 2 * POPUP_GAP};
                if (!place.intersects(plate)) continue;
                place.y = plate.bottom();
                moved = true;
            }
            if (!moved) break;
        }
    }
    // On a stage 600 high a dialog 400 high may start at 195 at the lowest, even if it then covers
    // a plate. One taller than the stage starts at 0.
    const double lowest = app::AppConstants::stageHeight() - frame->frameHeight() - POPUP_GAP;
    frame->setPopupY(std::max(0.0, std::min(place.y, lowest)));
}

void TutorialPM::placeDiggingBox() {
    // The drawer that step 7 opens at the left edge reaches past the chest's centred place (on a wide screen its
    // handle only): the chest moves right until it clears the drawer's handle, never past the screen's right edge.
    auto tv = tutorialView();
    auto drawer = tv ? tv->bootstrap() : nullptr;
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!drawer || !box) return;
    // Starts from the chest's present x, so a second call with the same drawer and stage leaves it
    // where the first one put it.
    box->setX(clearOfDrawer(box->x(), box->w(), drawer->openReach()));
}

// --- The steps ------------------------------------------------------------------------------------------------

void TutorialPM::updateCoverSize(unsigned step) {
    auto tv = tutorialView();
    auto cover = tv ? tv->cover() : nullptr;
    const double width = app::AppConstants::stageWidth();
    const double height = app::AppConstants::stageHeight();
    // Parts are measured in the cover's own space, because coverTo takes the hole in that space.
    const auto boundsOf = [&cover](platform::DisplayObject& part) { return part.getBounds(cover.get()); };
    platform::Rectangle hole;
    switch (step) {
        case 2:
            if (view_->cardHand()) {
                hole = boundsOf(*view_->cardHand());
                // Opens as much room above the hand as the hand is high: y = 500 and height 100
                // become y = 400 and height 200.
                hole.y -= hole.height;
                hole.height *= 2;
            }
            break;
        case 3:
            if (view_->cardTable()) hole = boundsOf(*view_->cardTable());
            break;
        case 4:
            if (view_->pointBox()) hole = boundsOf(view_->pointBox()->display());
            break;
        case 5:
            if (auto tabs = view_->tabMenu()) {
                // One hole has to hold whichever panel is open, so the extremes are gathered over
                // the panels. Since left starts at 0, a panel lying off the left edge does not
                // pull it below 0: with x = -250 and x = 30, both 300 wide, the hole runs from 0
                // to 330.
                double top = height, left = 0, widest = 0, highest = 0;
                const std::vector<platform::DisplayObject*> panels{tabs->logPanel().get(), tabs->inboxPanel().get(),
                                                                   tabs->infoPanel().get()};
                for (platform::DisplayObject* panel : panels) {
                    if (!panel) continue;
                    const auto b = boundsOf(*panel);
                    top = std::min(top, b.y);
                    left = std::max(left, b.x);
                    widest = std::max(widest, b.width);
                    highest = std::max(highest, b.height);
                }
                hole = {0, top, left + widest, highest};
            }
            break;
        case 6:
            if (auto popup = view_->decisionPopup()) {
                placeDecisionPopup();
                hole = boundsOf(popup->display());
                // The dialog is shown only after the hole has arrived, so its y at this moment is
                // not where it will rest; popupY is, as placeDecisionPopup has just set it.
                if (auto* frame = dynamic_cast<app::AbstractPopup*>(&popup->display())) hole.y = frame->popupY();
            }
            break;
        case 7:
        case 8:
            // The whole stage is clear, since these steps use the hand together with the chest or
            // the table.
            hole = {0, 0, width, height};
            break;
        default:
            // Steps 1 and 9 point at nothing: an empty hole leaves the whole screen dimmed.
            hole = {0, 0, 0, 0};
            break;
    }
    coverInfo_ = hole;
}

// Runs from onCover for steps reached in either direction, so a case must cope with what the step
// before or the step after it has left. Steps 1 and 4 need no setup.
void TutorialPM::setUpStep(unsigned step) {
    auto tv = tutorialView();
    if (!tv) return;
    switch (step) {
        case 2:
            enableCardZoom();
            break;
        case 3:
            disableControls();
            showIndicator();
            break;
        case 5:
            if (auto tabs = view_->tabMenu()) {
                tabs->setBlocked(false);
                tabs->showPanelByID("INFO_PANEL");
            }
            break;
        case 6:
            // Next from step 5 runs no cleanStep, so the panel it opened is closed here.
            if (auto tabs = view_->tabMenu()) tabs->closeCurrentPanel();
            if (auto popup = view_->decisionPopup()) popup->update(vesk::game::CurrentHand::THIRD);
            showDecisionPopup();
            break;
        case 7:
            setUpDigging();
            break;
        case 8:
            setUpCardPlay();
            break;
        case 9:
            disableControls();
            // Next at step 8 can come before the user has played; the trick is then completed for
            // them.
            autoPlayCard();
            break;
        default:
            break;
    }
}

// Only onBootstrapBack calls this. Step 9 has no case: the card played there stays in the trick
// until setUpCardPlay takes it back into the hand.
void TutorialPM::cleanStep(unsigned step) {
    auto tv = tutorialView();
    if (!tv) return;
    switch (step) {
        case 2:
            disableControls();
            break;
        case 3:
            cleanMessageBox();
            break;
        case 5:
            if (auto tabs = view_->tabMenu()) {
                tabs->setBlocked(true);
                tabs->closeCurrentPanel();
            }
            break;
        case 6:
            hideDecisionPopup();
            // Ends the state that a game step may have set, so the hooks that read currentState
            // find none.
            if (tutorialModel_) tutorialModel_->setCurrentState("");
            break;
        case 7:
            cleanDigging();
            break;
        case 8:
            cleanCardPlay();
            break;
        default:
            break;
    }
}

}  // namespace vesk::screens::tutorial
