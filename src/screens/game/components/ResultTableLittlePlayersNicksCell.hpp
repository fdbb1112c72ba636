#pragma once

#include "screens/game/components/ResultTableNickCell.hpp"

namespace vesk::screens::game {

// The defenders' cell: the win icon and the two defenders' nicks one below the other, the pair and the icon
// each centred vertically.
class ResultTableLittlePlayersNicksCell : public ResultTableNickCell {
public:
    const std::shared_ptr<app::AutoLabel>& firstNickLabel() const { return first_; }
    const std::shared_ptr<app::AutoLabel>& secondNickLabel() const { return second_; }
    void dispose() override;

protected:
    void addElements() override;
    void updateSize() override;
    void positionElements() override;

private:
    std::shared_ptr<app::AutoLabel> first_;
    std::shared_ptr<app::AutoLabel> second_;
};

}  // namespace vesk::screens::game
