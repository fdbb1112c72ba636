/*
 * Builds a side drawer once, when it first reaches the stage, and then moves it between an open
 * and a closed x. currentState_ and position_ hold the wanted state and side, and openX and
 * closedX turn them and the width into a target. Show, hide and the release of a dragged handle
 * all end in slideTo, which keeps at most one tween. Button presses leave as BootstrapEvents for
 * the owner to act on. Subclasses fill the text, background and size hooks that addParts calls in
 * a fixed order.
 */
#include "screens/tutorial/BootstrapPanelBase.hpp"

#include <algorithm>
#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "foundation/baseutils/ExtendedMath.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Touch.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/display/Transitions.hpp"
#include "screens/tutorial/BootstrapEvent.hpp"

namespace vesk::screens::tutorial {

namespace {
// The centre rectangle of the drawer's two nine-slice backgrounds.
const platform::Rectangle kGrid(10, 10, 100, 40);
// Alpha of a blocked button.
constexpr double kBlockedAlpha = 0.5;
}  // namespace

// The build waits for the stage because its steps are virtual: called from this constructor, they
// would not reach a subclass's overrides.
BootstrapPanelBase::BootstrapPanelBase() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &BootstrapPanelBase::onAdded);
}

void BootstrapPanelBase::onAdded(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &BootstrapPanelBase::onAdded);
    if (disposed() || built_) return;
    built_ = true;
    // Read before addParts, since a subclass may need the limit while it adds its texts. A later
    // change of the stage height is not followed.
    maxBootstrapHeight_ = app::AppConstants::stageHeight();
    inject();
    addParts();
    ready();
}

void BootstrapPanelBase::inject() {
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    assetsController_ = injector.injectById<app::AssetsController>(app::AssetsController::ID);
}

// Backgrounds are added first so that buttons and texts lie above them. Buttons precede texts
// because addButtons sets the width that the texts wrap to. After that, backgrounds are sized from
// the texts, the height from the backgrounds and the positions from the height.
void BootstrapPanelBase::addParts() {
    addBackground();
    addButtons();
    addTexts();
    updateBackground();
    updateSize();
    positionElements();
    validateState();
}

void BootstrapPanelBase::addBackground() {
    auto slice = [this](const std::string& name) -> std::shared_ptr<platform::Scale9Image> {
        auto texture = assetsController_ ? assetsController_->getTexture(name) : nullptr;
        // A missing texture leaves that background null, so later steps test headerBg_ and bg_
        // before use.
        if (!texture) return nullptr;
        return std::make_shared<platform::Scale9Image>(texture, kGrid);
    };
    headerBg_ = slice("tutorial_header");
    bg_ = slice("tutorial_background");
    if (headerBg_) addChild(headerBg_);
    if (bg_) addChild(bg_);
}

std::shared_ptr<platform::Button> BootstrapPanelBase::makeButton(const std::string& style, const std::string& textId,
                                                                 const std::string& name) {
    auto button = std::make_shared<platform::Button>();
    button->setStyleName(style);
    button->setLabel(languageController_ ? languageController_->getTextById(textId, "tutorial") : std::string());
    button->setName(name);
    button->addEventListener(platform::Event::TRIGGERED, this, &BootstrapPanelBase::onButton);
    addChild(button);
    button->validate();
    return button;
}

void BootstrapPanelBase::addButtons() {
    hideButton_ = std::make_shared<platform::Button>();
    hideButton_->setStyleName(app::VeskThemeBase::TUTORIAL_TOOGLE_BUTTON);
    hideButton_->addEventListener(platform::TouchEvent::TOUCH, this, &BootstrapPanelBase::onHandleTouch);
    addChild(hideButton_);
    hideButton_->validate();
    // The handle stays disabled until an animated slide has finished; the placement that ends the
    // build is not animated and does not enable it.
    hideButton_->setIsEnabled(false);

    btnPrevious_ = makeButton(app::VeskThemeBase::TUTORIAL_BACK_BUTTON, "previous_btn", PREVIOUS);
    btnNext_ = makeButton(app::VeskThemeBase::TUTORIAL_NEXT_BUTTON, "next_btn", NEXT);
    btnEnd_ = makeButton(app::VeskThemeBase::TUTORIAL_END_BUTTON, "end_btn", END);

    const double tallest =
        std::max({btnPrevious_->actualHeight(), btnNext_->actualHeight(), btnEnd_->actualHeight()});
    for (const auto& b : {btnPrevious_, btnNext_, btnEnd_}) {
        b->setHeight(tallest);
        b->validate();
    }
    // Room for Previous and Next side by side, a gap, and End. Buttons 60, 60 and 70 wide give 5 +
    // 60 + 60 + 10 + 70 + 5 = 210; positionElements then puts Next at 65 to 125 and End at 135.
    minBootstrapWidth_ = margin + btnPrevious_->actualWidth() + btnNext_->actualWidth() + buttonMargin +
                         btnEnd_->actualWidth() + margin;
    setW(minBootstrapWidth_);
}

void BootstrapPanelBase::setSize(double width, double height) {
    ExtendedSprite::setSize(width, height);
    // Until the buttons exist the minimum is 0 and this changes nothing. A NaN width is left
    // alone.
    if (!std::isnan(w()) && w() < minBootstrapWidth_) setW(minBootstrapWidth_);
}

void BootstrapPanelBase::positionElements() {
    const double width = w();
    const double height = h();
    if (btnPrevious_) btnPrevious_->setPosition(margin, height - margin - btnPrevious_->actualHeight());
    if (btnNext_ && btnPrevious_) {
        btnNext_->setPosition(btnPrevious_->x() + btnPrevious_->actualWidth(),
                              height - margin - btnNext_->actualHeight());
    }
    if (btnEnd_) btnEnd_->setPosition(width - btnEnd_->actualWidth() - margin, height - margin - btnEnd_->actualHeight());
    const double headerHeight = headerBg_ ? headerBg_->height() : 0.0;
    if (headerBg_) headerBg_->setPosition(0, 0);
    if (bg_) bg_->setPosition(0, headerHeight);
    if (hideButton_) {
        const double handleY = std::floor(height / 2 - hideButton_->actualHeight() / 2);
        if (position_ == LEFT) {
            hideButton_->setScaleX(1.0);
            hideButton_->setPosition(width, handleY);
        } else {
            // Mirrored about its left edge, so that it stands outside the drawer's left edge.
            hideButton_->setScaleX(-1.0);
            hideButton_->setPosition(0, handleY);
        }
    }
}

double BootstrapPanelBase::openX() const {
    return position_ == LEFT ? 0.0 : app::AppConstants::stageWidth() - w();
}

// Closed, the drawer lies wholly outside the stage and just its handle shows: a left drawer 210
// wide rests at -210, with the handle starting at stage x 0.
double BootstrapPanelBase::closedX() const {
    return position_ == LEFT ? -w() : app::AppConstants::stageWidth();
}

double BootstrapPanelBase::openReach() const {
    const double width = std::isnan(w()) ? 0.0 : w();
    return width + (hideButton_ ? hideButton_->actualWidth() : 0.0);
}

void BootstrapPanelBase::stopTween() {
    if (!tween_) return;
    platform::Juggler::main().remove(tween_.get());
    tween_.reset();
}

void BootstrapPanelBase::slideTo(double target, bool tween) {
    // Two tweens must not write x at the same time, so the running one goes first, even for a
    // jump.
    stopTween();
    if (!tween) {
        setX(target);
        return;
    }
    tween_ = std::make_shared<platform::Tween>(std::static_pointer_cast<BootstrapPanelBase>(sharedSelf()),
                                               SLIDE_SECONDS, platform::Transitions::EASE_IN_OUT);
    tween_->animate("x", target);
    // Held weakly, because a strong pointer in the callback would make the tween own itself. The
    // comparison ignores a tween that has since been replaced.
    std::weak_ptr<platform::Tween> weak = tween_;
    tween_->setOnComplete([this, weak] {
        if (tween_ != weak.lock()) return;
        tween_.reset();
        if (hideButton_) hideButton_->setIsEnabled(true);
    });
    platform::Juggler::main().add(tween_);
}

void BootstrapPanelBase::show(bool tween) {
    if (disposed()) return;
    // The state names the goal, not the arrival, so validateState during a slide jumps to where
    // the slide was heading.
    currentState_ = STATE_VISIBLE;
    slideTo(openX(), tween);
}

void BootstrapPanelBase::hide(bool tween) {
    if (disposed()) return;
    currentState_ = STATE_HIDDEN;
    slideTo(closedX(), tween);
}

void BootstrapPanelBase::validateState() {
    if (currentState_ == STATE_HIDDEN) {
        hide(false);
    } else {
        show(false);
    }
}

void BootstrapPanelBase::toggle(const std::string& state) {
    // Disabled for the length of the slide, so that a drag cannot start while the tween moves the
    // drawer.
    if (hideButton_) hideButton_->setIsEnabled(false);
    if (state == STATE_HIDDEN) {
        hide();
    } else {
        show();
    }
}

void BootstrapPanelBase::setPosition(const std::string& side) {
    position_ = side == RIGHT ? RIGHT : LEFT;
    validateState();
    positionElements();
}

// The mask is tested bit by bit: 5 blocks NEXT and END and leaves Previous as it is. Before the
// build the buttons are null and the call leaves nothing behind.
void BootstrapPanelBase::blockButtons(unsigned buttons) {
    auto block = [](const std::shared_ptr<platform::Button>& b) {
        if (!b) return;
        b->setIsEnabled(false);
        b->setAlpha(kBlockedAlpha);
    };
    if (buttons & BootstrapButtonList::END) block(btnEnd_);
    if (buttons & BootstrapButtonList::NEXT) block(btnNext_);
    if (buttons & BootstrapButtonList::PREVIOUS) block(btnPrevious_);
}

void BootstrapPanelBase::enableButtons(unsigned buttons) {
    auto enable = [](const std::shared_ptr<platform::Button>& b) {
        if (!b) return;
        b->setIsEnabled(true);
        b->setAlpha(1.0);
    };
    if (buttons & BootstrapButtonList::END) enable(btnEnd_);
    if (buttons & BootstrapButtonList::NEXT) enable(btnNext_);
    if (buttons & BootstrapButtonList::PREVIOUS) enable(btnPrevious_);
}

void BootstrapPanelBase::onButton(platform::Event& event) {
    auto* button = dynamic_cast<platform::DisplayObject*>(event.currentTarget());
    if (!button) return;
    // Keep the drawer alive while its owner reacts to the press.
    auto self = sharedSelf();
    if (button->name() == NEXT) {
        dispatchEventWith(BootstrapEvent::NEXT);
    } else if (button->name() == PREVIOUS) {
        dispatchEventWith(BootstrapEvent::PREVIOUS);
    } else if (button->name() == END) {
        dispatchEventWith(BootstrapEvent::END);
    }
}

void BootstrapPanelBase::onHandleTouch(platform::Event& event) {
    auto* touches = dynamic_cast<platform::TouchEvent*>(&event);
    if (!touches || !hideButton_ || !hideButton_->isEnabled()) return;
    const double stageWidth = app::AppConstants::stageWidth();
    if (auto* touch = touches->getTouch(hideButton_.get(), platform::TouchPhase::BEGAN)) {
        (void)touch;
        stopTween();
        dragRect_ = platform::Rectangle(position_ == LEFT ? 0.0 : stageWidth - w(), y(), w(), h());
        return;
    }
    if (auto* touch = touches->getTouch(hideButton_.get(), platform::TouchPhase::MOVED)) {
        lastMovementX_ = touch->getMovement(this).x;
        const double width = dragRect_.width;
        const double low = position_ == LEFT ? -width : stageWidth - width;
        const double high = position_ == LEFT ? 0.0 : stageWidth;
        // The drag cannot pull the drawer past its open or closed place.
        setX(std::clamp(x() + lastMovementX_, low, high));
        return;
    }
    if (touches->getTouch(hideButton_.get(), platform::TouchPhase::ENDED)) {
        // The last direction picks the threshold, so a quarter of the width travelled that way is
        // enough. A left drawer 200 wide closes on a leftward drag at x -50 or less and opens on a
        // rightward one from -150. On the right of a 1000 stage the marks are 850 for closing and
        // 950 for opening. A tap without movement changes nothing, since both tests agree at
        // either resting place.
        const int s = foundation::ExtendedMath::getSign(lastMovementX_);
        const double width = w();
        bool open = false;
        if (position_ == LEFT) {
            open = s < 0 ? !(x() <= -0.25 * width) : x() >= -0.75 * width;
        } else {
            open = s > 0 ? !(x() >= stageWidth - 0.75 * width) : x() <= stageWidth - 0.25 * width;
        }
        toggle(open ? STATE_VISIBLE : STATE_HIDDEN);
    }
}

void BootstrapPanelBase::dispose() {
    if (disposed()) return;
    // The tween's callback uses this drawer, so the slide must leave the juggler before the parts
    // go.
    stopTween();
    for (const auto& part : {btnPrevious_, btnNext_, btnEnd_, hideButton_}) {
        if (part) part->dispose();
    }
    if (headerBg_) headerBg_->dispose();
    if (bg_) bg_->dispose();
    btnPrevious_.reset();
    btnNext_.reset();
    btnEnd_.reset();
    hideButton_.reset();
    headerBg_.reset();
    bg_.reset();
    languageController_.reset();
    assetsController_.reset();
    ExtendedSprite::dispose();
}

}  // namespace vesk::screens::tutorial
