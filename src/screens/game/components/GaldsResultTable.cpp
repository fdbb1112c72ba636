/*
 * Builds the result table from top to bottom, one row for each entry of playerNickList. A running
 * y places the two cells of a row and the line under it, and ends as the height of the whole
 * table.
 */
#include "screens/game/components/GaldsResultTable.hpp"

namespace vesk::screens::game {

void GaldsResultTable::create() {
    AbstractResultTable::create();
    addHorizontalLine(0.0);
    double y = 0.0;
    for (const auto& [seat, nick] : playerNickList) {
        ResultCellData nickData;
        nickData.nick = nick;
        auto nickCell = addCell<ResultTableGaldsNicksCell>(nickCellWidth_, nickData);
        ResultCellData resultData;
        resultData.points = std::to_string(pointsOf(seat));
        resultData.tricks = std::to_string(tricksOf(seat));
        auto resultCell = addCell<ResultTableGaldsPointCell>(resultCellWidth_, resultData);
        // Both cells of a row share one height. Rows of 40 and 50 put cells at y 0 and 40, lines
        // at 0, 40 and 90, and leave h at 90.
        const double height = equalHeights(*nickCell, *resultCell);
        nickCell->setPosition(0.0, y);
        resultCell->setPosition(nickCellWidth_, y);
        y += height;
        addHorizontalLine(y);
        if (isWinner(seat)) {
            nickCell->showWinIcon();
        } else {
            nickCell->hideWinIcon();
        }
        nickCells_.push_back(nickCell);
        resultCells_.push_back(resultCell);
    }
    setH(y);
    // The vertical lines come last because they need the final y: left edge, column border, right
    // edge.
    for (const double x : {0.0, double(nickCellWidth_), w()}) addVerticalLine(x, y);
}

void GaldsResultTable::dispose() {
    AbstractResultTable::dispose();
    nickCells_.clear();
    resultCells_.clear();
}

}  // namespace vesk::screens::game
