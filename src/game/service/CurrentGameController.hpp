#pragma once

#include <memory>
#include <string>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/service/CurrentGameModel.hpp"

namespace vesk::game {

class PlayerController;

// The current-game service: the chat list and the in-game log's signals.
class CurrentGameController : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "CurrentGameController.ID";  // registry id

    CurrentGameController() = default;

    // Looks up the model and the player service.
    void initInject() override;
    // Does nothing.
    void init() {}

    // Raises "LogEvent.ADD_LOG_MESSAGE" with the line.
    void addLogMessage(const std::string& message);
    // Raises "LogEvent.CLEAR".
    void clearLog();
    // Empties the chat list, then clears the log.
    void clean();

    // The chat list, or null before initInject.
    std::shared_ptr<CurrentGameModel::MessageList> messageList() const;
    // Stores the flag and raises "CurrentGameControllerEvent.MESSAGE_ADDED", whatever the value.
    bool messageUptade() const { return model_ && model_->messageUptade; }
    void setMessageUptade(bool value);

    // Uses this model instead of the registry's.
    void setModel(std::shared_ptr<CurrentGameModel> model) { model_ = std::move(model); }

private:
    std::shared_ptr<CurrentGameModel> model_;  // holds the chat list
    std::shared_ptr<PlayerController> playerController_;  // the user's record
};

}  // namespace vesk::game
