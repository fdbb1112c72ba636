#pragma once

#include <memory>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "screens/info/CardWeightTableLeft.hpp"
#include "screens/info/CardWeightTableRight.hpp"

namespace vesk::screens::info {

// The trump order in two tables side by side; as high as the taller one.
class CardWeightTableContainer : public foundation::ExtendedSprite {
public:
    static constexpr int TABLE_MARGIN = 10;

    CardWeightTableContainer();

    const std::shared_ptr<CardWeightTableLeft>& left() const { return left_; }
    const std::shared_ptr<CardWeightTableRight>& right() const { return right_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onTableReady(platform::Event& event);

    std::shared_ptr<CardWeightTableLeft> left_;
    std::shared_ptr<CardWeightTableRight> right_;
    int readyTables_ = 0;
};

}  // namespace vesk::screens::info
