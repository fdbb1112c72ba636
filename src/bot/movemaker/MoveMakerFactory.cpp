/*
 * Turns a round's contract and the seat's role into a card-play policy and readies that policy for
 * the seat. One entry point builds a new object and another reuses a kept one, but both read
 * contract and role from the seat, reduce them to a kind and end in the same setup routine. A kept
 * policy has to forget its last round before that setup, while a new one goes straight to it.
 */
#include "bot/movemaker/MoveMakerFactory.hpp"

#include "bot/movemaker/GaldsMoveMaker.hpp"
#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerMazais.hpp"
#include "bot/movemaker/VeskMoveMakerLielais.hpp"
#include "bot/movemaker/VeskMoveMakerMazais.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/KnownIds.hpp"
#include "game/domain/PlayerRole.hpp"

namespace vesk::bot {

namespace {

// The contract of the seat's current round; the standard contract before there is one.
std::string contractOf(const game::IGameManager& seat) {
    const auto round = seat.currentRound();
    return round ? round->type() : game::GameType::NORMAL;
}

}  // namespace

// The table game is decided before the role matters, and a role other than the declarer's counts
// as a defender's. A defender in the little contract gets the same kind as in the standard one, so
// MoveMakers serves both from one kept object. COUNT is never returned, which keeps the result
// usable as an index into kept_.
MoveMakerFactory::Kind MoveMakerFactory::kindOf(const std::string& contract, const std::string& role) {
    const bool declarer = role == game::PlayerRole::LIELAIS;
    if (contract == game::GameType::GALDS) return Kind::TABLE_GAME;
    if (contract == game::GameType::MAZA_VESK) return declarer ? Kind::LITTLE_DECLARER : Kind::DEFENDER;
    if (contract == game::GameType::VESK) return declarer ? Kind::VESK_DECLARER : Kind::VESK_DEFENDER;
    return declarer ? Kind::DECLARER : Kind::DEFENDER;
}

std::unique_ptr<IVeskBotMoveMaker> MoveMakerFactory::create(Kind kind) {
    switch (kind) {
        case Kind::TABLE_GAME: return std::make_unique<GaldsMoveMaker>();
        case Kind::LITTLE_DECLARER: return std::make_unique<MazaVeskMoveMakerLielais>();
        case Kind::VESK_DECLARER: return std::make_unique<VeskMoveMakerLielais>();
        case Kind::VESK_DEFENDER: return std::make_unique<VeskMoveMakerMazais>();
        case Kind::DECLARER: return std::make_unique<StandardMoveMakerLielais>();
        // DEFENDER leaves the switch for the return below it, so a kind without a case of its own
        // still yields a policy and not null.
        case Kind::DEFENDER:
        case Kind::COUNT: break;
    }
    return std::make_unique<StandardMoveMakerMazais>();
}

std::unique_ptr<IVeskBotMoveMaker> MoveMakerFactory::create(const std::string& contract, const std::string& role) {
    return create(kindOf(contract, role));
}

void MoveMakerFactory::setUpForSeat(IVeskBotMoveMaker& maker, const game::IGameManager& seat,
                                    const std::string& contract, const std::string& role,
                                    const game::CardVector& deck) {
    const std::string& next = seat.nextPlayerPosition();
    const std::string& previous = seat.previousPlayerPosition();
    maker.setGameType(contract);
    maker.setPlayerID(seat.playerPosition());
    maker.setNextPlayerID(next);
    maker.setPreviousPlayerID(previous);
    maker.setRole(role);
    maker.setNextPlayerRole(seat.getPlayerRoleByID(next));
    maker.setPreviousPlayerRole(seat.getPlayerRoleByID(previous));
    maker.setTurn(1);
    maker.init(deck);
}

std::unique_ptr<IVeskBotMoveMaker> MoveMakerFactory::createForSeat(const game::IGameManager& seat,
                                                                   const game::CardVector& deck) {
    const std::string contract = contractOf(seat);
    const std::string role = seat.getPlayerRoleByID(seat.playerPosition());
    auto maker = create(contract, role);
    setUpForSeat(*maker, seat, contract, role, deck);
    return maker;
}

IVeskBotMoveMaker& MoveMakers::forSeat(const game::IGameManager& seat, const game::CardVector& deck) {
    const std::string contract = contractOf(seat);
    const std::string role = seat.getPlayerRoleByID(seat.playerPosition());
    const auto kind = MoveMakerFactory::kindOf(contract, role);
    // Taken by reference, so a policy created below lands in the array and is found again in the
    // next round of that kind.
    auto& maker = kept_[static_cast<std::size_t>(kind)];
    if (maker) {
        maker->forgetRound();  // forgets the round it last played
    } else {
        maker = MoveMakerFactory::create(kind);
    }
    MoveMakerFactory::setUpForSeat(*maker, seat, contract, role, deck);
    return *maker;
}

// A hand that matches neither name counts as second, so 2 is also the answer for an unknown text.
unsigned MoveMakers::turnOf(const std::string& hand) {
    const std::string* known = game::KnownIds::find(hand, {&game::CurrentHand::THIRD, &game::CurrentHand::FIRST});
    return known == &game::CurrentHand::THIRD ? 3 : known == &game::CurrentHand::FIRST ? 1 : 2;
}

void MoveMakers::clear() {
    for (auto& maker : kept_) {
        // A slot whose kind never came up is empty and is skipped. After the reset, forSeat builds
        // that policy anew.
        if (maker) maker->destroy();
        maker.reset();
    }
}

}  // namespace vesk::bot
