#pragma once

#include <memory>
#include <string>

#include "app/view/Background.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

namespace vesk::screens::game {

// The lite edition's full-screen advertisement: the two halves of its picture, its two lines of text in the
// user's language over it, and a close button at the top right. Pressing the button disables it and raises
// "LocalAdvertisement.CLOSED" once.
class LocalAdvertisement : public foundation::ExtendedSprite {
public:
    static inline const std::string CLOSED = "LocalAdvertisement.CLOSED";
    static constexpr double MARGIN = 5.0;
    // The collection of the two lines.
    static inline const std::string TEXTS = "advertisement";

    // Where the picture leaves room for a line, in the picture's own units: it is PICTURE_HEIGHT high, drawn to
    // the stage height and centred on the stage, so x is measured from its centre. The art draws the headline's
    // ribbon there; a line too wide for its room is set smaller.
    struct TextSlot {
        double centreY;
        double width;
    };
    static constexpr double PICTURE_HEIGHT = 400.0;
    static constexpr TextSlot HEADLINE_SLOT{332.0, 300.0};
    static constexpr TextSlot SUBLINE_SLOT{366.0, 480.0};

    LocalAdvertisement();

    // Enables the close button again (nothing before it exists).
    void reset();
    // The halves' names at a scale factor: "ad_{n}x_left" and "ad_{n}x_right", n the factor rounded up.
    static std::string halfName(double scale, bool left);

    const std::shared_ptr<platform::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<app::Background>& background() const { return background_; }
    // "PLAY ONLINE" on the ribbon and the line below it (null before the advertisement is on the stage).
    const std::shared_ptr<platform::Label>& headline() const { return headline_; }
    const std::shared_ptr<platform::Label>& subline() const { return subline_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onClose(platform::Event& event);
    // A line of the collection in a style's format, sized with the picture, fitted to and centred in its room.
    std::shared_ptr<platform::Label> addLine(const std::string& textId, const std::string& styleId,
                                             const TextSlot& slot, const platform::Rectangle& area);

    std::shared_ptr<app::Background> background_;
    std::shared_ptr<platform::Label> headline_;
    std::shared_ptr<platform::Label> subline_;
    std::shared_ptr<platform::Button> closeButton_;
};

}  // namespace vesk::screens::game
