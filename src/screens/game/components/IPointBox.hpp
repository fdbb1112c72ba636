#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/KeyPairVO.hpp"

namespace vesk::screens::game {

// The score sheet as the presenters and the tutorial feed it.
class IPointBox {
public:
    virtual ~IPointBox() = default;
    // Adds the next numbered row with one value per column.
    virtual void addCompletedRoundByPoints(double p1, double p2, double p3) = 0;
    // Adds the next row, each column's value taken from the first pair of its column id (0 when none).
    virtual void addCompletedRound(const std::vector<std::shared_ptr<foundation::KeyPairVO>>& source) = 0;
    // Appends a column id; the column's header shows the nick.
    virtual void addUserToList(const std::string& id, const std::string& nick) = 0;
    // The totals cell of the id's column shows the points.
    virtual void setTotalPointsForUser(const std::string& id, int points) = 0;
};

}  // namespace vesk::screens::game
