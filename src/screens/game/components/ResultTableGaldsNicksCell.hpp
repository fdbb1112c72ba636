#pragma once

#include "screens/game/components/ResultTableNickCell.hpp"

namespace vesk::screens::game {

// The win icon and one nick, each centred vertically; the row is at least as high as the icon.
class ResultTableGaldsNicksCell : public ResultTableNickCell {
public:
    const std::shared_ptr<app::AutoLabel>& nickLabel() const { return nick_; }
    void dispose() override;

protected:
    void addElements() override;
    void updateSize() override;
    void positionElements() override;

private:
    std::shared_ptr<app::AutoLabel> nick_;
};

}  // namespace vesk::screens::game
