/*
 * Stores the arrival callback that handArrival runs before its signal dispatch.
 */
#include "game/connection/IGameConnection.hpp"

namespace vesk::game {

bool IGameConnection::holdArrival(Arrival arrival) {
    arrival_.set(std::move(arrival));
    return true;
}

}  // namespace vesk::game
