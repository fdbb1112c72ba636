#pragma once

#include <cstdint>
#include <string>

#include "game/vo/CardVO.hpp"

namespace vesk::bot {

// A computer player's bid and burial, from the hand alone: the bid by fixed weights per card against fixed
// thresholds, the burial by the number of trumps and a preference among the plain cards. Randomness only
// breaks ties. It keeps nothing from one call to the next but the arguments of the last one.
class DecissionMaker {
public:
    // The rejection weight is its negative; the little-contract weight starts from it.
    static constexpr std::int32_t MAX_POINTS = 140;
    // The vesk weight must exceed this.
    static constexpr std::int32_t VESK_THRESHOLD = 100;
    // The standard weight must reach this.
    static constexpr std::int32_t STANDARD_THRESHOLD = 80;
    // The little-contract weight must reach this (see countMazaVeskWeight).
    static constexpr std::int32_t MAZA_VESK_THRESHOLD = 100;

    // The bid for eight dealt cards in bidding hand `hand`: "take_vesk", "take_little_vesk" (only with
    // `mazaVesk`), "take_cards" or "pass_turn".
    std::string getDecission(const game::CardVector& cards, const std::string& hand, bool mazaVesk);
    // Two distinct cards of the ten-card hand (in the seat's sorted order) to bury; the hand is not changed.
    game::CardVector diggCards(const game::CardVector& cards);

    // The weight of the hand for the vesk contract.
    std::int32_t countVeskWeight() const;
    // The weight of the hand for the standard contract in the current bidding hand.
    std::int32_t countStandardWeight() const;
    // The weight of the hand for the little contract.
    std::int32_t countMazaVeskWeight() const;

private:
    // The bid from the kept arguments.
    std::string makeDecission() const;
    // The two cards to bury from the kept hand.
    game::CardVector getDiggingCards() const;
    // Two of the plain cards (at least three of them) to bury.
    game::CardVector getWeakestCards(const game::CardVector& plain) const;
    // The plain cards left once an ace or 10 worth keeping is set aside.
    game::CardVector getValuableCards(const game::CardVector& plain) const;
    // The pair with the most points, preferring a pair of one suit, at random among equals.
    game::CardVector getMostPointCombination(const game::CardVector& cards) const;
    // The weakest trump of the hand that is not `except`.
    game::CardPtr weakestTrump(const game::CardVO* except) const;

    // The little-contract option of the current bid.
    bool mazaVesk = false;
    // The bidding hand of the current bid.
    std::string hand;
    // The hand of the current call.
    game::CardVector cardList;
};

}  // namespace vesk::bot
