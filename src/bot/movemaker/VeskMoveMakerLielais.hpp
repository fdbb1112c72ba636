#pragma once

#include "bot/movemaker/StandardMoveMakerLielais.hpp"

namespace vesk::bot {

// The declarer's play in the vesk contract: the standard declarer's play, except that when it trumps a
// plain lead as second hand with few of that suit left it never waits for the opponents' point diamonds.
class VeskMoveMakerLielais : public StandardMoveMakerLielais {
protected:
    // Never waits for the opponents' point diamonds when few of the led suit are left.
    game::CardPtr ruffAsSecondHand(unsigned left, const game::CardVector& allowed) override;
};

}  // namespace vesk::bot
