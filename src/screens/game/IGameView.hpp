#pragma once

#include <memory>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "screens/game/IGameViewParts.hpp"
#include "screens/game/components/Chest.hpp"
#include "screens/game/components/Desk.hpp"
#include "screens/game/components/MovementIndicator.hpp"
#include "screens/game/components/TabMenu.hpp"
#include "screens/game/components/TableDropTarget.hpp"
#include "screens/info/MiniRulesPopup.hpp"

namespace vesk::screens::game {

// The parts of a game view as the presentation models see them, each owned by the view from its build until
// the view is disposed. Implemented by the game view base and so by the game and tutorial views. A part that
// a view has not got is null.
class IGameView {
public:
    virtual ~IGameView() = default;

    // The view itself: the gesture controller hears every touch on it.
    virtual std::shared_ptr<platform::DisplayObjectContainer> viewRoot() = 0;
    // The container of the hand cards.
    virtual std::shared_ptr<foundation::ExtendedSprite> cardHand() const = 0;
    virtual std::shared_ptr<Desk> cardTable() const = 0;
    // The drop area over the card table, id "table", hidden until a drag starts.
    virtual std::shared_ptr<TableDropTarget> tableTarget() const = 0;
    virtual std::shared_ptr<IDecisionPopup> decisionPopup() const = 0;
    virtual std::shared_ptr<info::MiniRulesPopup> miniRulesPopup() const = 0;
    // The round-result dialog of the current round; the presentation model puts in a new one each round.
    virtual std::shared_ptr<IRoundEndPopup> roundEndPopup() const = 0;
    virtual void setRoundEndPopup(std::shared_ptr<IRoundEndPopup> popup) = 0;
    // A new round-result dialog, not yet shown anywhere; null when the view has none.
    virtual std::shared_ptr<IRoundEndPopup> createRoundEndPopup() = 0;
    virtual std::shared_ptr<IScoreSheet> pointBox() const = 0;
    virtual std::shared_ptr<IGameMenuPart> gameMenu() const = 0;
    virtual std::shared_ptr<TabMenu> tabMenu() const = 0;
    virtual std::shared_ptr<Chest> diggingBox() const = 0;
    virtual std::shared_ptr<MovementIndicator> movementIndicator() const = 0;
    // The shade that dims the table during bidding and burying.
    virtual std::shared_ptr<platform::DisplayObject> shadow() const = 0;
    virtual std::shared_ptr<IAdvertisement> localAdvertisiment() const = 0;
};

}  // namespace vesk::screens::game
