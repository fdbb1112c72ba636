#pragma once

// Fixtures of the menus and info screens: the whole shell started as the program starts it (the root view's boot
// over the app's real content, the screens layer installed, the stored language given), on the manual clock, with
// touches through the platform's touch processor.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/commands/SelectLanguageCommand.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/view/RootView.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/Install.hpp"
#include "screens/menu/MainMenuPM.hpp"

namespace vesk::screens::testing {

class AppScreensFixture : public app::viewtest::ViewFixture {
protected:
    void SetUp() override {
        // The layer's registry rows must be there when the registry is made.
        screens::install();
        ViewFixture::SetUp();
        assets = app::viewtest::loadedAppContent();
        assetsController()->addAssets(assets);
    }

    void TearDown() override {
        if (root) root->dispose();
        root.reset();
        menu::MainMenuPM::setNewGameHandler(nullptr);
        app::RootView::clearProvided();
        ViewFixture::TearDown();
    }

    // Starts the app with that stored language and lets start-up and the menu's first fade end.
    void startApp(const std::string& language = "en") {
        settings->store(app::SelectLanguageCommand::SETTINGS_KEY, language);
        root = std::make_shared<app::RootView>();
        stage->addChild(root);
        root->start();
        settle();
        ASSERT_TRUE(root->startUpComplete());
    }

    static std::shared_ptr<menu::MainMenuPM> presenter() {
        return service<menu::MainMenuPM>(menu::MainMenuPM::ID);
    }
    std::shared_ptr<platform::StackScreenNavigator> navigator() const { return root->viewManager(); }
    // The screen shown, as that class, or null.
    template <class T>
    T* shown() const {
        return dynamic_cast<T*>(navigator()->activeScreen());
    }
    // Taps a main menu button by its id.
    void press(const std::string& id) {
        auto button = presenter()->getButtonById(id);
        ASSERT_NE(button, nullptr) << id;
        tap(*button);
    }

    std::shared_ptr<app::RootView> root;
};

}  // namespace vesk::screens::testing
