#include "bot/movemaker/MoveMakerFactory.hpp"

#include "bot/movemaker/GaldsMoveMaker.hpp"
#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerMazais.hpp"
#include "bot/movemaker/VeskMoveMakerLielais.hpp"
#include "bot/movemaker/VeskMoveMakerMazais.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerRole.hpp"

namespace vesk::bot {

std::unique_ptr<IVeskBotMoveMaker> MoveMakerFactory::create(const std::string& contract, const std::string& role) {
    const bool declarer = role == game::PlayerRole::LIELAIS;
    if (contract == game::GameType::GALDS) return std::make_unique<GaldsMoveMaker>();
    if (contract == game::GameType::MAZA_VESK) {
        if (declarer) return std::make_unique<MazaVeskMoveMakerLielais>();
        return std::make_unique<StandardMoveMakerMazais>();
    }
    if (contract == game::GameType::VESK) {
        if (declarer) return std::make_unique<VeskMoveMakerLielais>();
        return std::make_unique<VeskMoveMakerMazais>();
    }
    if (declarer) return std::make_unique<StandardMoveMakerLielais>();
    return std::make_unique<StandardMoveMakerMazais>();
}

std::unique_ptr<IVeskBotMoveMaker> MoveMakerFactory::createForSeat(const game::IGameManager& seat,
                                                                   const game::CardVector& deck) {
    const auto round = seat.currentRound();
    const std::string type = round ? round->type() : game::GameType::NORMAL;
    const std::string own = seat.playerPosition();
    const std::string next = seat.nextPlayerPosition();
    const std::string previous = seat.previousPlayerPosition();
    const std::string role = seat.getPlayerRoleByID(own);
    auto maker = create(type, role);
    maker->setGameType(type);
    maker->setPlayerID(own);
    maker->setNextPlayerID(next);
    maker->setPreviousPlayerID(previous);
    maker->setRole(role);
    maker->setNextPlayerRole(seat.getPlayerRoleByID(next));
    maker->setPreviousPlayerRole(seat.getPlayerRoleByID(previous));
    maker->setTurn(1);
    maker->init(deck);
    return maker;
}

}  // namespace vesk::bot
