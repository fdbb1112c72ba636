#pragma once

#include <optional>
#include <string>

namespace vesk::net::test {

// Moves this process into a network namespace of its own, made now: only the loopback interface, up, with a
// route for multicast on it. Before anything is sent the namespace is checked to hold no other interface, so
// nothing a test sends can reach the host's network. Gives the reason when any of it fails.
std::optional<std::string> enterPrivateNetwork();

// Enters a private network for the running test, or skips it when none can be made; the suites' main turns that
// skip into a failure under CI. Use at the start of a test or fixture SetUp.
#define VESK_ENTER_PRIVATE_NETWORK()                                                  \
    do {                                                                             \
        if (const auto vesk_net_error = ::vesk::net::test::enterPrivateNetwork()) {   \
            GTEST_SKIP() << "no private network: " << *vesk_net_error;                \
        }                                                                            \
    } while (false)

}  // namespace vesk::net::test
