#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vesk::game {

// A seat's diagnostics for what it refuses, bounded: the first lines are written in full, later ones only as a
// running count at every power of ten, so a flood of forged messages cannot fill stderr.
class RefusalLog {
public:
    // `who` names the writer in every line, as "seat PlayerPositions.FIRST".
    explicit RefusalLog(std::string who = {}) : who_(std::move(who)) {}

    // Renames the writer (a seat learns its own seat at init).
    void setWho(std::string who) { who_ = std::move(who); }
    // Counts one refusal; writes `line` (built only when written) in full or as part of a summary.
    template <class MakeLine>
    void note(MakeLine&& makeLine) {
        ++count_;
        if (count_ <= FULL_LINES || count_ == nextSummary_) write(makeLine());
    }
    // Writes how many refusals went unwritten since the last line; then starts counting afresh.
    void flush();
    // Refusals counted since the last flush.
    std::size_t count() const { return count_; }

    // Lines written in full before only summaries follow.
    static constexpr std::size_t FULL_LINES = 5;

private:
    void write(const std::string& line);

    std::string who_;
    std::size_t count_ = 0;           // refusals since the last flush
    std::size_t written_ = 0;         // of them, written as a line
    std::size_t nextSummary_ = 10;    // the count at which the next summary line goes out
};

}  // namespace vesk::game
