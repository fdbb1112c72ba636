#pragma once

#include <memory>

#include "screens/game/IGameViewParts.hpp"
#include "game/manager/IGameManager.hpp"
#include "screens/game/components/ResultPopupContent.hpp"
#include "screens/game/components/ScrolledContentPopup.hpp"

namespace vesk::screens::game {

// The round-result dialog, one per ended round: a modal pop-up of the pop-up manager that shows the round's
// table and sentence, read from the seat while the dialog is being added, and slides in once built. The user
// closes it with the frame's close button; then it raises "PopupEvent.CLOSED" and the manager disposes it.
class RoundEndPopup : public ScrolledContentPopup, public IRoundEndPopup {
public:
    RoundEndPopup();

    // The user's seat; before the dialog is added.
    void addGameManager(const std::shared_ptr<vesk::game::IGameManager>& manager) override;
    app::AbstractPopup& frame() override { return *this; }

    const std::shared_ptr<ResultPopupContent>& content() const { return content_; }

    // Disposes the content, the scroll container and the frame, and drops the seat.
    void dispose() override;

protected:
    void addContent() override;

private:
    std::shared_ptr<vesk::game::IGameManager> gameManager_;
    std::shared_ptr<ResultPopupContent> content_;
};

}  // namespace vesk::screens::game
