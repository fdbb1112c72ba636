#pragma once

#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"

namespace vesk::bot {

// Every computer player's play in the table game, where the most tricks lose: the little-contract declarer's
// play, except that its lead ignores what others have played and a trick it cannot avoid with a trump it
// takes with its strongest trump.
class GaldsMoveMaker : public MazaVeskMoveMakerLielais {
protected:
    // The short suits' low cards, whether or not another seat has played their suit.
    game::CardVector lowLeadCards(const game::CardVector& allowed) const override;
    // A random plain card, else the weakest trump.
    game::CardPtr leadWithoutLowCards(const game::CardVector& allowed) const override;
    // The strongest trump: a trick it cannot avoid it takes high.
    game::CardPtr trumpOverWinner(const game::CardVector& allowed) const override;
};

}  // namespace vesk::bot
