/*
 * Checks which move maker MoveMakerFactory::create builds for a contract and a role, and which
 * turn number MoveMakers::turnOf gives for a current hand. Both tests run through a table of
 * inputs that includes empty or unknown values, so the fallbacks are fixed as well.
 */
#include "bot/movemaker/MoveMakerFactory.hpp"

#include <gtest/gtest.h>

#include <typeinfo>

#include "bot/movemaker/GaldsMoveMaker.hpp"
#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerMazais.hpp"
#include "bot/movemaker/VeskMoveMakerLielais.hpp"
#include "bot/movemaker/VeskMoveMakerMazais.hpp"
#include "game/domain/CurrentHand.hpp"

namespace vesk::bot {
namespace {

struct PolicyCase {
    const char* contract;
    const char* role;
    // A reference is enough, because type_info objects live until the program ends.
    const std::type_info& policy;
};

// The role makes no difference under "galds", and "maza_vesk" shares the standard policy for
// "mazais". An unknown contract gets the standard policies, and an empty role counts as "mazais".
TEST(MoveMakerFactoryTest, ThePolicyFollowsTheContractAndTheRole) {
    const std::vector<PolicyCase> cases = {
        {"galds", "lielais", typeid(GaldsMoveMaker)},
        {"galds", "mazais", typeid(GaldsMoveMaker)},
        {"maza_vesk", "lielais", typeid(MazaVeskMoveMakerLielais)},
        {"maza_vesk", "mazais", typeid(StandardMoveMakerMazais)},
        {"vesk", "lielais", typeid(VeskMoveMakerLielais)},
        {"vesk", "mazais", typeid(VeskMoveMakerMazais)},
        {"standard", "lielais", typeid(StandardMoveMakerLielais)},
        {"standard", "mazais", typeid(StandardMoveMakerMazais)},
        {"", "lielais", typeid(StandardMoveMakerLielais)},
        {"something", "", typeid(StandardMoveMakerMazais)},
    };
    for (const auto& c : cases) {
        const auto maker = MoveMakerFactory::create(c.contract, c.role);
        ASSERT_TRUE(maker);
        // typeid reports the class actually built only when given the object, not the pointer to
        // it.
        const auto& made = *maker;
        EXPECT_EQ(typeid(made), c.policy) << c.contract << " / " << c.role;
    }
}

TEST(MoveMakerFactoryTest, TheTurnFollowsTheSeatsCurrentHand) {
    // The table holds copies of the ids, which must read as the ids themselves.
    const std::vector<std::pair<std::string, unsigned>> cases = {
        {game::CurrentHand::FIRST, 1}, {game::CurrentHand::SECOND, 2}, {game::CurrentHand::THIRD, 3}, {"", 2}};
    // An empty hand gives turn 2, the same as SECOND.
    for (const auto& [hand, turn] : cases) EXPECT_EQ(MoveMakers::turnOf(hand), turn) << hand;
    EXPECT_EQ(MoveMakers::turnOf(game::CurrentHand::FIRST), 1u);
    EXPECT_EQ(MoveMakers::turnOf(game::CurrentHand::THIRD), 3u);
}

}  // namespace
}  // namespace vesk::bot
