#pragma once

#include <memory>

#include "platform/display/Image.hpp"

namespace vesk::app {

// What the theme sets on a hand card (the card lives in the game screen, above the shell): its shade image.
class IThemedCard {
public:
    virtual ~IThemedCard() = default;
    // The shade shown while the card is blocked, or null.
    virtual std::shared_ptr<platform::Image> shadow() const = 0;
    virtual void setShadow(std::shared_ptr<platform::Image> shadow) = 0;
};

}  // namespace vesk::app
