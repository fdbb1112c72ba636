#pragma once

#include <memory>
#include <string>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/service/GameModel.hpp"

namespace vesk::game {

// The game service: the lists of known games and users.
class GameController : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "GameController.ID";  // registry id

    GameController() = default;

    // Looks up the model.
    void initInject() override;

    // The model's lists; empty stand-ins before initInject.
    std::shared_ptr<GameModel::GameList> gamelist() const;
    void setGamelist(std::shared_ptr<GameModel::GameList> value);
    std::shared_ptr<GameModel::PlayerList> playerList() const;
    void setPlayerList(std::shared_ptr<GameModel::PlayerList> value);

    // Registers the user unless that same record is registered.
    void addUser(const UserPtr& user);
    // Removes that record from the users.
    void removeUser(const UserPtr& user);
    // Removes the user that getUserByID finds.
    void removeUserByID(const std::string& id);
    // The first registered user whose userID equals `id`, or null.
    UserPtr getUserByID(const std::string& id) const;

    // Appends the game to the list.
    void addGame(const GamePtr& game);
    // Removes the game's listeners, takes it out of the list and destroys it.
    void removeGame(const GamePtr& game);
    // The first game whose id equals `id`, or null.
    GamePtr getGameByID(const std::string& id) const;
    // Empties both lists.
    void clean();

    // Uses this model instead of the registry's (tests and the registry itself).
    void setModel(std::shared_ptr<GameModel> model) { model_ = std::move(model); }

private:
    std::shared_ptr<GameModel> model_;  // holds the games and users
};

}  // namespace vesk::game
