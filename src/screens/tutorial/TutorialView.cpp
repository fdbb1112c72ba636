/*
 * Sets up the tutorial screen through the base view's hooks. It fetches the presenter by id,
 * stacks the cover and then the drawer over the base's parts, and hands itself to the presenter as
 * the game view. Each hook also runs the base's own version, before or after its own work.
 */
#include "screens/tutorial/TutorialView.hpp"

#include "app/domain/ViewList.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/tutorial/BootstrapPanel.hpp"
#include "screens/tutorial/TutorialPM.hpp"

namespace vesk::screens::tutorial {

TutorialView::TutorialView() { setScreenID(app::ViewList::TUTORIAL); }

void TutorialView::inject() {
    tutorialPM_ = foundation::Injector::getInstance().injectById<TutorialPM>(TutorialPM::ID);
    GameViewBase::inject();
}

void TutorialView::addParts() {
    GameViewBase::addParts();
    // The cover builds its surface when it is added: its size comes first.
    cover_ = std::make_shared<Cover>();
    cover_->setSize(width(), height());
    addChild(cover_);
    bootstrap_ = std::make_shared<BootstrapPanel>();
    addChild(bootstrap_);
}

void TutorialView::ready() {
    if (tutorialPM_) tutorialPM_->init(std::dynamic_pointer_cast<game::IGameView>(sharedSelf()));
    GameViewBase::ready();
}

void TutorialView::activateView() {
    GameViewBase::activateView();
    if (tutorialPM_) tutorialPM_->activate();
}

void TutorialView::dispose() {
    if (disposed()) return;
    GameViewBase::dispose();
    // The drawer goes first, then the cover, the reverse of the order they were added in. The null
    // check covers a dispose before addParts, and the disposed check keeps a part from being
    // disposed twice.
    for (auto part : {std::static_pointer_cast<platform::DisplayObject>(bootstrap_),
                      std::static_pointer_cast<platform::DisplayObject>(cover_)}) {
        if (!part) continue;
        part->removeFromParent();
        if (!part->disposed()) part->dispose();
    }
    bootstrap_.reset();
    cover_.reset();
    tutorialPM_.reset();
}

}  // namespace vesk::screens::tutorial
