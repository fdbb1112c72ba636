#pragma once

#include <memory>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Quad.hpp"
#include "screens/info/MiniRulesCardValuePage.hpp"
#include "screens/info/MiniRulesCardWeightPage.hpp"

namespace vesk::screens::info {

// The short rules' content: the trump order on the left, the card values on the right, a thin line between.
class MiniRulesPage : public foundation::ExtendedSprite {
public:
    static constexpr double PAGE_MARGIN = 20.0;

    MiniRulesPage();

    const std::shared_ptr<MiniRulesCardWeightPage>& left() const { return left_; }
    const std::shared_ptr<MiniRulesCardValuePage>& right() const { return right_; }
    const std::shared_ptr<platform::Quad>& line() const { return line_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onPageReady(platform::Event& event);

    std::shared_ptr<MiniRulesCardWeightPage> left_;
    std::shared_ptr<MiniRulesCardValuePage> right_;
    std::shared_ptr<platform::Quad> line_;
    unsigned leftWidth_ = 0;
    int readyPages_ = 0;
};

}  // namespace vesk::screens::info
