/*
 * Keeps the fed values in lists keyed by user id, with lookups that scan from the front. create()
 * derives the two column widths from the table's width, so the width has to be set before it. The
 * line helpers add thin quads as children and also keep them in the lists that dispose() empties.
 */
#include "screens/game/components/AbstractResultTable.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::screens::game {

namespace {

// A scan in feeding order: with points 3 and then 5 fed for one id, the result is 3. A later entry
// never replaces an earlier one.
template <class Value>
Value firstOf(const std::vector<std::pair<std::string, Value>>& list, const std::string& id, Value fallback) {
    for (const auto& [key, value] : list) {
        if (key == id) return value;
    }
    return fallback;
}

}  // namespace

void AbstractResultTable::addPlayerNick(const std::string& userID, const std::string& nick) {
    playerNickList.emplace_back(userID, nick);
}

void AbstractResultTable::addPlayerRole(const std::string& userID, const std::string& role) {
    playerRoleList.emplace_back(userID, role);
}

void AbstractResultTable::addPlayerPoints(const std::string& userID, unsigned points) {
    playerPointsList.emplace_back(userID, points);
}

void AbstractResultTable::addPlayerTricks(const std::string& userID, unsigned tricks) {
    playerTricksList.emplace_back(userID, tricks);
}

void AbstractResultTable::addWinner(const std::string& userID) { winnerList.push_back(userID); }

std::string AbstractResultTable::nickOf(const std::string& userID) const {
    return firstOf(playerNickList, userID, std::string());
}

std::string AbstractResultTable::roleOf(const std::string& userID) const {
    return firstOf(playerRoleList, userID, std::string());
}

unsigned AbstractResultTable::pointsOf(const std::string& userID) const {
    return firstOf(playerPointsList, userID, 0u);
}

unsigned AbstractResultTable::tricksOf(const std::string& userID) const {
    return firstOf(playerTricksList, userID, 0u);
}

bool AbstractResultTable::isWinner(const std::string& userID) const {
    return std::find(winnerList.begin(), winnerList.end(), userID) != winnerList.end();
}

void AbstractResultTable::create() {
    // A NaN or negative width counts as 0, which keeps such values out of the casts below. The
    // casts drop fractions and the nick column takes the remainder: a width of 301 gives 150 and
    // 151.
    const double width = std::isnan(w()) ? 0.0 : std::max(0.0, w());
    resultCellWidth_ = static_cast<unsigned>(width / 2.0);
    nickCellWidth_ = static_cast<unsigned>(width) - resultCellWidth_;
}

void AbstractResultTable::addHorizontalLine(double y) {
    auto line = std::make_shared<platform::Quad>(std::max(1.0, std::isnan(w()) ? 1.0 : w()), 1.0, LINE_COLOR);
    line->setAlpha(LINE_ALPHA);
    line->setPosition(0.0, y);
    addChild(line);
    horizontalLines_.push_back(line);
}

void AbstractResultTable::addVerticalLine(double x, double length) {
    auto line = std::make_shared<platform::Quad>(1.0, std::max(1.0, length), LINE_COLOR);
    line->setAlpha(LINE_ALPHA);
    line->setPosition(x, 0.0);
    addChild(line);
    verticalLines_.push_back(line);
}

double AbstractResultTable::equalHeights(AbstractResultTableCell& a, AbstractResultTableCell& b) {
    // Heights 20 and 32 both become 32; setH makes a built cell place its parts again.
    const double height = std::max(a.h(), b.h());
    a.setH(height);
    b.setH(height);
    return height;
}

void AbstractResultTable::dispose() {
    foundation::ExtendedSprite::dispose();
    cells_.clear();
    horizontalLines_.clear();
    verticalLines_.clear();
    playerNickList.clear();
    playerRoleList.clear();
    playerPointsList.clear();
    playerTricksList.clear();
    winnerList.clear();
}

}  // namespace vesk::screens::game
