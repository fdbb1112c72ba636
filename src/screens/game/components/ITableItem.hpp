#pragma once

#include <string>

namespace vesk::screens::game {

// A seat plate of the card table.
class ITableItem {
public:
    virtual ~ITableItem() = default;
    virtual const std::string& playerName() const = 0;
    virtual void setPlayerName(const std::string& name) = 0;
    // Marked: it is this seat's turn.
    virtual bool isItemSelected() const = 0;
    virtual void setIsItemSelected(bool selected) = 0;
    // The seat's role; "lielais" shows the crown.
    virtual const std::string& playerType() const = 0;
    virtual void setPlayerType(const std::string& role) = 0;
    // Where the table lays the seat's played card: the background's y.
    virtual double headerMargin() const = 0;
    virtual void showCrown() = 0;
    virtual void hideCrown() = 0;
};

}  // namespace vesk::screens::game
