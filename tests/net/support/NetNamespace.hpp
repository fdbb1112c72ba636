#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vesk::net::test {

// Moves this process into a network namespace of its own, made now: only the loopback interface, up, with a
// route for multicast on it. Before anything is sent the namespace is checked to hold no other interface, so
// nothing a test sends can reach the host's network. Gives the reason when any of it fails.
std::optional<std::string> enterPrivateNetwork();

// Enters a private network for the running test: where none can be made the test fails under CI (`CI` set) and
// is skipped elsewhere. Use at the start of a test or fixture SetUp.
#define VESK_ENTER_PRIVATE_NETWORK()                                                            \
    do {                                                                                       \
        if (const auto vesk_net_error = ::vesk::net::test::enterPrivateNetwork()) {             \
            if (std::getenv("CI") != nullptr) FAIL() << "no private network: " << *vesk_net_error; \
            GTEST_SKIP() << "no private network: " << *vesk_net_error;                          \
        }                                                                                      \
    } while (false)

}  // namespace vesk::net::test
