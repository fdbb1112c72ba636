#pragma once

#include <string>

namespace vesk::screens::game {

// The name plate of a seat: the nick and whether the seat is marked.
class ITableHint {
public:
    virtual ~ITableHint() = default;
    virtual const std::string& playerName() const = 0;
    virtual void setPlayerName(const std::string& name) = 0;
    virtual bool isItemSelected() const = 0;
    virtual void setIsItemSelected(bool selected) = 0;
};

}  // namespace vesk::screens::game
