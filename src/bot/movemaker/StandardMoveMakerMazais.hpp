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

    // What the second hand weighs when it answers the lead.
    struct SecondHand {
        game::CardPtr led;     // the card on the table
        bool ledTrump;         // whether it is a trump
        bool canFollow;        // whether the hand holds the led suit
        bool canBeat;          // whether the hand can take the trick
        unsigned value;        // the led card's points
        bool declarerLed;      // whether the declarer led (the partner plays third)
        game::CardPtr winner;  // the card that holds the trick now
    };
    // The second hand's view of the trick on the table.
    SecondHand secondHand(const game::CardVector& allowed) const;
    // Following a plain lead as second hand: with `ledPlainLeftAtMost` or fewer cards of the suit left on the
    // other hands and the declarer leading, the most-point card goes to the partner.
    game::CardPtr followPlainLead(const SecondHand& hand, const game::CardVector& allowed, unsigned ledPlainLeftAtMost);
    // The answer with two cards on the table.
    game::CardPtr attackingThirdHandCard(const game::CardVector& allowed);
};

}  // namespace vesk::bot
