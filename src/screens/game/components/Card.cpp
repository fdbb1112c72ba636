/*
 * Shows a card's face as a button skin and drives its zoom, its shade and its return to a reusable
 * state. setData() sets the hand scale and measures the card at it; the zooms then change only the
 * scale. A card holds one zoom tween at most, since scaleTo() stops the last one before it starts
 * another.
 */
#include "screens/game/components/Card.hpp"

#include "app/theme/VeskThemeBase.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"

namespace vesk::screens::game {

Card::Card() { setHasLabelTextRenderer(false); }

std::shared_ptr<platform::IStyleProvider> Card::defaultStyleProvider() const {
    // The hand card has its own provider, so the button's default look never reaches it.
    return app::VeskThemeBase::cardStyleProvider();
}

void Card::setData(std::shared_ptr<vesk::game::CardVO> value) {
    data_ = std::move(value);
    // A null record, or one with no face, leaves the skin, scale and measures as they were.
    if (data_ && data_->img()) {
        if (face_) {
            face_->setTexture(data_->img());
            face_->readjustSize();
        } else {
            face_ = std::make_shared<platform::Image>(data_->img());
        }
        setDefaultSkin(face_);
        setScale(HAND_CARD_SCALE);
        // The new skin and scale have to be in place and validated first, since the size read next
        // belongs to them.
        validate();
        cardWidth_ = width();
        cardHeight_ = height();
        invalidate(INVALIDATION_FLAG_STYLES);
    }
    if (shadow_ && shadow_->parent() == this) setChildIndex(shadow_.get(), numChildren() - 1);
}

void Card::zoomIn(bool tween) { scaleTo(NORMAL_CARD_SCALE, tween); }

void Card::zoomOut(bool tween) { scaleTo(HAND_CARD_SCALE, tween); }

void Card::scaleTo(double scale, bool tween) {
    stopScaleTween();
    if (!tween) {
        setScale(scale);
        return;
    }
    auto self = std::static_pointer_cast<platform::DisplayObject>(std::static_pointer_cast<platform::Button>(
        std::dynamic_pointer_cast<Card>(sharedSelf())));
    // The tween takes a shared pointer to the card; with none to be had, the scale is set at once.
    if (!self) {
        setScale(scale);
        return;
    }
    scaleTween_ = std::make_shared<platform::Tween>(self, ZOOM_TIME, platform::Transitions::EASE_IN_OUT);
    scaleTween_->scaleTo(scale);
    platform::Juggler::main().add(scaleTween_);
}

void Card::stopScaleTween() {
    if (scaleTween_) platform::Juggler::main().remove(scaleTween_.get());
    scaleTween_.reset();
}

void Card::setBlocked(bool value) {
    setIsEnabled(!value);
    if (shadow_) shadow_->setVisible(value);
}

void Card::setShadow(std::shared_ptr<platform::Image> value) {
    if (shadow_ == value) return;
    if (shadow_) shadow_->removeFromParent();
    shadow_ = std::move(value);
    if (shadow_) {
        shadow_->setTouchable(false);
        addChild(shadow_);
        // A shade given to an already blocked card shows at once.
        shadow_->setVisible(blocked());
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Card::clean() {
    removeFromParent();
    removeEventListeners();
    // Stopped before the scale is reset, or a running zoom would go on changing it.
    stopScaleTween();
    setScale(1.0);
    data_.reset();
    setBlocked(false);
    setPosition(0.0, 0.0);
    setAlpha(0.0);
    if (shadow_) shadow_->setVisible(false);
    setVisible(true);
}

void Card::dispose() {
    platform::Button::dispose();
    if (shadow_) shadow_->dispose();
    shadow_.reset();
    data_.reset();
    stopScaleTween();
}

}  // namespace vesk::screens::game
