#pragma once

#include <memory>
#include <string>

#include "platform/display/Texture.hpp"

namespace vesk::screens::game {

// The card table as the presenters see it. A place is 0 (next seat, top left), 1 (other seat, top right) or
// 2 (own seat, bottom centre); a place of 3 or more has no plate.
class IDesk {
public:
    virtual ~IDesk() = default;
    // The light over the own seat while a dragged card is over the table.
    virtual void showHighlight() = 0;
    virtual void hideHighlight() = 0;
    // Shows a played card on a place; null hides that place's card.
    virtual void addCard(const std::shared_ptr<platform::Texture>& face, unsigned place) = 0;
    virtual void addPlayer(const std::string& nick, unsigned place) = 0;
    virtual void setPlayerRole(const std::string& role, unsigned place) = 0;
    // Marks the seat whose turn it is; 3 or more unmarks all.
    virtual void setCurrentPlayer(unsigned place) = 0;
    // Puts the played cards back on their plates, hidden.
    virtual void cleanTable() = 0;
    virtual void removeCrown() = 0;
    // Gathers the trick onto the winner's place, then raises "DeskEvent.CARD_MOVE_READY".
    virtual void moveCardsToPosition(unsigned place) = 0;
};

}  // namespace vesk::screens::game
