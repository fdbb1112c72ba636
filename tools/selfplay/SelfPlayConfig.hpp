#pragma once

#include <memory>
#include <string>

#include "foundation/injection/AbstractInjectConfig.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::tools {

// The services a game needs without a screen, registered as the app registers them (models first), with the
// deck read from the card data.
class SelfPlayConfig : public foundation::AbstractInjectConfig {
public:
    explicit SelfPlayConfig(const std::string& cardConfigPath);

    // The deck of the card data, or (with a diagnostic) the built-in one when the file is unusable.
    static game::CardVector loadDeck(const std::string& cardConfigPath);
};

}  // namespace vesk::tools
