#pragma once

#include <ostream>

#include "SelfPlayOptions.hpp"

namespace vesk::tools {

// One headless game: the user's seat and two computer players over the in-process transport, on the manual
// clock, jumping from one due event to the next until the asked-for rounds are written.
class SelfPlay {
public:
    // Plays and writes the transcript to `out`; 0 when every round was complete with equal records.
    static int run(const SelfPlayOptions& options, std::ostream& out);
};

}  // namespace vesk::tools
