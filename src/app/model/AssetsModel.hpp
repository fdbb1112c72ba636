#pragma once

#include <memory>
#include <string>

#include "foundation/injection/IInjectable.hpp"
#include "platform/assets/AssetManager.hpp"

namespace vesk::app {

// Holds the one asset manager that start-up loads.
class AssetsModel : public foundation::IInjectable {
public:
    // Registry id.
    static inline const std::string ID = "AssetsModel";

    // The asset manager, absent until the entry hands it over.
    std::shared_ptr<platform::AssetManager> assetsManager;

    // Does nothing.
    void initInject() override {}
    // Does nothing: the asset manager lives for the app's life.
    void destroy() override {}
    // The model has no signal.
    std::shared_ptr<platform::Signal> dispatcher() override { return nullptr; }
};

}  // namespace vesk::app
