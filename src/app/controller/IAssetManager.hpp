#pragma once

#include "platform/assets/AssetManager.hpp"

namespace vesk::app {

// The asset manager the app works with: the platform's, which loads the content folders and names each asset
// by its file name without extension. Code of the shell refers to it by this name.
using IAssetManager = platform::AssetManager;

}  // namespace vesk::app
