#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/view/AbstractPopup.hpp"
#include "foundation/baseutils/KeyPairVO.hpp"
#include "game/manager/IGameManager.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/ui/Button.hpp"

namespace vesk::screens::game {

// The game screen's parts that the presentation models reach through an interface of their own: the bidding
// dialog, the round-result dialog, the score sheet, the game menu and the advertisement. Each is a display
// component that reports by non-bubbling display events on itself (`display()`).

// The bidding dialog, a child of the view: "PopupContentEvent.DECISION_POPUP_SELECTED" with the bid id once it
// has slid out.
class IDecisionPopup {
public:
    virtual ~IDecisionPopup() = default;
    virtual platform::DisplayObject& display() = 0;
    // The hand ("CurrentHand.FIRST" ...) and whether the little contract may be bid.
    virtual void init(const std::string& hand, bool mazaVesk) = 0;
    virtual void update(const std::string& hand) = 0;
    virtual void showPopup() = 0;
};

// The round-result dialog of one round, shown by the pop-up manager: "PopupEvent.CLOSED" once it has slid out.
class IRoundEndPopup {
public:
    virtual ~IRoundEndPopup() = default;
    virtual app::AbstractPopup& frame() = 0;
    // The seat from which it reads the round just scored.
    virtual void addGameManager(const std::shared_ptr<vesk::game::IGameManager>& seat) = 0;
};

// The score sheet: one column a seat, a row of running totals a round.
class IScoreSheet {
public:
    virtual ~IScoreSheet() = default;
    virtual platform::DisplayObject& display() = 0;
    virtual void addUserToList(const std::string& id, const std::string& nick) = 0;
    virtual void setTotalPointsForUser(const std::string& id, int points) = 0;
    virtual void addCompletedRound(const std::vector<std::shared_ptr<foundation::KeyPairVO>>& source) = 0;
};

// The game menu with its exit button.
class IGameMenuPart {
public:
    virtual ~IGameMenuPart() = default;
    virtual platform::DisplayObject& display() = 0;
    // Null until the menu is on the stage.
    virtual std::shared_ptr<platform::Button> exitButton() const = 0;
};

// The lite edition's advertisement container: "REMOVED" once the advertisement has slid out.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;
    virtual platform::DisplayObject& display() = 0;
    virtual void showAdvertisiment() = 0;
    virtual void hideAdvertisiment() = 0;
};

}  // namespace vesk::screens::game
