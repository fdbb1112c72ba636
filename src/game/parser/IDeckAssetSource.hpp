#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace vesk::platform {
class Texture;
}

namespace vesk::game {

// What the deck step needs of the app's asset service: the loaded card data and the card faces by name.
// The shell's asset service provides it (registered as "AssetsController"), or the step is given one.
class IDeckAssetSource {
public:
    virtual ~IDeckAssetSource() = default;

    // The XML document of that asset name, or nothing.
    virtual std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const = 0;
    // The texture of that asset name, or nothing.
    virtual std::shared_ptr<platform::Texture> getTexture(const std::string& name) const = 0;
    // Drops the XML document of that name.
    virtual void removeXml(const std::string& name) = 0;
};

}  // namespace vesk::game
