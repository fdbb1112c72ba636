#pragma once

#include <memory>
#include <string>

#include "screens/game/IGameViewParts.hpp"
#include "screens/game/components/DecisionPopupContent.hpp"
#include "screens/game/components/ScrolledContentPopup.hpp"

namespace vesk::screens::game {

// The bidding dialog: the game view's own child for the screen's whole life, parked below the stage until shown
// at the top (15 points), with no close button, so that the user leaves it only by bidding. The chosen bid is
// raised on the dialog as "PopupContentEvent.DECISION_POPUP_SELECTED": after the slide-out when autoHide is set,
// at once otherwise. The content is built on the first addition, so that its bounds are known before the first
// show, and built again by an init that changes the little-contract flag.
class DecisionPopup : public ScrolledContentPopup, public IDecisionPopup {
public:
    DecisionPopup();

    // Stores the bidding hand and whether the little contract is offered; a changed flag rebuilds a built content.
    void init(const std::string& currentHand, bool mazaVesk) override;
    // Stores the hand; once built, shows its number and enables every bid.
    void update(const std::string& currentHand) override;
    // The frame's slide-in to the top.
    void showPopup() override { app::AbstractPopup::showPopup(); }
    platform::DisplayObject& display() override { return *this; }

    // The bid last chosen; empty before the first.
    const std::string& lastBid() const { return lastBid_; }
    bool mazaVesk() const { return mazaVesk_; }
    const std::shared_ptr<DecisionPopupContent>& content() const { return content_; }

    // Drops the content, then the frame and its scroll container.
    void dispose() override;

protected:
    void addContent() override;

private:
    // A new content for the stored hand and flag in the scroll container; the frame is sized when it is ready.
    void makeContent();
    void onBid(platform::Event& event);

    std::string currentHand_;
    bool mazaVesk_ = true;
    std::string lastBid_;
    std::shared_ptr<DecisionPopupContent> content_;
};

}  // namespace vesk::screens::game
