#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Quad.hpp"
#include "screens/game/components/AbstractResultTableCell.hpp"
#include "screens/game/components/IResultTable.hpp"

namespace vesk::screens::game {

// The base of the result tables: what was fed per seat, kept in feeding order (a lookup takes the first entry
// of a seat; a seat never fed gives the empty nick or role and 0), the two column widths, and the grid lines.
class AbstractResultTable : public foundation::ExtendedSprite, public IResultTable {
public:
    static constexpr int margin = 5;
    static constexpr int pointMargin = 5;
    static constexpr int iconMargin = 5;
    // The grid's lines: white at half opacity, 1 point thick.
    static constexpr std::uint32_t LINE_COLOR = 0xffffff;
    static constexpr double LINE_ALPHA = 0.5;

    void addPlayerNick(const std::string& userID, const std::string& nick) override;
    void addPlayerRole(const std::string& userID, const std::string& role) override;
    void addPlayerPoints(const std::string& userID, unsigned points) override;
    void addPlayerTricks(const std::string& userID, unsigned tricks) override;
    void addWinner(const std::string& userID) override;
    // Sets the column widths; each table lays itself out after.
    void create() override;

    unsigned resultCellWidth() const { return resultCellWidth_; }
    unsigned nickCellWidth() const { return nickCellWidth_; }
    const std::vector<std::shared_ptr<platform::Quad>>& horizontalLines() const { return horizontalLines_; }
    const std::vector<std::shared_ptr<platform::Quad>>& verticalLines() const { return verticalLines_; }

    // Disposes the cells and lines and empties the lists.
    void dispose() override;

protected:
    std::string nickOf(const std::string& userID) const;
    std::string roleOf(const std::string& userID) const;
    unsigned pointsOf(const std::string& userID) const;
    unsigned tricksOf(const std::string& userID) const;
    bool isWinner(const std::string& userID) const;

    // Adds a cell of that width with all margins 5 and the data; it builds itself at once.
    template <class Cell>
    std::shared_ptr<Cell> addCell(double width, ResultCellData data) {
        auto cell = std::make_shared<Cell>();
        cell->setMargins(margin);
        cell->setW(width);
        cell->setData(std::move(data));
        addChild(cell);
        cells_.push_back(cell);
        return cell;
    }
    // A horizontal line of length w at y, a vertical one of that length at x.
    void addHorizontalLine(double y);
    void addVerticalLine(double x, double length);
    // Gives both cells of a row the taller height and returns it.
    static double equalHeights(AbstractResultTableCell& a, AbstractResultTableCell& b);

    std::vector<std::pair<std::string, std::string>> playerNickList;
    std::vector<std::pair<std::string, std::string>> playerRoleList;
    std::vector<std::pair<std::string, unsigned>> playerPointsList;
    std::vector<std::pair<std::string, unsigned>> playerTricksList;
    std::vector<std::string> winnerList;
    unsigned resultCellWidth_ = 0;
    unsigned nickCellWidth_ = 0;

private:
    std::vector<std::shared_ptr<AbstractResultTableCell>> cells_;
    std::vector<std::shared_ptr<platform::Quad>> horizontalLines_;
    std::vector<std::shared_ptr<platform::Quad>> verticalLines_;
};

}  // namespace vesk::screens::game
