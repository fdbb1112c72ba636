#pragma once

#include <memory>
#include <vector>

#include "screens/game/components/AbstractResultTable.hpp"
#include "screens/game/components/ResultTableGaldsNicksCell.hpp"
#include "screens/game/components/ResultTableGaldsPointCell.hpp"

namespace vesk::screens::game {

// The table game's table: one row a player, in feeding order, with its tricks above its card points; the win
// icon on every winner's row.
class GaldsResultTable : public AbstractResultTable {
public:
    void create() override;

    const std::vector<std::shared_ptr<ResultTableGaldsNicksCell>>& nickCells() const { return nickCells_; }
    const std::vector<std::shared_ptr<ResultTableGaldsPointCell>>& resultCells() const { return resultCells_; }

    void dispose() override;

private:
    std::vector<std::shared_ptr<ResultTableGaldsNicksCell>> nickCells_;
    std::vector<std::shared_ptr<ResultTableGaldsPointCell>> resultCells_;
};

}  // namespace vesk::screens::game
