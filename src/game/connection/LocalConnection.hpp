#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/connection/IGameConnection.hpp"
#include "game/connection/IVeskBot.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserVO.hpp"

namespace vesk::game {

class GameController;

// The in-process transport of a single-player game: it seats the two computer players in this process and
// hands every message straight back as received, so delivery is synchronous.
class LocalConnection : public IGameConnection {
public:
    // The address it reports for the local user.
    static inline const std::string HUMAN_USER = "human_user";
    // The computer players' user ids, seated in this order.
    static inline const std::string PLAYER_1 = "player_1";
    static inline const std::string PLAYER_2 = "player_2";

    // Makes a computer player for a user record. The computer players live in the layer above the engine, so
    // whoever composes the app installs theirs (see setBotFactory).
    using BotFactory = std::function<std::shared_ptr<IVeskBot>(const UserPtr&)>;

    // The transport for `game`; `factory` makes its computer players (the installed one when empty).
    explicit LocalConnection(GamePtr game, BotFactory factory = {});
    ~LocalConnection() override;

    // The factory every LocalConnection uses unless given its own; set once at start-up.
    static void setBotFactory(BotFactory factory);
    static const BotFactory& botFactory();

    // --- IGameConnection ---
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    void setCentralDispatcher(std::shared_ptr<platform::Signal> bus) override { centralDispatcher_ = std::move(bus); }
    std::shared_ptr<platform::Signal> centralDispatcher() const override { return centralDispatcher_; }
    // Reports "human_user", seats and initialises a computer player for "player_1", then "player_2".
    void connectToServer() override;
    // Reports "GameConnectionEvent.DISCONECTED" at once.
    void disconnectFromServer() override;
    // Hands the message back once for each user of the game other than its sender.
    void sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) override;
    // Addresses the message to `id` and hands it back when a user of the game has that address.
    void sendMessageToUser(const std::string& id, const std::shared_ptr<CommunicationMessage>& msg) override;
    // Removes and destroys the game, empties the game service, then destroys both computer players.
    void destroy() override;
    bool setArrival(Arrival arrival) override { return holdArrival(std::move(arrival)); }

    // The computer players, in the order made.
    const std::vector<std::shared_ptr<IVeskBot>>& botList() const { return botList_; }

private:
    // Raises an id on the own signal with the transport as target.
    void raise(const std::string& id, const platform::Data& data = {});
    // Hands the message over as arrived that many times.
    void deliver(const std::shared_ptr<CommunicationMessage>& msg, std::ptrdiff_t times);

    GamePtr gameInfo;                                    // the game, given at construction
    std::shared_ptr<GameController> gameController;      // the game service, looked up when connecting
    std::shared_ptr<platform::Signal> dispatcher_;       // the own signal
    const bool& recievedHeard_;  // the own signal's flag for "GameConnectionEvent.MESSAGE_RECIEVED"
    std::vector<std::shared_ptr<IVeskBot>> botList_;     // the computer players, owned
    std::shared_ptr<platform::Signal> centralDispatcher_;  // the central bus, kept and not used
    BotFactory factory_;                                 // makes the computer players
};

}  // namespace vesk::game
