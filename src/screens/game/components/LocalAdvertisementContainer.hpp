#pragma once

#include <memory>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "screens/game/IGameViewParts.hpp"
#include "screens/game/components/LocalAdvertisement.hpp"

namespace vesk::screens::game {

// Holds the one advertisement, made on the first show and kept: slides it up into place while it fades in, and
// down out of view while it fades out, 0.4 s each, and raises "REMOVED" when a slide-out has ended. A show during
// a slide-out stops it, so that no "REMOVED" follows. The container never changes its own visibility.
class LocalAdvertisementContainer : public foundation::ExtendedSprite, public IAdvertisement {
public:
    static constexpr double SLIDE_SECONDS = 0.4;

    LocalAdvertisementContainer() = default;

    // Makes the advertisement (with the container's stored size) or re-arms it, and slides it in.
    void showAdvertisiment() override;
    // Slides the advertisement out; nothing when none was ever made.
    void hideAdvertisiment() override;
    platform::DisplayObject& display() override { return *this; }
    // The view sizes the container as any display object: that is its layout size, the stage's, and the
    // advertisement's (the container itself is never stretched).
    void setWidth(double value) override { setW(value); }
    void setHeight(double value) override { setH(value); }

    const std::shared_ptr<LocalAdvertisement>& advertisement() const { return advertisement_; }

    // Stops the slides and disposes the advertisement.
    void dispose() override;

private:
    void onClosed(platform::Event& event);
    // A 0.4 s ease-in-out slide of the advertisement to that opacity and y, replacing any running slide.
    void slide(double alpha, double y, bool reportEnd);

    std::shared_ptr<LocalAdvertisement> advertisement_;
};

}  // namespace vesk::screens::game
