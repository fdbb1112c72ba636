#pragma once

#include <memory>
#include <vector>

#include "foundation/baseutils/Ticker.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace vesk::app {

class AssetsController;

// The busy overlay: a dark cover that takes every touch aimed at the screens below it, with four card-suit blocks
// in the middle whose highlight moves on every 200 ms.
class Preloader : public foundation::ExtendedSprite {
public:
    // Gap between the blocks in points.
    static constexpr double ICON_MARGIN = 3.0;
    // Number of blocks.
    static constexpr unsigned TOTAL_ICONS = 4;
    // Alpha of the cover.
    static constexpr double COVER_ALPHA = 0.8;
    // Alpha of the highlighted block, and of the block highlighted before it.
    static constexpr double HIGHLIGHT_ALPHA = 0.9;
    static constexpr double DIMMED_ALPHA = 0.5;

    // Invisible and transparent until shown; its ticker is listened to from the start.
    Preloader();

    // Starts the blinking and shows the overlay, which then takes touches.
    void show();
    // Hides the overlay at once and stops the blinking.
    void hide();
    // The same as hide.
    void hideDirect();
    // True while shown.
    bool isShown() const { return visible(); }
    // While something opaque lies over the blocks (the first-start language choice), they are not seen, so
    // they do not blink: the app then wakes for nothing. Showing and hiding go on as before.
    void setCovered(bool covered);
    bool covered() const { return covered_; }
    // True while the blocks blink.
    bool blinking() const;

    // The highlighted block (0 to 3).
    unsigned currentIconIndex() const { return currentIconIndex_; }
    // The blocks, left to right (empty until the overlay is on the stage).
    const std::vector<std::shared_ptr<platform::Image>>& iconList() const { return iconList_; }
    // The container of the blocks.
    const std::shared_ptr<foundation::ExtendedSprite>& iconContainer() const { return iconContainer_; }
    // The dark cover.
    const std::shared_ptr<platform::Quad>& cover() const { return cover_; }

    // Stops and drops the ticker and the parts.
    void dispose() override;

private:
    // Builds the parts on the first addition, at the size the overlay has then.
    void onAddedToStage(platform::Event& event);
    // Each tick blinks.
    void onTicker(const std::string& id, platform::Object* target, const platform::Data& data);
    // The cover over the whole overlay and the row of blocks centred on it; once.
    void build();
    // Moves the highlight to the next block.
    void blink();

    std::shared_ptr<platform::Quad> cover_;
    std::vector<std::shared_ptr<platform::Image>> iconList_;
    std::shared_ptr<foundation::ExtendedSprite> iconContainer_;
    unsigned currentIconIndex_ = 0;
    // The blocks highlighted now and before, not owned (iconList_ holds them).
    platform::Image* previousIcon_ = nullptr;
    platform::Image* currentIcon_ = nullptr;
    // Ticks every 200 ms while shown.
    std::shared_ptr<foundation::Ticker> ticker_;
    std::shared_ptr<AssetsController> assetsController_;
    bool built_ = false;
    bool covered_ = false;
};

}  // namespace vesk::app
