#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/VeskConfig.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/chaining/ICommand.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/assets/AssetManager.hpp"

namespace vesk::app::testing {

// The test content folders below tests/app/fixtures.
inline std::filesystem::path fixtureRoot(const std::string& name) {
    return std::filesystem::path(VESK_SOURCE_DIR) / "tests/app/fixtures" / name;
}

// A registry of the shell's services with the platform's asset manager over a test content folder, on the
// manual clock.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::main().reset();
        foundation::Injector::getInstance().reset();
        foundation::Injector::getInstance().init(std::make_shared<VeskConfig>());
        assets = contentOf("good");
        assetsController()->addAssets(assets);
    }

    void TearDown() override {
        platform::Clock::main().reset();
        foundation::Injector::getInstance().reset();
    }

    template <class T>
    static std::shared_ptr<T> service(const std::string& id) {
        return foundation::Injector::getInstance().injectById<T>(id);
    }
    static std::shared_ptr<AssetsController> assetsController() { return service<AssetsController>(AssetsController::ID); }
    static std::shared_ptr<AppConfigController> appConfig() { return service<AppConfigController>(AppConfigController::ID); }
    static std::shared_ptr<LanguageController> language() { return service<LanguageController>(LanguageController::ID); }
    static std::shared_ptr<StyleController> style() { return service<StyleController>(StyleController::ID); }

    // Records the ids that a command reports.
    static std::shared_ptr<std::vector<std::string>> record(foundation::ICommand& command) {
        auto ids = std::make_shared<std::vector<std::string>>();
        command.dispatcher()->add("record", [ids](const std::string& id, platform::Object*, const platform::Data&) {
            ids->push_back(id);
        });
        return ids;
    }

    // Runs the clock until nothing is due.
    static void runClock() {
        while (platform::Clock::main().runNext()) {
        }
    }

    // An asset manager at scale 1 over a test content folder.
    static std::shared_ptr<platform::AssetManager> contentOf(const std::string& fixture) {
        return std::make_shared<platform::AssetManager>(1.0, std::vector<std::string>{fixtureRoot(fixture).string()});
    }

    std::shared_ptr<platform::AssetManager> assets;
};

}  // namespace vesk::app::testing
