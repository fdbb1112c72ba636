#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/KeyPairVO.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "game/service/CurrentGameModel.hpp"
#include "game/vo/CardVO.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/RoundVO.hpp"

namespace vesk::screens::tutorial {

// The tutorial's state for the app's life: its game record, chat list, scripted cards and the trick in play.
// Only the tutorial's presenter fills and empties it; the cards in its lists are the deck's own records.
class TutorialModel : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "TutorialModel.ID";  // registry id

    // The chat list has the game's type, so the tab menu's chat panel shows either.
    using MessageList = vesk::game::CurrentGameModel::MessageList;
    using CardList = std::vector<vesk::game::CardPtr>;
    using PairList = std::vector<std::shared_ptr<foundation::KeyPairVO>>;

    // Makes the game record "tutorial_game" (little contract and table game on), the chat list and the card lists.
    TutorialModel();

    // Appends the pair (seat, card) to the trick in play.
    void playCard(const std::string& position, const vesk::game::CardPtr& card);
    // The card that the seat has played to the trick in play, or null.
    vesk::game::CardPtr getPlayedCardByUserPosition(const std::string& position) const;
    // Empties every list, removes the game's users and destroys the round; the state becomes "".
    void clear();

    const std::shared_ptr<vesk::game::GameVO>& gameInfo() const { return gameInfo_; }
    const std::shared_ptr<MessageList>& messageList() const { return messageList_; }
    const vesk::game::RoundPtr& currentRound() const { return currentRound_; }
    void setCurrentRound(vesk::game::RoundPtr round) { currentRound_ = std::move(round); }
    const std::string& currentState() const { return currentState_; }
    void setCurrentState(std::string state) { currentState_ = std::move(state); }
    // The lists, changed in place by the presenter.
    CardList& digingCardList() { return digingCardList_; }
    CardList& currentHandCards() { return currentHandCards_; }
    PairList& currentCardsInPlay() { return currentCardsInPlay_; }
    const PairList& currentCardsInPlay() const { return currentCardsInPlay_; }
    CardList& tableCards() { return tableCards_; }

private:
    std::shared_ptr<vesk::game::GameVO> gameInfo_;
    std::shared_ptr<MessageList> messageList_;
    vesk::game::RoundPtr currentRound_;
    std::string currentState_;
    CardList digingCardList_;
    CardList currentHandCards_;
    PairList currentCardsInPlay_;
    CardList tableCards_;
};

}  // namespace vesk::screens::tutorial
