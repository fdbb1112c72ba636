#pragma once

#include <memory>

#include "screens/game/components/AbstractResultTable.hpp"
#include "screens/game/components/ResultTableGaldsNicksCell.hpp"
#include "screens/game/components/ResultTableLittlePlayersNicksCell.hpp"
#include "screens/game/components/ResultTableStandardPointCell.hpp"

namespace vesk::screens::game {

// The declarer games' and the little contract's table: the declarer's row and the two defenders' row, each
// with its card points; the win icon on the declarer's row, or on the defenders' when two seats won.
class StandardResultTable : public AbstractResultTable {
public:
    void create() override;

    const std::shared_ptr<ResultTableGaldsNicksCell>& declarerNickCell() const { return declarerNick_; }
    const std::shared_ptr<ResultTableLittlePlayersNicksCell>& defendersNickCell() const { return defendersNick_; }
    const std::shared_ptr<ResultTableStandardPointCell>& declarerPointsCell() const { return declarerPoints_; }
    const std::shared_ptr<ResultTableStandardPointCell>& defendersPointsCell() const { return defendersPoints_; }

    void dispose() override;

private:
    std::shared_ptr<ResultTableGaldsNicksCell> declarerNick_;
    std::shared_ptr<ResultTableLittlePlayersNicksCell> defendersNick_;
    std::shared_ptr<ResultTableStandardPointCell> declarerPoints_;
    std::shared_ptr<ResultTableStandardPointCell> defendersPoints_;
};

}  // namespace vesk::screens::game
