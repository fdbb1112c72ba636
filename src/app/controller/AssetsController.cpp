/*
 * Passes asset requests on to the manager held in the model. `initInject` has to run before
 * `addAssets`, because without a model the manager handed in is not kept and later lookups find
 * nothing.
 */
#include "app/controller/AssetsController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void AssetsController::initInject() {
    model_ = foundation::Injector::getInstance().injectById<AssetsModel>(AssetsModel::ID);
}

void AssetsController::addAssets(std::shared_ptr<platform::AssetManager> assets) {
    if (model_) model_->assetsManager = std::move(assets);
}

std::shared_ptr<platform::AssetManager> AssetsController::assets() const { return model_ ? model_->assetsManager : nullptr; }

std::shared_ptr<pugi::xml_document> AssetsController::getXml(const std::string& name) const {
    // The local shared pointer keeps the manager alive for the length of the call.
    const auto manager = assets();
    return manager ? manager->getXml(name) : nullptr;
}

std::shared_ptr<platform::Texture> AssetsController::getTexture(const std::string& name) const {
    const auto manager = assets();
    return manager ? manager->getTexture(name) : nullptr;
}

void AssetsController::removeXml(const std::string& name) {
    if (const auto manager = assets()) manager->removeXml(name);
}

}  // namespace vesk::app
