#pragma once

#include <memory>
#include <string>

namespace vesk::screens::game {

// One row of the score sheet: its text style, its number and one value per column. A placeholder row holds
// nothing and shows only its background.
struct PointRowVO {
    bool placeholder = true;
    std::string rowCSS;  // text style id of the row's cells
    unsigned nr = 0;     // the row number
    double p1 = 0.0;
    double p2 = 0.0;
    double p3 = 0.0;
};

using PointRowPtr = std::shared_ptr<PointRowVO>;

}  // namespace vesk::screens::game
