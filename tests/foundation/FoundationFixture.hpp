/*
 * Gives tests a clean clock and a record of what signals send. ClockTest clears the shared main
 * clock and juggler around each test, and Recorder stores one entry per call of its listener,
 * stamped with the main clock's time.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/Juggler.hpp"

namespace vesk::foundation::testing {

// Starts every test at time 0 with no pending tasks or tweens.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::main().reset();
        platform::Juggler::main().purge();
    }
    void TearDown() override {
        // Clears again after the test, since main() is shared with whatever runs next.
        platform::Juggler::main().purge();
        platform::Clock::main().reset();
    }
    platform::Clock& clock() { return platform::Clock::main(); }
};

// Records what a signal sends: ids, targets, and the data of each.
struct Recorder {
    struct Entry {
        std::string id;
        platform::Object* target;
        platform::Data data;
        double time;
    };
    std::vector<Entry> entries;

    void listen(const std::shared_ptr<platform::Signal>& signal, const std::string& key = "recorder") {
        // The listener captures this, so the recorder must stay in place and outlive any further
        // sends of the signal.
        signal->add(key, [this](const std::string& id, platform::Object* target, const platform::Data& data) {
            entries.push_back({id, target, data, platform::Clock::main().now()});
        });
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.id);
        return out;
    }
    int count(const std::string& id) const {
        int n = 0;
        for (const auto& e : entries) n += e.id == id ? 1 : 0;
        return n;
    }
};

}  // namespace vesk::foundation::testing
