#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Tween.hpp"
#include "screens/game/components/IMovementIndicator.hpp"

namespace vesk::screens::game {

// The turn arrow in the middle of the card table: a round shield with an arrow that turns towards the seat
// that acts, and one line of text on the shield that says what the seat did. It takes no touches.
class MovementIndicator : public foundation::ExtendedSprite, public IMovementIndicator {
public:
    static inline const std::string TEXT_COLLECTION = "movement_info";
    static inline const std::string TEXT_STYLE = "shield_text";
    // The tag in the texts that the nick replaces.
    static inline const std::string USER_TAG = "USER_ID";
    // The room for the text inside the shield's inner rim; a longer word or more lines make the text smaller.
    static constexpr double TEXT_ROOM_WIDTH = 44.0;
    static constexpr double TEXT_ROOM_HEIGHT = 44.0;
    static constexpr double TURN_TIME = 0.5;
    static constexpr double FADE_TIME = 0.2;

    MovementIndicator();

    void rotateTo(double angle) override;
    void rotateToWithTween(double angle) override;
    void rotateAndChangeText(double angle, const std::string& textId, const std::string& nick) override;
    void showText(const std::string& textId, const std::string& nick) override;
    void hideText() override;
    void resetText() override;

    // Parts, once built.
    const std::shared_ptr<platform::Sprite>& arrowHolder() const { return holder_; }
    const std::shared_ptr<app::AutoLabel>& text() const { return text_; }

    // Releases its parts and stops its tween.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    // Turns the holder in 0.5 s as the current tween, then calls `done`; the skip rule calls it at once.
    void turn(double angle, std::function<void()> done);
    // Fades the text as the current tween, then calls `done`.
    void fadeText(double alpha, std::function<void()> done);
    void stopCurrent();
    void raiseReady();
    std::string textFor(const std::string& textId, const std::string& nick) const;
    // Shows the text wrapped at whole words, scaled down until it fits the room, centred on the shield.
    void setFittedText(const std::string& text);

    std::shared_ptr<platform::Sprite> holder_;
    std::shared_ptr<platform::Image> arrow_;
    std::shared_ptr<platform::Image> shield_;
    std::shared_ptr<platform::Image> glow_;
    std::shared_ptr<app::AutoLabel> text_;
    std::shared_ptr<platform::Tween> current_;
};

}  // namespace vesk::screens::game
