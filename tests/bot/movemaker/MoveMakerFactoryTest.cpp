#include "bot/movemaker/MoveMakerFactory.hpp"

#include <gtest/gtest.h>

#include <typeinfo>

#include "bot/movemaker/GaldsMoveMaker.hpp"
#include "bot/movemaker/MazaVeskMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerLielais.hpp"
#include "bot/movemaker/StandardMoveMakerMazais.hpp"
#include "bot/movemaker/VeskMoveMakerLielais.hpp"
#include "bot/movemaker/VeskMoveMakerMazais.hpp"

namespace vesk::bot {
namespace {

struct PolicyCase {
    const char* contract;
    const char* role;
    const std::type_info& policy;
};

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
        const auto& made = *maker;
        EXPECT_EQ(typeid(made), c.policy) << c.contract << " / " << c.role;
    }
}

}  // namespace
}  // namespace vesk::bot
