#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Texture.hpp"

namespace vesk::app {

class AssetsController;

// Pictures of the asset service for the shell's own views, which show before any screen and must not fail on
// content that lacks a picture.
class ShellPictures {
public:
    ShellPictures() = delete;

    // The picture of that name, or null after a diagnostic calling it "the {what} \"{name}\"".
    static std::shared_ptr<platform::Texture> find(const AssetsController* assets, const std::string& name,
                                                   const std::string& what);
    // The same, with a missing picture stood in for by a plain one of that size in points and colour (0xAARRGGBB).
    static std::shared_ptr<platform::Texture> findOr(const AssetsController* assets, const std::string& name,
                                                     const std::string& what, double width, double height,
                                                     std::uint32_t argb);
};

}  // namespace vesk::app
