#pragma once

#include <string>

namespace vesk::screens::game {

// What a cell of a result table shows; each cell class reads its own fields.
struct ResultCellData {
    std::string nick;    // a nick cell's one nick
    std::string p1Nick;  // the defenders' cell: first defender
    std::string p2Nick;  // the defenders' cell: second defender
    std::string points;  // card points, in decimal
    std::string tricks;  // three-card tricks, in decimal
};

}  // namespace vesk::screens::game
