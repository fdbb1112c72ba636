#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/connection/GameConnectionEvent.hpp"
#include "game/connection/PeerLanConnection.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/support/SeatOwner.hpp"
#include "game/support/TestRegistry.hpp"
#include "game/support/TestTransport.hpp"
#include "game/vo/UserMessageVO.hpp"
#include "net/support/NetNamespace.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Random.hpp"
#include "platform/net/FaultyDatagramLink.hpp"
#include "platform/net/UdpMulticastLink.hpp"

namespace vesk::game {
namespace {

using platform::FaultyDatagramLink;
using test::BidPlan;
using test::SeatOwner;

constexpr std::uint64_t PEER_IDS[3] = {0xa1, 0xb2, 0xc3};

// ---- fixture: three seats, each with a LAN transport of its own ------------------------------------------------
// The seats live in one process and share its routing service, as on three devices each would have its own: every
// send leaves through the transport of the seat that makes it, and every delivery goes back to the routing service,
// which hands it to the seat it is addressed to. The same seats also play over the in-process test transport, to
// give the game the LAN must reproduce.

class LanGame : public ::testing::Test {
protected:
    void SetUp() override { VESK_ENTER_PRIVATE_NETWORK(); }

    void TearDown() override {
        for (const auto& owner : owners) owner->release();
        owners.clear();
        for (const auto& lan : transports) lan->destroy();
        transports.clear();
        links.clear();
        clean.reset();
        registry.reset();
    }

    // A fresh registry, and a game whose users are the peers' addresses.
    void makeGame() {
        owners.clear();
        registry.emplace(test::RegistryOptions{.random = std::make_shared<platform::SeededRandom>(7)});
        game = std::make_shared<GameVO>("LAN_GAME", true, true);
        const char* nicks[3] = {"Anna", "Bruno", "Clara"};
        for (std::size_t i = 0; i < 3; ++i) {
            game->addUser(std::make_shared<UserVO>(platform::PeerEnvelope::groupAddressOf(PEER_IDS[i]), nicks[i]));
        }
    }

    void startSeats(const std::function<BidPlan(unsigned)>& plan) {
        using Style = SeatOwner::Style;
        owners.push_back(std::make_shared<SeatOwner>(std::make_shared<PlayerGameManger>(), Style::Screen, plan));
        owners.push_back(std::make_shared<SeatOwner>(std::make_shared<AbstractGameManager>(), Style::Bot, plan));
        owners.push_back(std::make_shared<SeatOwner>(std::make_shared<AbstractGameManager>(), Style::Bot, plan));
        for (const auto& owner : owners) owner->attach();
        // The computer seats open first; what reaches a seat before it is seated waits in the inbox.
        registry->messages->deactivateReciever();
        for (int i : {1, 2, 0}) {
            owners[i]->seat()->init(game, (*game->userList())[i]);
            owners[i]->seat()->onInitReady();
        }
        registry->messages->activateReciever();
        registry->messages->getSavedMessages();
    }

    // The game over the in-process transport.
    void playClean(const std::function<BidPlan(unsigned)>& plan) {
        makeGame();
        clean = std::make_shared<test::TestTransport>(registry->messages, game);
        clean->connect();
        startSeats(plan);
    }

    // The game over three LAN transports on real sockets, each sending through `faults`.
    ::testing::AssertionResult playOverLan(const std::function<BidPlan(unsigned)>& plan,
                                           FaultyDatagramLink::Faults faults) {
        makeGame();
        for (std::uint64_t id : PEER_IDS) {
            auto net = std::make_shared<platform::PeerNetConnection>(
                [this, faults]() -> std::unique_ptr<platform::IDatagramLink> {
                    auto link = std::make_unique<FaultyDatagramLink>(std::make_unique<platform::UdpMulticastLink>(),
                                                                     faults, faultSource);
                    links.push_back(link.get());
                    return link;
                },
                platform::Clock::main(), id);
            auto lan = std::make_shared<PeerLanConnection>(PeerLanConnection::GROUP_NAME,
                                                           platform::PeerNetConnection::SERVERLESS, net);
            lan->dispatcher()->add("deliver", [this](const std::string& event, platform::Object*,
                                                     const platform::Data& data) {
                if (event != GameConnectionEvent::MESSAGE_RECIEVED) return;
                registry->messages->recievedMessage(dataCast<std::shared_ptr<CommunicationMessage>>(data));
            });
            lan->connectToServer();
            transports.push_back(lan);
        }
        // Each seat's sends leave through its own transport.
        registry->messages->dispatcher()->add("send", [this](const std::string& event, platform::Object*,
                                                             const platform::Data& data) {
            if (event != GameMessageControllerEvent::SEND_MESSAGE_TO_USER) return;
            const auto& send = dataCast<const std::shared_ptr<UserMessageVO>&>(data);
            for (const auto& lan : transports) {
                if (lan->ownAddress() == send->msg->sender()) return lan->sendMessageToUser(send->userID, send->msg);
            }
            ADD_FAILURE() << "a message from no seat: " << send->msg->sender();
        });
        // The peers meet before the seats open, as devices do before a game is made.
        for (int steps = 0; steps < 1000; ++steps) {
            bool met = true;
            for (const auto& lan : transports) met = met && lan->group() && lan->group()->neighbors().size() == 2;
            if (met) {
                startSeats(plan);
                return ::testing::AssertionSuccess();
            }
            platform::Clock::main().runNext();
        }
        return ::testing::AssertionFailure() << "the peers did not meet";
    }

    // Runs the clock until every seat has scored `rounds` rounds.
    ::testing::AssertionResult playRounds(unsigned rounds) {
        for (int steps = 0; steps < 400000; ++steps) {
            bool done = true;
            for (const auto& owner : owners) done = done && owner->rounds().size() >= rounds;
            if (done) return ::testing::AssertionSuccess();
            if (!platform::Clock::main().runNext()) break;
        }
        auto failure = ::testing::AssertionFailure() << "the game stalled; rounds scored:";
        for (const auto& owner : owners) failure << ' ' << owner->rounds().size();
        return failure;
    }

    std::vector<std::vector<test::RoundView>> roundsOfEverySeat() const {
        std::vector<std::vector<test::RoundView>> out;
        for (const auto& owner : owners) out.push_back(owner->rounds());
        return out;
    }

    std::optional<test::TestRegistry> registry;
    GamePtr game;
    std::shared_ptr<test::TestTransport> clean;
    std::vector<std::shared_ptr<PeerLanConnection>> transports;
    std::vector<FaultyDatagramLink*> links;
    platform::SeededRandom faultSource{3};  // not the shared source: the shuffle must draw what it drew before
    std::vector<std::shared_ptr<SeatOwner>> owners;
};

// ---- tests -------------------------------------------------------------------------------------------------

TEST_F(LanGame, RoundsOverALossyDuplicatingReorderingLanEndAsOverTheInProcessTransport) {
    const std::vector<BidPlan> bids = {{2, TurnDecisionEvent::TAKE_CARDS}, {0, TurnDecisionEvent::TAKE_VESK},
                                       {1, TurnDecisionEvent::TAKE_LITTLE_VESK}, {-1, TurnDecisionEvent::PASS}};
    const auto plan = [&bids](unsigned round) { return bids[round % bids.size()]; };
    constexpr unsigned kRounds = 8;

    playClean(plan);
    ASSERT_TRUE(playRounds(kRounds));
    const auto expected = roundsOfEverySeat();
    TearDown();

    ASSERT_TRUE(playOverLan(plan, {0.15, 0.15, 0.15}));
    ASSERT_TRUE(playRounds(kRounds));
    const auto played = roundsOfEverySeat();
    for (std::size_t seat = 0; seat < 3; ++seat) {
        for (unsigned r = 0; r < kRounds; ++r) {
            EXPECT_EQ(played[seat][r], expected[seat][r]) << "seat " << seat << ", round " << r;
        }
    }
    int faults = 0;
    for (const auto* link : links) faults += link->counts().lost + link->counts().duplicated + link->counts().reordered;
    EXPECT_GT(faults, 50);
    for (const auto& lan : transports) EXPECT_EQ(lan->group()->neighbors().size(), 2u);
}

}  // namespace
}  // namespace vesk::game
