#include "game/connection/IGameConnection.hpp"

#include "game/connection/GameConnectionEvent.hpp"

namespace vesk::game {

bool IGameConnection::holdArrival(Arrival arrival) {
    arrival_.set(std::move(arrival));
    return true;
}

void IGameConnection::handArrival(const std::shared_ptr<CommunicationMessage>& msg,
                                  const std::shared_ptr<platform::Signal>& signal) {
    arrival_(msg);
    // A listener may destroy this transport and its signal from inside the dispatch: the signal allows it.
    if (signal && signal->hears(GameConnectionEvent::MESSAGE_RECIEVED)) {
        signal->dispatch(GameConnectionEvent::MESSAGE_RECIEVED, this, msg);
    }
}

}  // namespace vesk::game
