#pragma once

#include <memory>
#include <utility>

#include "foundation/injection/AbstractInjectConfig.hpp"
#include "game/service/GameAssetsModel.hpp"
#include "game/service/GameServiceRows.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::tools {

// The game-state services a game needs without a screen, from the rows the app registers (models first, in the
// app's order), holding the given deck. Header-only so the engine and computer-player tests register the very
// same list.
class GameServicesConfig : public foundation::AbstractInjectConfig {
public:
    explicit GameServicesConfig(game::CardVector deck) {
        for (const auto* rows : {&game::gameModelRows(), &game::gameControllerRows()}) {
            for (const auto& row : *rows) {
                auto service = row.make();
                if (auto assets = std::dynamic_pointer_cast<game::GameAssetsModel>(service)) {
                    assets->cardInfoList = std::make_shared<game::CardVector>(std::move(deck));
                }
                addInjectable(row.id, std::move(service));
            }
        }
    }
};

}  // namespace vesk::tools
