#pragma once

// Fixtures shared by the computer players' tests: the 26-card deck and a scripted random source.

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/vo/CardVO.hpp"
#include "platform/core/Random.hpp"

namespace vesk::bot::testing {

// The deck as the card data gives it, one record per card.
class TestDeck {
public:
    TestDeck() {
        for (const char* suit : {"club", "spade", "heart"}) {
            for (const char* type : {"ace", "king", "queen", "jack", "10", "9"}) add(type, suit);
        }
        for (const char* type : {"ace", "king", "queen", "jack", "10", "9", "8", "7"}) add(type, "diamond");
    }

    // The record with that id ("queen_club"); throws for a mistyped id so a table row cannot silently pass.
    game::CardPtr operator()(std::string_view id) const {
        for (const auto& card : cards) {
            if (card->id() == id) return card;
        }
        throw std::invalid_argument("no card " + std::string(id));
    }

    // The records of a list of ids, in order.
    game::CardVector list(const std::vector<std::string>& ids) const {
        game::CardVector out;
        for (const auto& id : ids) out.push_back((*this)(id));
        return out;
    }

    // The 26 records.
    game::CardVector cards;

private:
    void add(const std::string& type, const std::string& suit) {
        unsigned points = 0;
        if (type == "ace") points = 11;
        if (type == "10") points = 10;
        if (type == "king") points = 4;
        if (type == "queen") points = 3;
        if (type == "jack") points = 2;
        cards.push_back(std::make_shared<game::CardVO>(type + "_" + suit, suit, type, nullptr, points));
    }
};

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

}  // namespace vesk::bot::testing
