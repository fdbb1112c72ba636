#pragma once

#include <string>

namespace vesk::screens::game {

// The gesture controller's signal id: (id, the controller, the double-tapped Card as shared_ptr<Card>).
class CardControllEvent {
public:
    static inline const std::string DOUBLE_TAP = "CardControllEvent.DOUBLE_TAP";
};

}  // namespace vesk::screens::game
