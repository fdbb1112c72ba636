#pragma once

#include <string>

#include "GameServicesConfig.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::tools {

// The services a game needs without a screen, with the deck read from the card data.
class SelfPlayConfig : public GameServicesConfig {
public:
    explicit SelfPlayConfig(game::CardVector deck) : GameServicesConfig(std::move(deck)) {}

    // Reads the deck of the card data into `deck`; false with the reason, as the app's deck step gives it, when
    // the file is missing, unreadable or not the deck of Vesk.
    static bool loadDeck(const std::string& cardConfigPath, game::CardVector& deck, std::string& why);
};

}  // namespace vesk::tools
