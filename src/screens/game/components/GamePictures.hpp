#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::screens::game {

// The table's pictures from the asset service. A missing picture is named on stderr and stood in for by a
// plain one of the size it should have, so that the table still lays out.
class GamePictures {
public:
    GamePictures() = delete;
    // The texture of that name, or a plain stand-in of that size in points.
    static std::shared_ptr<platform::Texture> texture(const std::string& name, double width, double height);
    // A new image of that texture.
    static std::shared_ptr<platform::Image> image(const std::string& name, double width, double height);
};

}  // namespace vesk::screens::game
