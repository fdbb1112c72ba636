#pragma once

namespace vesk::game {

// Where a seat's round stands, as far as what may arrive next is concerned.
enum class RoundPhase { Idle, Bidding, Burying, Playing, RoundOver };

// What moves a round from one phase to the next.
enum class RoundStep {
    Dealt,           // the deal was made or arrived
    StandardBid,     // the standard contract was settled: the declarer buries first
    PlayBid,         // a contract without burying was settled (vesk, little vesk, the table game)
    Buried,          // the declarer's pair is buried
    RoundEnded,      // the last trick closed the round
    ThrownIn,        // everybody passed without the table game
};

// Whether `step` may happen in `phase`.
constexpr bool mayTake(RoundPhase phase, RoundStep step) {
    switch (step) {
    case RoundStep::Dealt: return phase == RoundPhase::Idle || phase == RoundPhase::RoundOver;
    case RoundStep::StandardBid:
    case RoundStep::PlayBid:
    case RoundStep::ThrownIn: return phase == RoundPhase::Bidding;
    case RoundStep::Buried: return phase == RoundPhase::Burying;
    case RoundStep::RoundEnded: return phase == RoundPhase::Playing;
    }
    return false;
}

// The phase a step leads to.
constexpr RoundPhase after(RoundStep step) {
    switch (step) {
    case RoundStep::Dealt: return RoundPhase::Bidding;
    case RoundStep::StandardBid: return RoundPhase::Burying;
    case RoundStep::PlayBid:
    case RoundStep::Buried: return RoundPhase::Playing;
    case RoundStep::RoundEnded:
    case RoundStep::ThrownIn: return RoundPhase::RoundOver;
    }
    return RoundPhase::Idle;
}

}  // namespace vesk::game
