#pragma once

#include <memory>

#include "screens/game/GameViewBase.hpp"
#include "screens/tutorial/ITutorialView.hpp"

namespace vesk::screens::tutorial {

class TutorialPM;

// The tutorial screen ("ViewList.TUTORIAL"): the game view's parts with the spotlight cover over them and the
// instruction drawer on top. It builds its parts and hands itself to the tutorial's presenter, which does the rest.
class TutorialView : public game::GameViewBase, public ITutorialView {
public:
    TutorialView();

    std::shared_ptr<BootstrapPanelBase> bootstrap() const override { return bootstrap_; }
    std::shared_ptr<Cover> cover() const override { return cover_; }
    const std::shared_ptr<TutorialPM>& presentationModel() const { return tutorialPM_; }

    // The base's parts, then the drawer and the cover, each once.
    void dispose() override;

protected:
    void inject() override;
    void addParts() override;
    void ready() override;
    void activateView() override;

private:
    std::shared_ptr<TutorialPM> tutorialPM_;
    std::shared_ptr<BootstrapPanelBase> bootstrap_;
    std::shared_ptr<Cover> cover_;
};

}  // namespace vesk::screens::tutorial
