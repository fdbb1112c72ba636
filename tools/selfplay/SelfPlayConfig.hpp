#pragma once

#include <memory>
#include <string>

#include "GameServicesConfig.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::tools {

// The services a game needs without a screen, with the deck read from the card data.
class SelfPlayConfig : public GameServicesConfig {
public:
    explicit SelfPlayConfig(const std::string& cardConfigPath);

    // The deck of the card data, or (with a diagnostic) the built-in one when the file is unusable.
    static game::CardVector loadDeck(const std::string& cardConfigPath);
};

}  // namespace vesk::tools
