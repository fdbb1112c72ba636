#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/IInjectable.hpp"
#include "game/achievements/Achievement.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::game {

// The deck of 26 shared card records and the (unused) achievement list.
class GameAssetsModel : public foundation::IInjectable {
public:
    static inline const std::string ID = "GameAssetsModel.ID";  // registry id

    using AchievementList = std::vector<std::shared_ptr<Achievement>>;  // achievement records

    GameAssetsModel() : dispatcher_(std::make_shared<platform::Signal>()) {}

    void initInject() override {}
    void destroy() override {}
    // A signal on which nothing is dispatched.
    std::shared_ptr<platform::Signal> dispatcher() override { return dispatcher_; }

    // The deck in file order as read (later shuffled in place); null until the deck step has run.
    std::shared_ptr<CardVector> cardInfoList;
    // Nothing fills or reads it.
    std::shared_ptr<AchievementList> achievements;

private:
    std::shared_ptr<platform::Signal> dispatcher_;  // the own signal
};

}  // namespace vesk::game
