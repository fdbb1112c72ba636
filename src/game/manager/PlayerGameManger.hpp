#pragma once

#include <memory>
#include <string>

#include "game/manager/AbstractGameManager.hpp"
#include "game/manager/ITextProvider.hpp"

namespace vesk::game {

class CurrentGameController;

// The user's seat: the round engine with the user's pacing. Its bid leaves only when the game screen resumes it,
// its log lines go to the in-game log in the chosen language, and it answers the trick and round ends that it
// closed itself straight to its own counter, without the transport.
class PlayerGameManger : public AbstractGameManager {
public:
    // The language service's registry id and the collection of the log texts.
    static inline const std::string LANGUAGE_SERVICE_ID = "LanguageController.ID";
    static inline const std::string LOG_COLLECTION = "log";

    PlayerGameManger() = default;

    // Looks up the language and the chat-and-log services, then sets the seat up.
    void init(const GamePtr& game, const UserPtr& player) override;
    // Records the bid at once and holds its sending back until the next resumeTrading.
    void addDecision(const std::string& decision) override;
    // Drops the current round, then answers the round end once (to itself directly when it closed the round).
    void sendEndRoundMessage() override;
    // Tears the seat down and drops the two services.
    void destroy() override;
    // Answers the trick end once (to itself directly when it closed the trick).
    void sendEndTurnMessage() override;

    // Uses this text source instead of the registry's language service.
    void setTextProvider(std::shared_ptr<ITextProvider> provider) { languageController = std::move(provider); }

protected:
    // The text of the id in the language collection "log"; the empty text when it is missing.
    std::string getLogMessage(const std::string& messageID) override;
    // Passes the line to the in-game log.
    void sendLogMessage(const std::string& message) override;
    // Sends the answer to the seat that closed the trick or round (to itself directly), once: `closer` is
    // emptied first.
    void answerCloserOnce(std::string& closer, const std::shared_ptr<CommunicationMessage>& answer);

    std::shared_ptr<ITextProvider> languageController;             // the language service, borrowed
    std::shared_ptr<CurrentGameController> currentGameController;  // the chat and log service, borrowed
};

}  // namespace vesk::game
