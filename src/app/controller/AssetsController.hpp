#pragma once

#include <memory>
#include <string>

#include "app/model/AssetsModel.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "game/parser/IDeckAssetSource.hpp"
#include "platform/assets/AssetManager.hpp"

namespace vesk::app {

// The asset service: every part of the app gets its content through the asset manager it holds.
// It is also the deck step's source of the card data and the card faces.
class AssetsController : public foundation::AbstractInjectable, public game::IDeckAssetSource {
public:
    // Registry id.
    static inline const std::string ID = "AssetsController";

    // Looks up its model.
    void initInject() override;
    // Keeps the loaded asset manager (called once, before the root view starts).
    void addAssets(std::shared_ptr<platform::AssetManager> assets);
    // The asset manager, or nothing before addAssets.
    std::shared_ptr<platform::AssetManager> assets() const;

    // The loaded XML document of that name, or nothing (also before addAssets).
    std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const override;
    // The texture of that name, or nothing (also before addAssets).
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override;
    // Drops the XML document of that name.
    void removeXml(const std::string& name) override;

private:
    std::shared_ptr<AssetsModel> model_;  // holds the asset manager
};

}  // namespace vesk::app
