#pragma once

#include "bot/movemaker/AbstractBotMoveMaker.hpp"

namespace vesk::bot {

// A defender's play against the declarer of the standard and the little contract: it plays with its partner,
// by where the declarer sits in the trick, whether the partner holds the trick and the points on the table.
class StandardMoveMakerMazais : public AbstractBotMoveMaker {
protected:
    // The card to lead.
    game::CardPtr choseTurnStartCard(const game::CardVector& allowed) override;
    // The answer: as second hand with one card on the table, as third hand with two.
    game::CardPtr choseAntwortCard(const game::CardVector& allowed) override;

    // Leading with the declarer third: the plain cards whose lowest-point card is led first.
    virtual game::CardVector partnerSecondLeadCards(const game::CardVector& allowed) const;
    // The answer with one card on the table.
    virtual game::CardPtr attackingSeconHandCard(const game::CardVector& allowed);
    // The answer with two cards on the table.
    game::CardPtr attackingThirdHandCard(const game::CardVector& allowed);
};

}  // namespace vesk::bot
