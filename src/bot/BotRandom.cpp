#include "bot/BotRandom.hpp"

#include "foundation/baseutils/ExtendedMath.hpp"

namespace vesk::bot {

std::size_t BotRandom::index(std::size_t count) {
    // A single candidate needs no draw, so a lone card never moves the shared sequence on.
    if (count <= 1) return 0;
    return static_cast<std::size_t>(foundation::ExtendedMath::randomInRange(static_cast<int>(count) - 1, 0));
}

}  // namespace vesk::bot
