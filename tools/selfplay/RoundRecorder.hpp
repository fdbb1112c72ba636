#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/manager/IGameManager.hpp"

namespace vesk::tools {

// Watches the three seats of a game and writes one transcript line a round, once all three have ended it:
// the deal, the bidding, the contract, the burial, the tricks, and each seat's own record of the result.
// It checks that the round is complete and that the three records agree.
class RoundRecorder : public platform::Object {
public:
    using Json = nlohmann::ordered_json;

    // Lines go to `out`; `deck` is the shared deck list (read just after each shuffle).
    RoundRecorder(std::ostream& out, std::shared_ptr<game::CardVector> deck);

    // Listens to a seat; call after the seat's owner has subscribed, so the owner's answers are in place.
    void watch(const std::shared_ptr<game::IGameManager>& seat);
    // Stops listening to every seat.
    void detach();

    // Rounds written so far.
    long roundsWritten() const { return written_; }
    // Rounds that were incomplete or whose records disagreed.
    long faults() const { return faults_; }

    // The seat ids in transcript order.
    static const std::vector<std::string>& seats();

private:
    // One seat's own record of a round's result.
    struct View {
        Json cardPoints, trickCounts, points, totals, winners, trickWinners;
        bool operator==(const View&) const = default;
    };
    // What is known of the round in progress.
    struct Round {
        bool open = false;
        std::string dealer;
        Json deck = Json::array();
        std::vector<Json> hands = std::vector<Json>(3, Json::array());
        Json table = Json::array();
        std::vector<int> bidders;
        std::vector<std::string> bidHands;
        std::string contract;
        std::string declarer;
        Json roles = Json::array();
        Json buried = Json::array();
        std::vector<std::pair<int, std::string>> plays;  // seat index and card id, in play order
        std::map<int, View> views;
        std::vector<game::CardVector> handsLeft = std::vector<game::CardVector>(3);  // at the round end
        game::CardVector tableCards;  // the table cards as dealt
        game::RoundPtr record;        // one seat's record of the round, for the audit
    };

    void onSeatEvent(const std::string& id, platform::Object* target, const platform::Data& data);  // records what the seat signals
    View viewOf(game::IGameManager& seat) const;  // the seat's record of the round just scored
    void finish();  // checks the round is whole and its views agree, then writes it
    void writeLine(const Round& done, const View& own, const std::vector<std::string>& bids);  // one transcript line
    static int indexOf(const std::string& seat);  // the seat as 0, 1 or 2, or -1
    int indexOfSeat(game::IGameManager& seat);    // the same for a watched seat, looked up once
    static Json idsOf(const game::CardVector& cards);  // the card ids

    std::ostream& out_;  // where the transcript goes
    std::shared_ptr<game::CardVector> deck_;  // the shuffled deck
    std::vector<std::weak_ptr<game::IGameManager>> watched_;  // the seats listened to
    std::vector<std::pair<const game::IGameManager*, int>> seatIndex_;  // a watched seat to its index
    Round round_;  // the round in progress
    long index_ = 0;  // the number of the next round
    long written_ = 0;  // rounds written
    long faults_ = 0;  // rounds found broken
};

}  // namespace vesk::tools
