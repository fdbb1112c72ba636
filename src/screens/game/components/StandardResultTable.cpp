/*
 * Builds a two-row table from the seats' roles: declarer above, defenders below, nicks at the left
 * and points at the right. The cells are filled first, then placed row by row, because each row's
 * height fixes where the next line and row go. The winner list is consulted last, to choose the
 * row that gets the icon.
 */
#include "screens/game/components/StandardResultTable.hpp"

#include "game/domain/PlayerRole.hpp"

namespace vesk::screens::game {

void StandardResultTable::create() {
    AbstractResultTable::create();
    using vesk::game::PlayerRole;
    std::string declarer;
    std::vector<std::string> defenders;
    for (const auto& [seat, role] : playerRoleList) {
        // The first seat with this role is the declarer; defenders keep their order in
        // playerRoleList.
        if (role == PlayerRole::LIELAIS && declarer.empty()) declarer = seat;
        if (role == PlayerRole::MAZAIS) defenders.push_back(seat);
    }
    // A missing defender leaves an empty seat name, so the indexing stays within the list.
    const std::string first = defenders.size() > 0 ? defenders[0] : std::string();
    const std::string second = defenders.size() > 1 ? defenders[1] : std::string();

    ResultCellData declarerData;
    declarerData.nick = nickOf(declarer);
    declarerNick_ = addCell<ResultTableGaldsNicksCell>(nickCellWidth_, declarerData);
    ResultCellData defendersData;
    defendersData.p1Nick = nickOf(first);
    defendersData.p2Nick = nickOf(second);
    defendersNick_ = addCell<ResultTableLittlePlayersNicksCell>(nickCellWidth_, defendersData);
    ResultCellData declarerPointsData;
    // Without a declarer the cell shows 0 and pointsOf() is not asked.
    declarerPointsData.points = std::to_string(declarer.empty() ? 0u : pointsOf(declarer));
    declarerPoints_ = addCell<ResultTableStandardPointCell>(resultCellWidth_, declarerPointsData);
    unsigned defendersSum = 0;
    // The defenders share one total: 40 and 35 points show as 75.
    for (const auto& seat : defenders) defendersSum += pointsOf(seat);
    ResultCellData defendersPointsData;
    defendersPointsData.points = std::to_string(defendersSum);
    defendersPoints_ = addCell<ResultTableStandardPointCell>(resultCellWidth_, defendersPointsData);

    addHorizontalLine(0.0);
    declarerNick_->setPosition(0.0, 0.0);
    declarerPoints_->setPosition(nickCellWidth_, 0.0);
    const double firstRow = equalHeights(*declarerNick_, *declarerPoints_);
    addHorizontalLine(firstRow);
    // The defenders' row starts below the line that closes the declarer's.
    const double secondTop = firstRow + 1.0;
    defendersNick_->setPosition(0.0, secondTop);
    defendersPoints_->setPosition(nickCellWidth_, secondTop);
    // With rows 30 and 50 high, the lines lie at 0, 30 and 81, the second row starts at 31 and the
    // table ends at 82.
    const double bottom = secondTop + equalHeights(*defendersNick_, *defendersPoints_);
    addHorizontalLine(bottom);
    // Drawn after both rows because their length is the table's bottom: left edge, column boundary
    // and right edge.
    for (const double x : {0.0, double(nickCellWidth_), w()}) addVerticalLine(x, bottom);

    // Only the number of winners counts here: two or more mark the defenders, while one or none
    // marks the declarer.
    if (winnerList.size() > 1) {
        defendersNick_->showWinIcon();
        declarerNick_->hideWinIcon();
    } else {
        declarerNick_->showWinIcon();
        defendersNick_->hideWinIcon();
    }
    setH(bottom + 1.0);
}

void StandardResultTable::dispose() {
    AbstractResultTable::dispose();
    declarerNick_.reset();
    defendersNick_.reset();
    declarerPoints_.reset();
    defendersPoints_.reset();
}

}  // namespace vesk::screens::game
