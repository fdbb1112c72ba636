#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace vesk::platform {

// The one source of randomness: uniform numbers in [0, 1). The shuffle and the computer players draw only from it,
// so a seed (or a scripted source in tests) makes a whole game repeatable.
class Random {
public:
    virtual ~Random() = default;

    // A number in [0, 1).
    virtual double next() = 0;

    // A whole number in [0, n) with every value equally likely (n > 0); 0 for n <= 0.
    int below(int n);

    // The app's shared source; a seeded one by default.
    static Random& main();
    // Replaces the shared source (tests, vesk-selfplay); returns the previous one.
    static std::shared_ptr<Random> install(std::shared_ptr<Random> source);
};

// A seedable pseudo-random source (64-bit Mersenne Twister).
class SeededRandom : public Random {
public:
    // A source starting from a seed; the same seed gives the same draws.
    explicit SeededRandom(std::uint64_t seed = 0x5eed);
    double next() override;
    // Starts the draws again from a seed.
    void seed(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
};

// A source that gives a fixed list of draws in turn, repeating the last one (0 when the list is empty).
class ScriptedRandom : public Random {
public:
    // A source giving these draws in turn.
    explicit ScriptedRandom(std::vector<double> draws = {});
    double next() override;
    // Appends a draw to the script, and counts the draws taken so far.
    void push(double draw) { draws_.push_back(draw); }
    std::size_t drawsTaken() const { return taken_; }

private:
    std::vector<double> draws_;
    std::size_t taken_ = 0;
};

}  // namespace vesk::platform
