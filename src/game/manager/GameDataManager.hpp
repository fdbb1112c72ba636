#pragma once

#include <array>
#include <cstdint>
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
    void clearPlayerDecisions() override;
    std::string getPlayerDecision(const std::string& player) const override;
    const std::string& getWinnerOfPreviousTurn() const override;
    int getTotalPlayerPoints(const std::string& player) const override;
    std::string getPlayersRole(const std::string& player) const override;
    void setPlayersRole(const std::string& player, const std::string& role) override;
    void addTableCardsToHandAndSort() override;
    const std::string& getUserPositionByRole(const std::string& role) const override;
    void startRound(const std::string& type) override;
    void endRound() override;
    void startTurn() override {}
    void endTurn() override;
    void cleanPreviousRound() override;

    const std::string& currentState() const override { return currentState_; }
    void setCurrentState(const std::string& state) override;
    void setStoreHook(std::function<void(const std::string&)> hook) override { storeHook_ = std::move(hook); }
    CardVector& playingCards() override { return playingCards_; }
    void setPlayingCards(CardVector cards) override;
    const CardVector& tableCards() const override { return tableCards_; }
    void setTableCards(CardVector cards) override;
    bool shouldRoundBeHalted() const override;
    std::vector<RoundPtr> roundList() const override;
    std::size_t finishedRoundCount() const override { return finishedRounds_.size() + currentScored_; }
    const RoundPtr& currentRound() const override { return currentRound_; }
    std::string roundType() const override { return currentRound_ ? currentRound_->type() : std::string(); }
    const PairList& droppedCards() const override { return droppedCards_; }
    const PairList& currentCardsInPlay() const override { return currentCardsInPlay_; }
    const PairList& playerDecisions() const override { return playerDecisions_; }
    const PairList& gameTotalPoints() const override { return gameTotalPoints_; }
    const PairList& roleList() const override { return roleList_; }
    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }

private:
    // One (seat, value) pair of a finished round: the seat as an index into texts_, the value a number (card
    // points reach 120 at most, game points far less) or, for a winner's role, an index into texts_.
    struct CompactPair {
        std::uint8_t seat = 0;  // index into texts_
        std::int8_t value = 0;  // points, or a text index (its bits)
    };
    // A pair list of a finished round: one pair per seat at most.
    struct CompactList {
        static constexpr std::size_t CAPACITY = 3;  // the seats of a game
        std::uint8_t size = 0;                      // pairs in use
        std::array<CompactPair, CAPACITY> pairs{};  // in list order
    };
    // What a finished round is read for afterwards, in 22 bytes instead of heap records.
    struct FinishedRound {
        static constexpr std::uint8_t WHOLE = 0xFF;  // type marker: the round did not fit and is kept whole
        std::uint8_t type = WHOLE;                   // the contract as an index into texts_
        CompactList cardPoints;                      // (seat, card points), the round's points cache
        CompactList winners;                         // (seat, role index) of the winners
        CompactList gamePoints;                      // (seat, game points)
    };

    // The text value of a pair, or the empty text.
    static const std::string& textOf(const foundation::KeyPairVO* pair);
    // A pair of the seat and the value, a spare one when there is one.
    template <class T>
    std::shared_ptr<foundation::KeyPairVO> pairFor(const std::string& seat, const T& value);
    // Keeps the last round's trick records that nobody else holds as spares for the next round's tricks.
    void keepSpareRecords();
    // Keeps a pair that nobody else holds as a spare, moving it out of `pair`.
    void keepSparePair(std::shared_ptr<foundation::KeyPairVO>& pair);
    // Lets the current round go; a scored one stays in the finished rounds without its tricks, which nothing
    // reads once the round is over.
    void retireCurrentRound();
    // The index of the text in texts_, added when new; false when the table is full.
    bool textIndex(const std::string& text, std::uint8_t& index);
    // Packs a pair list whose values are ints (or texts, when `texts`); false when it does not fit.
    bool compactList(const PairList& list, bool texts, CompactList& out);
    // Packs a scored round; false when it does not fit (it is then kept whole).
    bool compactRound(const RoundVO& round, FinishedRound& out);
    // A fresh pair list from a packed one.
    PairList expandList(const CompactList& list, bool texts) const;
    // A fresh round record from a packed one.
    RoundPtr expandRound(const FinishedRound& round) const;

    std::string currentState_;                      // a GameState id, empty before the first store
    CardVector playingCards_;                       // the own hand
    CardVector tableCards_;                         // the deal's two table cards
    PairList droppedCards_;                         // (seat, TrickPtr) of the current round
    PairList playerDecisions_;                      // (seat, bid) of the current bidding
    std::shared_ptr<platform::Signal> dispatcher_;  // the store's signal
    PairList currentCardsInPlay_;                   // (seat, CardPtr) of the trick on the table
    RoundPtr currentRound_;                         // the round being played or just scored
    unsigned currentScored_ = 0;                    // times the current round was scored into the finished rounds
    std::vector<FinishedRound> finishedRounds_;     // the retired finished rounds, oldest first
    std::vector<RoundPtr> wholeRounds_;             // those of them that did not fit a FinishedRound, in order
    std::vector<std::string> texts_;                // seat ids, contracts and roles of the finished rounds
    // Per seat, its id's index in texts_ (WHOLE until it has one).
    std::array<std::uint8_t, 3> seatTexts_{FinishedRound::WHOLE, FinishedRound::WHOLE, FinishedRound::WHOLE};
    std::unique_ptr<IVeskReferee> referee_;         // scores the rounds
    PairList gameTotalPoints_;                      // (seat, int) running totals
    PairList roleList_;                             // (seat, role) of the current round
    // Trick records of earlier rounds, reused so that a trick played allocates nothing: pairs, given the seat they
    // are taken for; and emptied tricks. Each list is bounded by what a round uses.
    static constexpr std::size_t SPARES = 32;
    PairList sparePairs_;
    std::vector<TrickPtr> spareTricks_;
    RoundPtr spareRound_;  // the record of the last packed round, emptied, when nobody else held it
    std::function<void(const std::string&)> storeHook_;  // the owner's, told of every store
};

}  // namespace vesk::game
