#pragma once

#include "screens/info/CardWeightTableBase.hpp"

namespace vesk::screens::info {

// The other six trumps: the diamonds below the jacks.
class CardWeightTableRight : public CardWeightTableBase {
public:
    CardWeightTableRight() : CardWeightTableBase(6, "card_weight_right") {}

protected:
    std::string getCardTypeByRow(unsigned row) override;
    std::string getCardSuitByRow(unsigned row) override;
};

}  // namespace vesk::screens::info
