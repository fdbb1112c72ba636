#include "platform/net/PeerNetConnection.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/core/Random.hpp"
#include "platform/net/MemoryDatagramHub.hpp"

namespace vesk::platform {
namespace {

// Every device starts the shared random source from the same seed; their peer ids must still differ.
TEST(PeerNetConnectionTest, PeerIdsDifferBetweenDevicesWhoseRandomSourcesStartAlike) {
    auto hub = std::make_shared<MemoryDatagramHub>();
    std::set<std::uint64_t> ids;
    for (int device = 0; device < 8; ++device) {
        const auto previous = Random::install(std::make_shared<SeededRandom>(0x5eed));
        const PeerNetConnection net([hub] { return hub->makeLink(); });
        Random::install(previous);
        EXPECT_NE(net.peerID(), 0u);
        EXPECT_EQ(net.groupAddress(), PeerEnvelope::groupAddressOf(net.peerID()));
        ids.insert(net.peerID());
    }
    EXPECT_EQ(ids.size(), 8u);
}

}  // namespace
}  // namespace vesk::platform
