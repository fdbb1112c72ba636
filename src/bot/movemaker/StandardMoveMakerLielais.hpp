#pragma once

#include "bot/movemaker/AbstractBotMoveMaker.hpp"

namespace vesk::bot {

// The declarer's play in the standard contract: leads a safe plain ace or 10, else a trump that draws the
// opponents' top, and answers by winning cheaply where the table is worth it, else giving the fewest points.
class StandardMoveMakerLielais : public AbstractBotMoveMaker {
protected:
    // The card to lead.
    game::CardPtr choseTurnStartCard(const game::CardVector& allowed) override;
    // The answer: as second hand with one card on the table, as third hand with two.
    game::CardPtr choseAntwortCard(const game::CardVector& allowed) override;

    // Second hand, void in the led plain suit while holding a trump: the trump to play, by `left`, the led
    // suit's plain cards still unseen. Empty when none of its steps gives a card.
    virtual game::CardPtr ruffAsSecondHand(unsigned left, const game::CardVector& allowed);

private:
    // The answer with one card on the table.
    game::CardPtr attackingSeconHandCard(const game::CardVector& allowed);
    // The answer with two cards on the table.
    game::CardPtr attackingThirdHandCard(const game::CardVector& allowed);
};

}  // namespace vesk::bot
