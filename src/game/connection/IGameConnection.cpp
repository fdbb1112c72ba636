#include "game/connection/IGameConnection.hpp"

#include "game/connection/GameConnectionEvent.hpp"

namespace vesk::game {

bool IGameConnection::holdArrival(Arrival arrival) {
    arrival_ = arrival ? std::make_shared<const Arrival>(std::move(arrival)) : nullptr;
    return true;
}

void IGameConnection::handArrival(const std::shared_ptr<CommunicationMessage>& msg) {
    if (const auto arrival = arrival_) (*arrival)(msg);
    // Held for the dispatch: a listener may destroy this transport from inside it.
    const auto signal = dispatcher();
    if (signal && signal->hears(GameConnectionEvent::MESSAGE_RECIEVED)) {
        signal->dispatch(GameConnectionEvent::MESSAGE_RECIEVED, this, msg);
    }
}

}  // namespace vesk::game
