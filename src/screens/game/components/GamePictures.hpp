#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::screens::game {

// The game screen's pictures from the asset service. A missing picture is named on stderr; the sized forms stand
// in a plain one of the size it should have, so that a part still lays out, the others give null and the part is
// built without it.
class GamePictures {
public:
    GamePictures() = delete;

    // The texture of that name, or a plain stand-in of that size in points.
    static std::shared_ptr<platform::Texture> texture(const std::string& name, double width, double height);
    // A new image of that texture.
    static std::shared_ptr<platform::Image> image(const std::string& name, double width, double height);
    // The texture of that name, or null.
    static std::shared_ptr<platform::Texture> texture(const std::string& name);
    // The texture as an image, or null.
    static std::shared_ptr<platform::Image> image(const std::string& name);
    // The texture as a nine-slice image with that grid, or null.
    static std::shared_ptr<platform::Scale9Image> scale9(const std::string& name, const platform::Rectangle& grid);
    // The drawn row skin of the log and chat lists, as a nine-slice image (grid 5, 5, 30, 10), or null.
    static std::shared_ptr<platform::Scale9Image> listRowSkin();
};

}  // namespace vesk::screens::game
