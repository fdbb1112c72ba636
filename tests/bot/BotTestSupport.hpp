#pragma once

// Fixtures shared by the computer players' tests: a scripted random source (the deck is game/support/TestDeck.hpp).

#include <memory>
#include <string>
#include <vector>

#include "game/support/TestDeck.hpp"
#include "game/vo/CardVO.hpp"
#include "platform/core/Random.hpp"

namespace vesk::bot::testing {

// Installs a scripted random source for its lifetime and puts the previous one back.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<double> draws)
        : source_(std::make_shared<platform::ScriptedRandom>(std::move(draws))),
          previous_(platform::Random::install(source_)) {}
    ~ScriptedDraws() { platform::Random::install(previous_); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    // How many draws the code under test took.
    std::size_t taken() const { return source_->drawsTaken(); }

private:
    std::shared_ptr<platform::ScriptedRandom> source_;
    std::shared_ptr<platform::Random> previous_;
};

// The ids of a list of cards, for readable failures.
inline std::vector<std::string> ids(const game::CardVector& cards) {
    std::vector<std::string> out;
    for (const auto& card : cards) out.push_back(card ? card->id() : "(none)");
    return out;
}
inline std::vector<std::string> ids(const std::vector<const game::CardVO*>& cards) {
    std::vector<std::string> out;
    for (const auto* card : cards) out.push_back(card ? card->id() : "(none)");
    return out;
}

}  // namespace vesk::bot::testing
