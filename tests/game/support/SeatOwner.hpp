#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/manager/AbstractGameManager.hpp"
#include "game/support/RoundView.hpp"
#include "platform/core/Object.hpp"

namespace vesk::game::test {

// The bid of one round: the bidding hand (0 the first bidder, 1 the second, 2 the dealer) that declares with
// `bid`, every hand before it passing; a negative hand means that every seat passes.
struct BidPlan {
    int declarerHand = -1;
    std::string bid;
};

// Owns one seat and drives it as the game screen or a computer player would: it answers the seat signal after
// its pauses on the manual clock. The declarer plays its strongest allowed card, the others their weakest; the
// declarer of the standard contract buries its two weakest cards.
class SeatOwner : public platform::Object {
public:
    enum class Style {
        Screen,  // 1.2 s before the game starts, 0.6 s after each turn of the arrow, removes a card after playing it
        Bot,     // 0.3 s pauses, removes a card before playing it
    };

    // `seatAnswersRoundEnd`: the seat answers round ends by itself (as a computer player's does), so the owner
    // does not.
    SeatOwner(std::shared_ptr<AbstractGameManager> seat, Style style, std::function<BidPlan(unsigned round)> plan,
              bool seatAnswersRoundEnd = false);

    // Listens to the seat (call once the owner is held by a shared_ptr): to every id, or to `only` alone (as a
    // computer player does; events() then holds those alone).
    void attach(std::vector<std::string> only = {});
    // Destroys the seat; pending pauses of this owner then do nothing.
    void release();

    const std::shared_ptr<AbstractGameManager>& seat() const { return seat_; }
    // Every seat signal as "id" or "id=data" in order; data: a seat or a state, or for a card on the table
    // "seat:card#n" with n the cards then in the trick.
    const std::vector<std::string>& events() const { return events_; }
    // The seat's view of every round it scored, read when it raised the round end.
    const std::vector<RoundView>& rounds() const { return rounds_; }
    // Events raised after release (there must be none).
    std::size_t eventsAfterRelease() const { return eventsAfterRelease_; }

private:
    void onSeat(const std::string& id, platform::Object* target, const platform::Data& data);
    void after(double ms, std::function<void()> action);
    double pause() const { return style_ == Style::Screen ? 600.0 : 300.0; }
    void play();
    void bury();
    RoundView readRound() const;

    std::shared_ptr<AbstractGameManager> seat_;
    Style style_;
    std::function<BidPlan(unsigned)> plan_;
    std::vector<std::string> events_;
    std::vector<RoundView> rounds_;
    bool seatAnswersRoundEnd_;
    bool released_ = false;
    std::size_t eventsAfterRelease_ = 0;
};

}  // namespace vesk::game::test
