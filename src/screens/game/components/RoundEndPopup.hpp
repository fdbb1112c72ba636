#pragma once

#include <memory>

#include "app/view/AbstractPopup.hpp"
#include "screens/game/IGameViewParts.hpp"
#include "game/manager/IGameManager.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "screens/game/components/ResultPopupContent.hpp"

namespace vesk::screens::game {

// The round-result dialog, one per ended round: a modal pop-up of the pop-up manager that shows the round's
// table and sentence, read from the seat while the dialog is being added, and slides in once built. The user
// closes it with the frame's close button; then it raises "PopupEvent.CLOSED" and the manager disposes it.
class RoundEndPopup : public app::AbstractPopup, public IRoundEndPopup {
public:
    RoundEndPopup();

    // The user's seat; before the dialog is added.
    void addGameManager(const std::shared_ptr<vesk::game::IGameManager>& manager) override;
    app::AbstractPopup& frame() override { return *this; }

    const std::shared_ptr<ResultPopupContent>& content() const { return content_; }
    const std::shared_ptr<platform::ScrollContainer>& scroller() const { return scroller_; }

    // Disposes the content and the scroll container, then the frame, and drops the seat.
    void dispose() override;

protected:
    void addContent() override;
    void positionParts() override;

private:
    void onContentReady(platform::Event& event);

    std::shared_ptr<vesk::game::IGameManager> gameManager_;
    std::shared_ptr<platform::ScrollContainer> scroller_;
    std::shared_ptr<ResultPopupContent> content_;
};

}  // namespace vesk::screens::game
