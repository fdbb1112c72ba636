#pragma once

// A real seat of a three-user game whose current round is set to a scored outcome without dealing: the contract,
// the declarer, each seat's three-card tricks and card points, and the winners. Card points of a seat that took
// no three-card trick come as a two-card trick, as the declarer's buried cards do.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/manager/AbstractGameManager.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/TrickVO.hpp"
#include "game/vo/UserVO.hpp"

namespace vesk::screens::testing {

class ScoredSeat : public vesk::game::AbstractGameManager {
public:
    static inline const std::array<std::string, 3> SEATS = {
        vesk::game::PlayerPositions::FIRST, vesk::game::PlayerPositions::SECOND, vesk::game::PlayerPositions::THIRD};

    // A seat of the user "human_user" in a game with "player_1" and "player_2", the nicks in seat order.
    static std::shared_ptr<ScoredSeat> make(const std::array<std::string, 3>& nicks = {"Anna", "Bert", "Cleo"}) {
        auto seat = std::make_shared<ScoredSeat>();
        auto game = std::make_shared<vesk::game::GameVO>("SINGLE_GAME", true, true);
        const std::array<std::string, 3> ids = {"human_user", "player_1", "player_2"};
        std::vector<vesk::game::UserPtr> users;
        for (std::size_t i = 0; i < 3; ++i) {
            users.push_back(std::make_shared<vesk::game::UserVO>(ids[i], nicks[i]));
            game->addUser(users.back());
        }
        seat->init(game, users.front());
        return seat;
    }

    // The current round becomes a scored one: `declarer` is a seat index (-1: none, every seat a defender as in
    // the table game), `winners` seat indices.
    void score(const std::string& type, int declarer, const std::array<unsigned, 3>& tricks,
               const std::array<int, 3>& points, const std::vector<int>& winners) {
        gameData->startRound(type);
        for (std::size_t s = 0; s < 3; ++s) {
            gameData->setPlayersRole(SEATS[s], static_cast<int>(s) == declarer ? vesk::game::PlayerRole::LIELAIS
                                                                              : vesk::game::PlayerRole::MAZAIS);
            for (unsigned t = 0; t < tricks[s]; ++t) {
                addTrick(SEATS[s], 3, t == 0 ? points[s] : 0);
            }
            if (tricks[s] == 0 && points[s] != 0) addTrick(SEATS[s], 2, points[s]);
        }
        vesk::game::PairList won;
        for (const int w : winners) {
            const auto& seat = SEATS[static_cast<std::size_t>(w)];
            won.push_back(std::make_shared<foundation::KeyPairVO>(seat, gameData->getPlayersRole(seat)));
        }
        currentRound()->setRoundWinners(won);
    }

private:
    void addTrick(const std::string& seat, unsigned cards, int trickPoints) {
        auto trick = std::make_shared<vesk::game::TrickVO>();
        for (unsigned c = 0; c < cards; ++c) {
            trick->cardList().push_back(std::make_shared<foundation::KeyPairVO>(seat, vesk::game::CardPtr()));
        }
        trick->setTrickPoints(trickPoints);
        gameData->addTrick(seat, trick);
    }
};

}  // namespace vesk::screens::testing
