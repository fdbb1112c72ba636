/*
 * Prints the refusal lines to stderr and keeps the counters that tell how many went unprinted.
 */
#include "game/manager/RefusalLog.hpp"

#include <iostream>

namespace vesk::game {

void RefusalLog::write(const std::string& line) {
    std::cerr << "[Vesk] " << who_ << " refuses " << line;
    // At count 10 with written_ 5 this says 4: refusals 6 to 9, as the tenth is this line.
    if (count_ > FULL_LINES) std::cerr << " (" << count_ - written_ - 1 << " more refused since the last line)";
    std::cerr << '\n';
    written_ = count_;
    if (count_ >= nextSummary_) nextSummary_ *= 10;
}

void RefusalLog::flush() {
    if (count_ > written_) {
        std::cerr << "[Vesk] " << who_ << " refused " << count_ - written_ << " more without a line of its own\n";
    }
    count_ = 0;
    written_ = 0;
    nextSummary_ = 10;
}

}  // namespace vesk::game
