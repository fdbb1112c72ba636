/*
 * Builds the root screen once, when it first reaches the stage, and then hands it to the
 * presenter, which adds the buttons. The notice becomes a child before the presenter is bound. It
 * gets its position only when its own ADDED event arrives, because that position depends on its
 * height.
 */
#include "screens/menu/MainMenuView.hpp"

#include "app/domain/AppConstants.hpp"
#include "app/domain/ViewList.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/menu/MainMenuPM.hpp"

namespace vesk::screens::menu {

namespace {
constexpr double NOTICE_MARGIN = 5.0;
}

MainMenuView::MainMenuView() {
    setScreenID(app::ViewList::MAIN_MENU);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MainMenuView::onAddedToStage);
}

void MainMenuView::onAddedToStage(platform::Event& event) {
    // An ADDED_TO_STAGE event from another object is ignored, and built_ keeps a second arrival
    // from making a second notice.
    if (event.target() != this || built_ || disposed()) return;
    built_ = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &MainMenuView::onAddedToStage);
    const double w = app::AppConstants::stageWidth();
    const double h = app::AppConstants::stageHeight();
    setSize(w, h);

    notice_ = std::make_shared<app::AutoLabel>();
    // Listening starts before addChild(), so an event sent during the adding is not missed.
    notice_->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &MainMenuView::onNoticeReady);
    notice_->setW(w - 2 * NOTICE_MARGIN);
    notice_->setTextID("copyright");
    notice_->setTextCollection("disclaimer");
    notice_->setStyle("copyright");
    addChild(notice_);

    presenter_ = foundation::Injector::getInstance().injectById<MainMenuPM>(MainMenuPM::ID);
    if (presenter_) presenter_->init(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(sharedSelf()));
}

void MainMenuView::onNoticeReady(platform::Event&) {
    if (!notice_) return;
    // On a stage 600 high, a notice 20 high gets y = 600 - 5 - 20 = 575.
    notice_->setPosition(NOTICE_MARGIN, app::AppConstants::stageHeight() - NOTICE_MARGIN - notice_->height());
}

void MainMenuView::dispose() {
    if (presenter_) {
        // Moving the pointer out empties the field first, so a dispose() re-entered from destroy()
        // does not destroy the presenter twice.
        auto presenter = std::move(presenter_);
        presenter->destroy();
    }
    if (notice_) {
        notice_->removeEventListenersOf(this);
        notice_->removeFromParent();
        notice_->dispose();
        notice_.reset();
    }
    platform::Screen::dispose();
}

}  // namespace vesk::screens::menu
