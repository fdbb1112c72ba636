#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/ListView.hpp"
#include "screens/game/components/IPointBox.hpp"

namespace vesk::screens::game {

// The score sheet in the game screen's top-left corner: a picture with the three players' nicks above, a list of
// numbered rows with one value per player, and the totals below. The first five rows fill five empty rows from
// the top; from the sixth on rows are appended and the list scrolls to show the newest at the bottom.
class PointBox : public foundation::ExtendedSprite, public IPointBox {
public:
    static inline const std::string BLACK_ROW_STYLE = "pointBoxRowBlack";
    static inline const std::string WHITE_ROW_STYLE = "pointBoxRowWhite";
    static inline const std::string CELL_STYLE = "pointBoxFieldCenter";
    static constexpr double CELL_WIDTH = 62.0;
    static constexpr double CELL_HEIGHT = 16.0;
    static constexpr double NICK_ROW_Y = 0.0;
    static constexpr double TOTALS_ROW_Y = 124.0;
    static inline const std::array<double, 3> COLUMN_X = {29.0, 92.0, 154.0};
    static constexpr double LIST_X = 3.0;
    static constexpr double LIST_Y = 17.0;
    static constexpr double LIST_WIDTH = 213.0;
    static constexpr double LIST_HEIGHT = 106.0;
    static constexpr unsigned VISIBLE_ROWS = 5;
    static constexpr double ROW_HEIGHT = 21.0;  // 106 / 5, cut

    PointBox();

    // --- IPointBox --------------------------------------------------------------------------------------------------
    platform::DisplayObject& display() override { return *this; }
    void addCompletedRoundByPoints(double p1, double p2, double p3) override;
    void addCompletedRound(const std::vector<std::shared_ptr<foundation::KeyPairVO>>& source) override;
    void addUserToList(const std::string& id, const std::string& nick) override;
    void setTotalPointsForUser(const std::string& id, int points) override;

    // The parts, for checks and the tutorial (null until built).
    const std::shared_ptr<platform::ListView>& list() const { return list_; }
    const std::shared_ptr<platform::ListCollection>& rows() const { return rows_; }
    const std::array<std::shared_ptr<app::AutoLabel>, 3>& nickCells() const { return nickCells_; }
    const std::array<std::shared_ptr<app::AutoLabel>, 3>& totalCells() const { return totalCells_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    // The column of an id (its first position), or -1.
    int columnOf(const std::string& id) const;

    std::shared_ptr<platform::Image> background_;
    std::array<std::shared_ptr<app::AutoLabel>, 3> nickCells_;
    std::array<std::shared_ptr<app::AutoLabel>, 3> totalCells_;
    std::shared_ptr<platform::ListView> list_;
    std::shared_ptr<platform::ListCollection> rows_;
    std::vector<std::string> columnIds_;
    unsigned nextRow_ = 1;
    std::string nextStyle_ = BLACK_ROW_STYLE;
    bool built_ = false;
};

}  // namespace vesk::screens::game
