#pragma once

// What the tutorial's tests share: the deck service holding the 26 cards with the faces a test gives them, and a
// stack navigator, as the app's manager holds it, with a plain root screen and the tutorial screen.

#include <functional>
#include <memory>

#include "app/controller/ManagerController.hpp"
#include "app/domain/ViewList.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/support/TestDeck.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/tutorial/TutorialView.hpp"

namespace vesk::screens::tutorial::test {

// Puts the 26 cards in the deck service, each with the face that `faceOf` gives for its id.
inline void useDeck(const std::function<std::shared_ptr<platform::Texture>(const std::string&)>& faceOf) {
    auto deck = std::make_shared<vesk::game::CardVector>(vesk::game::test::makeDeck());
    for (const auto& card : *deck) card->setImg(faceOf(card->id()));
    foundation::Injector::getInstance()
        .injectById<vesk::game::GameAssetsController>(vesk::game::GameAssetsController::ID)
        ->setCardInfoList(deck);
}

// A navigator on `stage` showing a plain root screen, with the tutorial screen to push; the manager holds it.
inline std::shared_ptr<platform::StackScreenNavigator> useNavigator(platform::DisplayObjectContainer& stage) {
    auto navigator = std::make_shared<platform::StackScreenNavigator>();
    navigator->addScreen("root", platform::ScreenNavigatorItem::ofClass<platform::Screen>());
    navigator->addScreen(app::ViewList::TUTORIAL, platform::ScreenNavigatorItem::ofClass<TutorialView>());
    stage.addChild(navigator);
    navigator->setRootScreenID("root");
    foundation::Injector::getInstance()
        .injectById<app::ManagerController>(app::ManagerController::ID)
        ->setViewManager(navigator);
    return navigator;
}

// The screen the navigator shows, as the tutorial screen (null when it shows another).
inline std::shared_ptr<TutorialView> shownTutorial(const platform::StackScreenNavigator& navigator) {
    auto* screen = navigator.activeScreen();
    if (!screen) return nullptr;
    return std::dynamic_pointer_cast<TutorialView>(std::static_pointer_cast<platform::DisplayObject>(screen->sharedSelf()));
}

}  // namespace vesk::screens::tutorial::test
