/*
 * Supplies random numbers through one process-wide source that can be swapped. Callers reach it by
 * reference, and below() turns whichever source's draw into a whole number.
 */
#include "platform/core/Random.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::platform {

namespace {
std::shared_ptr<Random>& sharedSource() {
    static std::shared_ptr<Random> source = std::make_shared<SeededRandom>();
    return source;
}
}  // namespace

int Random::below(int n) {
    if (n <= 0) return 0;
    // With n = 6, a draw of 0.5 gives 3; a scripted draw of 1.0 would give 6, which the clamp
    // brings back to 5.
    const int value = static_cast<int>(std::floor(next() * n));
    return std::clamp(value, 0, n - 1);
}

Random& Random::main() { return *sharedSource(); }

std::shared_ptr<Random> Random::install(std::shared_ptr<Random> source) {
    auto previous = sharedSource();
    // Null installs a fresh default-seeded source, so the shared reference stays valid.
    sharedSource() = source ? std::move(source) : std::make_shared<SeededRandom>();
    return previous;
}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

double SeededRandom::next() {
    // 53 random bits, so every double in [0, 1) on the 2^-53 grid is equally likely.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SeededRandom::seed(std::uint64_t seed) { engine_.seed(seed); }

ScriptedRandom::ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

double ScriptedRandom::next() {
    if (draws_.empty()) return 0.0;
    const std::size_t index = std::min(taken_, draws_.size() - 1);
    ++taken_;
    return draws_[index];
}

}  // namespace vesk::platform
