#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/manager/IGameDataManager.hpp"
#include "game/referee/IVeskReferee.hpp"

namespace vesk::game {

// The round data of one seat, scored by its own referee.
class GameDataManager : public IGameDataManager {
public:
    GameDataManager() = default;

    void init() override;
    void destroy() override;

    void playCard(const std::string& player, const CardPtr& card) override;
    void addTrick(const std::string& player, const TrickPtr& trick) override;
    void addPlayerDecision(const std::string& player, const std::string& decision) override;
    void clearPlayerDecisions() override { playerDecisions_.clear(); }
    std::string getPlayerDecision(const std::string& player) const override;
    std::string getWinnerOfPreviousTurn() const override;
    int getTotalPlayerPoints(const std::string& player) const override;
    std::string getPlayersRole(const std::string& player) const override;
    void setPlayersRole(const std::string& player, const std::string& role) override;
    void addTableCardsToHandAndSort() override;
    std::string getUserPositionByRole(const std::string& role) const override;
    void startRound(const std::string& type) override;
    void endRound() override;
    void startTurn() override {}
    void endTurn() override;
    void cleanPreviousRound() override;

    const std::string& currentState() const override { return currentState_; }
    void setCurrentState(const std::string& state) override;
    CardVector& playingCards() override { return playingCards_; }
    void setPlayingCards(CardVector cards) override;
    const CardVector& tableCards() const override { return tableCards_; }
    void setTableCards(CardVector cards) override;
    bool shouldRoundBeHalted() const override;
    const std::vector<RoundPtr>& roundList() const override { return roundList_; }
    const RoundPtr& currentRound() const override { return currentRound_; }
    std::string roundType() const override { return currentRound_ ? currentRound_->type() : std::string(); }
    const PairList& droppedCards() const override { return droppedCards_; }
    const PairList& currentCardsInPlay() const override { return currentCardsInPlay_; }
    const PairList& playerDecisions() const override { return playerDecisions_; }
    const PairList& gameTotalPoints() const override { return gameTotalPoints_; }
    const PairList& roleList() const override { return roleList_; }
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }

private:
    // The text value of a pair, or the empty text.
    static std::string textOf(const foundation::KeyPairVO* pair);
    // Lets the current round go; a scored one stays in the finished rounds without its tricks, which nothing
    // reads once the round is over.
    void retireCurrentRound();

    std::string currentState_;                      // a GameState id, empty before the first store
    CardVector playingCards_;                       // the own hand
    CardVector tableCards_;                         // the deal's two table cards
    PairList droppedCards_;                         // (seat, TrickPtr) of the current round
    PairList playerDecisions_;                      // (seat, bid) of the current bidding
    std::shared_ptr<platform::Signal> dispatcher_;  // the store's signal
    PairList currentCardsInPlay_;                   // (seat, CardPtr) of the trick on the table
    RoundPtr currentRound_;                         // the round being played or just scored
    std::vector<RoundPtr> roundList_;               // the finished rounds, oldest first
    std::unique_ptr<IVeskReferee> referee_;         // scores the rounds
    PairList gameTotalPoints_;                      // (seat, int) running totals
    PairList roleList_;                             // (seat, role) of the current round
};

}  // namespace vesk::game
