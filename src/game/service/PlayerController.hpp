#pragma once

#include <memory>
#include <string>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/service/PlayerModel.hpp"

namespace vesk::game {

// The player service: the local user ("human_user") and the current game, passed through to the model.
class PlayerController : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "PlayerController.ID";  // registry id

    PlayerController() = default;

    // Looks up the model.
    void initInject() override;

    // The local user's record, or null.
    UserPtr playerData() const { return model_ ? model_->playerData() : nullptr; }
    void setPlayerData(UserPtr value) {
        if (model_) model_->setPlayerData(std::move(value));
    }
    // The current game, or null; never cleared.
    GamePtr currentGame() const { return model_ ? model_->currentGame() : nullptr; }
    void setCurrentGame(GamePtr value) {
        if (model_) model_->setCurrentGame(std::move(value));
    }
    // Whether the current game holds three users, one of them the local user.
    bool isPlaying() const { return model_ && model_->isPlaying(); }

    // Uses this model instead of the registry's.
    void setModel(std::shared_ptr<PlayerModel> model) { model_ = std::move(model); }

private:
    std::shared_ptr<PlayerModel> model_;  // holds the user's record and game
};

}  // namespace vesk::game
