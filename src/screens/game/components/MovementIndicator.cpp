/*
 * Builds the shield, arrow, glow and text when first added to the stage, then plays turns and text
 * fades on them. The animated steps share one tween slot, current_, so starting one takes the
 * running one out of the juggler. Longer sequences are chained through completion callbacks: a
 * turn can lead into a fade-out, a change of text and a fade-in. READY is raised at the end of
 * such a chain, while rotateTo, hideText and resetText raise nothing. The parts are null before
 * the build and after dispose, so the methods check for them.
 */
#include "screens/game/components/MovementIndicator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <vector>

#include "app/controller/LanguageController.hpp"
#include "app/domain/VerticalAligment.hpp"
#include "app/theme/VeskDynamicTexture.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/MovementIndicatorEvent.hpp"

namespace vesk::screens::game {

namespace {
// Rounds down so that positions stay on whole pixels; 77 gives 38.
double half(double v) { return std::floor(v / 2.0); }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
}  // namespace

MovementIndicator::MovementIndicator() {
    setTouchable(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MovementIndicator::onAddedToStage);
}

void MovementIndicator::onAddedToStage(platform::Event&) {
    // The listener goes at once, so a later return to the stage does not build a second set of
    // parts.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &MovementIndicator::onAddedToStage);
    holder_ = std::make_shared<platform::Sprite>();
    addChild(holder_);
    shield_ = GamePictures::image("shield", 62, 60);
    addChild(shield_);
    arrow_ = GamePictures::image("shield_arrow", 16, 40);
    holder_->addChild(arrow_);
    // The pivot is the middle of the arrow's foot, (8, 40) for a 16 by 40 arrow. The next line
    // then lifts the arrow by 26 for a shield 60 high, which leaves its foot 26 from the pivot, 4
    // inside the shield's edge.
    holder_->alignPivot(arrow_->width() / 2.0, arrow_->height());
    arrow_->setY(-(shield_->height() / 2.0 - 4.0));

    text_ = std::make_shared<app::AutoLabel>();
    text_->setStyle(TEXT_STYLE);
    text_->setTextCollection(TEXT_COLLECTION);
    text_->setTextBlocked(true);
    text_->setVerticalAligment(app::VerticalAligment::MIDDLE);
    text_->setAlpha(0.0);
    addChild(text_);

    glow_ = std::make_shared<platform::Image>(
        app::VeskDynamicTexture::createShieldBackgroundTexture(shield_->width() + 15, shield_->height() + 15));
    addChild(glow_);
    glow_->setAlpha(0.5);

    // The width must be set before the holder is placed, because half(w()) reads it. The holder's
    // pivot lands on the shield's centre, so the arrow circles the shield.
    setW(shield_->width());
    holder_->setPosition(half(w()), half(shield_->height()));
    // The text's alpha is still 0, so this first text is not seen; showText replaces it before it
    // fades in.
    setFittedText(textFor("user_deals", ""));
    // Centres the larger glow behind the shield: with widths 62 and 77 the x offset is 31 - 38 =
    // -7.
    glow_->setPosition(shield_->x() + half(shield_->width()) - half(glow_->width()),
                       shield_->y() + half(shield_->height()) - half(glow_->height()));
    setH(shield_->height());
    // The glow was added last but has to lie lowest. The holder goes below the shield, so the
    // shield covers the arrow's foot.
    arrangeChildsFromBottom(
        std::vector<const platform::DisplayObject*>{glow_.get(), holder_.get(), shield_.get(), text_.get()});
    ready();
}

// Without the language service the text is empty rather than an error.
std::string MovementIndicator::textFor(const std::string& textId, const std::string& nick) const {
    auto language =
        foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
    const std::string text = language ? language->getTextById(textId, TEXT_COLLECTION) : std::string();
    return foundation::StringHelper::replaceTag(text, USER_TAG, nick);
}

void MovementIndicator::setFittedText(const std::string& text) {
    if (!text_ || !shield_) return;
    text_->setText(text);
    const auto& label = text_->label();
    if (!label) return;
    // The renderer takes the text and the format when the label validates.
    label->validate();
    double scale = 1.0;
    auto* renderer = label->textRenderer();
    if (renderer != nullptr) {
        // A word never breaks: the widest one sets the first scale; lines too many or too wide (measures round up)
        // shrink it more.
        double widestWord = 0.0;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            widestWord = std::max(widestWord, renderer->measureTextOf(word, std::numeric_limits<double>::infinity()).x);
        }
        // Sizes here are unscaled, so the room is divided by the scale to compare. A widest word
        // of 88 gives scale 0.5 and a wrapping width of 44 / 0.5 = 88.
        if (widestWord > TEXT_ROOM_WIDTH) scale = TEXT_ROOM_WIDTH / widestWord;
        for (int pass = 0; pass < 4; ++pass) {
            const platform::Point size = renderer->measureText(TEXT_ROOM_WIDTH / scale);
            // Continuing with scale 0.5, a wrapped height of 100 shows as 50, so fit is 44 / 50 =
            // 0.88 and the scale becomes 0.44. A smaller scale widens the wrapping width and may
            // change the line breaks, hence the new measurement in each pass, four at most.
            const double fit = std::min(TEXT_ROOM_WIDTH / (size.x * scale), TEXT_ROOM_HEIGHT / (size.y * scale));
            // Written as a negation so that NaN also ends the loop; a measured size of zero
            // divides to infinity and ends it too.
            if (!(fit < 1.0)) break;
            scale *= fit;
        }
    }
    // As wide as the room, so that a short line is centred on the shield rather than on its own width.
    const double width = TEXT_ROOM_WIDTH / scale;
    text_->setScale(scale);
    text_->setW(width);
    // Dividing by the scale makes the box as high as the shield once scaled, so the middle
    // alignment centres the text on the shield.
    text_->setH(shield_->height() / scale);
    label->setWidth(width);
    label->validate();
    text_->setPosition(shield_->x() + (shield_->width() - TEXT_ROOM_WIDTH) / 2.0, shield_->y());
}

void MovementIndicator::stopCurrent() {
    if (current_) platform::Juggler::main().remove(current_.get());
    current_.reset();
}

void MovementIndicator::raiseReady() { dispatchEventWith(MovementIndicatorEvent::READY); }

// Jumps without a tween. Running tweens on the holder are removed first, or they would go on to
// overwrite the new rotation.
void MovementIndicator::rotateTo(double angle) {
    if (!holder_) return;
    platform::Juggler::main().removeTweens(holder_.get());
    holder_->setRotation(radians(angle));
}

void MovementIndicator::turn(double angle, std::function<void()> done) {
    if (!holder_) return;
    platform::Juggler::main().removeTweens(holder_.get());
    // The holder's rotation is in radians and the angle in degrees: only 0 against 0 is skipped, so every other
    // call animates for 0.5 s, which the seat's pacing waits for.
    if (holder_->rotation() == angle) {
        done();
        return;
    }
    stopCurrent();
    current_ = std::make_shared<platform::Tween>(holder_, TURN_TIME, platform::Transitions::EASE_IN_OUT);
    current_->animate("rotation", radians(angle));
    // The callback holds only a weak reference, so a pending tween does not keep the indicator
    // alive, and a completion after its end does nothing.
    std::weak_ptr<platform::Object> weak = weakSelf();
    current_->setOnComplete([this, weak, done = std::move(done)] {
        if (weak.expired()) return;
        // The slot is emptied before done runs, because done may start the next tween and store it
        // there.
        current_.reset();
        done();
    });
    platform::Juggler::main().add(current_);
}

void MovementIndicator::rotateToWithTween(double angle) {
    turn(angle, [this] { raiseReady(); });
}

void MovementIndicator::rotateAndChangeText(double angle, const std::string& textId, const std::string& nick) {
    turn(angle, [this, textId, nick] { showText(textId, nick); });
}

void MovementIndicator::fadeText(double alpha, std::function<void()> done) {
    stopCurrent();
    if (!text_) return;
    current_ = std::make_shared<platform::Tween>(text_, FADE_TIME, platform::Transitions::EASE_IN_OUT);
    current_->fadeTo(alpha);
    std::weak_ptr<platform::Object> weak = weakSelf();
    current_->setOnComplete([this, weak, done = std::move(done)] {
        if (weak.expired()) return;
        current_.reset();
        done();
    });
    platform::Juggler::main().add(current_);
}

// The text is swapped and refitted at alpha 0, so the change of size is not seen.
void MovementIndicator::showText(const std::string& textId, const std::string& nick) {
    fadeText(0.0, [this, textId, nick] {
        setFittedText(textFor(textId, nick));
        fadeText(1.0, [this] { raiseReady(); });
    });
}

// The text is emptied only once it has faded out, so it does not vanish abruptly.
void MovementIndicator::hideText() {
    fadeText(0.0, [this] { resetText(); });
}

void MovementIndicator::resetText() {
    if (text_) text_->setText("");
}

void MovementIndicator::dispose() {
    // Tweens are stopped before the parts are released, so none goes on changing a disposed part.
    stopCurrent();
    if (holder_) platform::Juggler::main().removeTweens(holder_.get());
    for (auto* part : std::vector<platform::DisplayObject*>{arrow_.get(), shield_.get(), glow_.get(), text_.get()}) {
        if (part) part->dispose();
    }
    arrow_.reset();
    shield_.reset();
    glow_.reset();
    text_.reset();
    holder_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
