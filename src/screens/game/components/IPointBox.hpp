#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/KeyPairVO.hpp"
#include "screens/game/IGameViewParts.hpp"

namespace vesk::screens::game {

// The score sheet as the presenters and the tutorial feed it: the view's score sheet (columns by id, totals, a
// row from pairs) and a row of plain values.
class IPointBox : public IScoreSheet {
public:
    // Adds the next numbered row with one value per column.
    virtual void addCompletedRoundByPoints(double p1, double p2, double p3) = 0;
};

}  // namespace vesk::screens::game
