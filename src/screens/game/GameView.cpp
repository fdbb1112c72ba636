/*
 * Connects the game screen to its presentation model at fixed points of the base view's life.
 * inject() looks the model up, ready() hands it the built view, and activateView() starts it, in
 * the last two cases before the base does its own part. Each use allows for a missing model.
 */
#include "screens/game/GameView.hpp"

#include "app/domain/ViewList.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/game/presentation/GameViewPM.hpp"

namespace vesk::screens::game {

GameView::GameView() { setScreenID(app::ViewList::GAME); }

void GameView::inject() {
    GameViewBase::inject();
    gameViewPM_ = foundation::Injector::getInstance().injectById<GameViewPM>(GameViewPM::ID);
}

void GameView::ready() {
    if (gameViewPM_) gameViewPM_->init(std::dynamic_pointer_cast<IGameView>(sharedSelf()));
    GameViewBase::ready();
}

void GameView::activateView() {
    if (gameViewPM_) gameViewPM_->activate();
    GameViewBase::activateView();
}

void GameView::dispose() {
    GameViewBase::dispose();
    gameViewPM_.reset();
}

}  // namespace vesk::screens::game
