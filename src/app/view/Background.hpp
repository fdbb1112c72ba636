#pragma once

#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::app {

// The two-half picture behind everything: each half scaled to the stage height and centred vertically, the left
// half ending and the right half beginning at the stage's horizontal centre; both drawn opaque.
class Background : public platform::Sprite {
public:
    // The two halves; the textures belong to the asset manager.
    Background(std::shared_ptr<platform::Texture> left, std::shared_ptr<platform::Texture> right);

    // The halves' images (null until the background is on the stage, or for a missing texture).
    const std::shared_ptr<platform::Image>& leftImage() const { return leftImage_; }
    const std::shared_ptr<platform::Image>& rightImage() const { return rightImage_; }

    // Disposes the images and drops the textures without destroying them.
    void dispose() override;

private:
    // Places the halves on the first addition, by the stage area then.
    void onAddedToStage(platform::Event& event);
    // A half's image on its side of the centre, or null for a missing or empty texture.
    std::shared_ptr<platform::Image> place(const std::shared_ptr<platform::Texture>& texture, bool left,
                                           double stageWidth, double stageHeight);

    std::shared_ptr<platform::Texture> left_;
    std::shared_ptr<platform::Texture> right_;
    std::shared_ptr<platform::Image> leftImage_;
    std::shared_ptr<platform::Image> rightImage_;
};

}  // namespace vesk::app
