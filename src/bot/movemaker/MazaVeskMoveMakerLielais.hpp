#pragma once

#include "bot/movemaker/AbstractBotMoveMaker.hpp"

namespace vesk::bot {

// The declarer's play in the little contract, which it loses by taking any trick: it leads low cards of short
// unplayed suits, follows low, stays under the winning trump, and throws its highest plain cards away first.
class MazaVeskMoveMakerLielais : public AbstractBotMoveMaker {
protected:
    // The card to lead.
    game::CardPtr choseTurnStartCard(const game::CardVector& allowed) override;
    // The answer: as second hand with one card on the table, as third hand with two.
    game::CardPtr choseAntwortCard(const game::CardVector& allowed) override;

    // The candidates of the first lead step.
    virtual game::CardVector lowLeadCards(const game::CardVector& allowed) const;
    // The lead once no low card of a short suit qualifies.
    virtual game::CardPtr leadWithoutLowCards(const game::CardVector& allowed) const;
    // The trump to play when every allowed trump beats the winning card.
    virtual game::CardPtr trumpOverWinner(const game::CardVector& allowed) const;

private:
    // The answer with one card on the table.
    game::CardPtr attackingSeconHandCard(const game::CardVector& allowed);
    // The answer with two cards on the table.
    game::CardPtr attackingThirdHandCard(const game::CardVector& allowed);
    // The one list both answers follow.
    game::CardPtr answer(const game::CardVector& allowed);
};

}  // namespace vesk::bot
