#pragma once

#include <memory>
#include <string>

#include "app/view/Background.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/Button.hpp"

namespace vesk::screens::game {

// The lite edition's full-screen advertisement: the two halves of its picture and a close button at the top
// right. Pressing the button disables it and raises "LocalAdvertisement.CLOSED" once.
class LocalAdvertisement : public foundation::ExtendedSprite {
public:
    static inline const std::string CLOSED = "LocalAdvertisement.CLOSED";
    static constexpr double MARGIN = 5.0;

    LocalAdvertisement();

    // Enables the close button again (nothing before it exists).
    void reset();
    // The halves' names at a scale factor: "ad_{n}x_left" and "ad_{n}x_right", n the factor rounded up.
    static std::string halfName(double scale, bool left);

    const std::shared_ptr<platform::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<app::Background>& background() const { return background_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onClose(platform::Event& event);

    std::shared_ptr<app::Background> background_;
    std::shared_ptr<platform::Button> closeButton_;
};

}  // namespace vesk::screens::game
