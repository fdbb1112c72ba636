/*
 * Looks up pictures by name in the asset service and reports a miss on standard error; findOr goes
 * through find, so a substituted picture is reported too.
 */
#include "app/view/ShellPictures.hpp"

#include <iostream>

#include "app/controller/AssetsController.hpp"

namespace vesk::app {

std::shared_ptr<platform::Texture> ShellPictures::find(const AssetsController* assets, const std::string& name,
                                                       const std::string& what) {
    // Without a service the lookup counts as a miss, giving the same diagnostic and null.
    auto texture = assets ? assets->getTexture(name) : nullptr;
    if (!texture) std::cerr << "vesk: the " << what << " \"" << name << "\" is missing\n";
    return texture;
}

std::shared_ptr<platform::Texture> ShellPictures::findOr(const AssetsController* assets, const std::string& name,
                                                         const std::string& what, double width, double height,
                                                         std::uint32_t argb) {
    auto texture = find(assets, name, what);
    return texture ? texture : platform::Texture::fromColor(width, height, argb);
}

}  // namespace vesk::app
