#pragma once

#include <memory>

#include "app/theme/IThemedCard.hpp"
#include "game/vo/CardVO.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Tween.hpp"
#include "platform/ui/Button.hpp"

namespace vesk::screens::game {

// One of the user's cards on the game screen: its face as the skin, the hand scale, a magnified full size and
// a shade while it may not be played. The whole card is one touch target; a blocked card still catches its
// touches (and the gestures ignore them), so a touch never falls through to the card below.
class Card : public platform::Button, public app::IThemedCard {
public:
    // The scale of a hand card; the game screen raises it on compact-height screens for the app's life.
    static inline double HAND_CARD_SCALE = 0.5;
    // Full size: the scale of a magnified card.
    static constexpr double NORMAL_CARD_SCALE = 1.0;
    // Seconds of a zoom animation.
    static constexpr double ZOOM_TIME = 0.4;

    Card();

    // --- Content ----------------------------------------------------------------------------------------
    // The card shown. A record with a face shows that face at the hand scale and measures cardWidth/Height.
    const std::shared_ptr<vesk::game::CardVO>& data() const { return data_; }
    void setData(std::shared_ptr<vesk::game::CardVO> value);
    // Width and height at the hand scale, measured when the data was set.
    double cardWidth() const { return cardWidth_; }
    double cardHeight() const { return cardHeight_; }

    // --- Scaling ----------------------------------------------------------------------------------------
    // Grows to full size (animated, or at once).
    void zoomIn(bool tween = true);
    // Shrinks to the hand scale (animated, or at once).
    void zoomOut(bool tween = true);

    // --- State ------------------------------------------------------------------------------------------
    // A blocked card is disabled and shaded.
    bool blocked() const { return !isEnabled(); }
    void setBlocked(bool value);
    // The shade, added as the top child; shown while blocked.
    std::shared_ptr<platform::Image> shadow() const override { return shadow_; }
    void setShadow(std::shared_ptr<platform::Image> value) override;

    // --- Lifetime ---------------------------------------------------------------------------------------
    // Ready for the pool: out of its parent, no listeners, no tween, scale 1, no data, unblocked, at (0, 0),
    // alpha 0, shade hidden, visible. The pivot stays.
    void clean();
    void dispose() override;

protected:
    std::shared_ptr<platform::IStyleProvider> defaultStyleProvider() const override;

private:
    void scaleTo(double scale, bool tween);
    void stopScaleTween();

    std::shared_ptr<vesk::game::CardVO> data_;
    std::shared_ptr<platform::Image> face_;
    std::shared_ptr<platform::Image> shadow_;
    std::shared_ptr<platform::Tween> scaleTween_;
    double cardWidth_ = 0.0;
    double cardHeight_ = 0.0;
};

}  // namespace vesk::screens::game
