#pragma once

#include "screens/game/components/AbstractResultTablePointCell.hpp"

namespace vesk::screens::game {

// Two lines, the pair centred vertically: the tricks and the word "tricks", below them the card points and the
// word "points".
class ResultTableGaldsPointCell : public AbstractResultTablePointCell {
public:
    const std::shared_ptr<app::AutoLabel>& tricksLabel() const { return tricks_; }
    const std::shared_ptr<app::AutoLabel>& pointsLabel() const { return points_; }
    void dispose() override;

protected:
    void addElements() override;
    void updateSize() override;
    void positionElements() override;

private:
    std::shared_ptr<app::AutoLabel> tricks_;
    std::shared_ptr<app::AutoLabel> points_;
};

}  // namespace vesk::screens::game
