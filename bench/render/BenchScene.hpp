#pragma once

#include <memory>
#include <vector>

#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::bench {

// Fills a 640 x 360 point stage (1280 x 720 pixels at scale 2) as the game screen does: a full-screen opaque
// background, 30 cards from one atlas (ten fanned in the hand, the rest in rows) and 40 text labels.
// Gives the labels so that a benchmark can change their texts.
std::vector<std::shared_ptr<vesk::platform::DisplayObject>> buildGameScene(vesk::platform::Stage& stage, double scale);

// Registers the app's fonts from the source tree, if they are there.
void registerFonts();

}  // namespace vesk::bench
