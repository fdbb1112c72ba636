#pragma once

#include "bot/movemaker/StandardMoveMakerMazais.hpp"

namespace vesk::bot {

// A defender's play against the vesk declarer: the standard defender's third hand, a lead that opens the
// partner's longer suit, and a second-hand answer of its own.
class VeskMoveMakerMazais : public StandardMoveMakerMazais {
protected:
    // The longer plain suits, where the standard defender leads from the short ones.
    game::CardVector partnerSecondLeadCards(const game::CardVector& allowed) const override;
    // The vesk defender's own second-hand answer.
    game::CardPtr attackingSeconHandCard(const game::CardVector& allowed) override;
};

}  // namespace vesk::bot
