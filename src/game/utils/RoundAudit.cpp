#include "game/utils/RoundAudit.hpp"

#include <map>

#include "game/domain/GameType.hpp"
#include "game/parser/CardConfigParser.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

std::string RoundAudit::fault(const Input& in) {
    std::string why;
    if (!CardConfigParser::checkDeck(in.deck, why)) return "the deck is not the deck of Vesk: " + why;

    std::map<const CardVO*, int> places;
    for (const auto& card : in.deck) places[card.get()] = 0;
    std::string stray;
    const auto count = [&places, &stray](const CardPtr& card) {
        const auto it = card ? places.find(card.get()) : places.end();
        if (it == places.end()) {
            stray = card ? card->id() : std::string("a missing card");
            return;
        }
        ++it->second;
    };
    int gamePoints = 0;
    for (const auto& seat : in.seats) {
        if (const auto* tricks = RoundUtils::getTricksByPlayerID(seat, &in.round)) {
            for (const auto& trick : *tricks) {
                if (!trick) continue;
                for (const auto& pair : trick->cardList()) count(pair ? TrickUtils::cardOf(pair.get()) : nullptr);
            }
        }
        gamePoints += RoundUtils::getRoundGamePointsByPlayerID(seat, &in.round);
    }
    for (const auto& hand : in.hands) {
        for (const auto& card : hand) count(card);
    }
    for (const auto& card : in.aside) count(card);

    if (!stray.empty()) return stray + " is not a card of the deck";
    for (const auto& [card, seen] : places) {
        if (seen != 1) return card->id() + " is in " + std::to_string(seen) + " places";
    }
    // The table game with two losers gives -2, -2 and +2: it alone is not zero-sum.
    if (gamePoints != 0 && in.round.type() != GameType::GALDS) return "the game points sum to " + std::to_string(gamePoints);
    return {};
}

}  // namespace vesk::game
