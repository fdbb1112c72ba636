#pragma once

#include "screens/info/CardWeightTableBase.hpp"

namespace vesk::screens::info {

// The eight strongest trumps: the queens, then the jacks, by suit.
class CardWeightTableLeft : public CardWeightTableBase {
public:
    CardWeightTableLeft() : CardWeightTableBase(8, "card_weight_left") {}

protected:
    std::string getCardTypeByRow(unsigned row) override;
    std::string getCardSuitByRow(unsigned row) override;
};

}  // namespace vesk::screens::info
