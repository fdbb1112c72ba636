#pragma once

#include <string>

namespace vesk::screens::game {

// How the round-result dialog feeds a result table: per seat, then create() once.
class IResultTable {
public:
    virtual ~IResultTable() = default;
    virtual void addPlayerNick(const std::string& userID, const std::string& nick) = 0;
    virtual void addPlayerRole(const std::string& userID, const std::string& role) = 0;
    virtual void addPlayerPoints(const std::string& userID, unsigned points) = 0;
    virtual void addPlayerTricks(const std::string& userID, unsigned tricks) = 0;
    virtual void addWinner(const std::string& userID) = 0;
    // Lays the table out from what was fed and its w; it must be on the stage. Afterwards h is its height.
    virtual void create() = 0;
};

}  // namespace vesk::screens::game
