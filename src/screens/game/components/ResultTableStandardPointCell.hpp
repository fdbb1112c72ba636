#pragma once

#include "screens/game/components/AbstractResultTablePointCell.hpp"

namespace vesk::screens::game {

// One line: the card points and the word "points", centred vertically.
class ResultTableStandardPointCell : public AbstractResultTablePointCell {
public:
    const std::shared_ptr<app::AutoLabel>& pointsLabel() const { return points_; }
    void dispose() override;

protected:
    void addElements() override;
    void updateSize() override;
    void positionElements() override;

private:
    std::shared_ptr<app::AutoLabel> points_;
};

}  // namespace vesk::screens::game
