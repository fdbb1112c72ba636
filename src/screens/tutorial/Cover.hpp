#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Tween.hpp"

namespace vesk::screens::tutorial {

// Dims the whole tutorial screen but for one clear rectangle, the hole, and moves the hole with a tween.
// The owner sets the cover's size before adding it; the cover builds its drawing surface when it is added.
// It never takes touches: they reach whatever lies below, inside the hole and outside it.
class Cover : public foundation::ExtendedSprite {
public:
    // How long the hole takes to move, in seconds.
    static constexpr double TWEEN_SECONDS = 0.4;
    // The veil's opacity.
    static constexpr double VEIL_ALPHA = 0.6;

    Cover();

    // Moves the hole to (x, y) with the given size; a move in flight is dropped and never reports its end.
    // "CoverEvent.READY" follows when the hole has arrived.
    void coverTo(double x, double y, double width, double height);

    // --- For owners and checks -------------------------------------------------------------------------------
    // The hole as it stands now, in the cover's space.
    double holeX() const { return holeX_; }
    double holeY() const { return holeY_; }
    double holeWidth() const { return holeWidth_; }
    double holeHeight() const { return holeHeight_; }
    const std::shared_ptr<platform::RenderTexture>& surface() const { return t_; }
    bool moving() const { return tween_ != nullptr; }

    // Stops the hole's tween and releases the surface, the veil and the hole.
    void dispose() override;

    // The hole's edges are tweened as properties of the cover: "holeX", "holeY", "holeWidth", "holeHeight".
    std::optional<double> tweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

private:
    void onAdded(platform::Event& event);
    // Clears the surface and draws the veil, then erases the hole from it.
    void redraw();
    void stopTween();

    std::shared_ptr<platform::RenderTexture> t_;
    std::shared_ptr<platform::Image> img_;
    std::shared_ptr<platform::Quad> bg_;
    std::shared_ptr<platform::Quad> rect_;
    std::shared_ptr<platform::Tween> tween_;
    // The hole starts as one point at the top left corner.
    double holeX_ = 0.0;
    double holeY_ = 0.0;
    double holeWidth_ = 1.0;
    double holeHeight_ = 1.0;
};

}  // namespace vesk::screens::tutorial
