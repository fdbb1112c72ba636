/*
 * Checks the table of services that the shell hands to the injector: its ids and their order,
 * which rows the shell builds itself and what becomes of rows that nobody builds. Factories given
 * to `provide` are used when a `VeskConfig` is built, so they have to be provided before that.
 * Building it starts no service; `init` on the injector does, and lookups find nothing until then.
 * The provided factories and the injector are shared between tests, which is why `TearDown` resets
 * both.
 */
#include "app/config/VeskConfig.hpp"

#include <gtest/gtest.h>

#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/model/StyleModel.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {
namespace {

using Strings = std::vector<std::string>;

// Written out by hand so that a changed, moved or renamed row makes a test fail. The strings are
// the exact lookup keys: "StyleMode.ID" is spelled like this, and four ids have no ".ID" at the
// end. Evening them out would break the lookups. Models come first, then controllers, then the
// three PM rows.
const Strings kRegistryOrder = {
    "AssetsModel", "AppConfigModel", "ManagerModel.ID", "LanguageModel.ID", "StyleMode.ID", "PlayerModel.ID",
    "GameModel.ID", "CurrentGameModel.ID", "GameAssetsModel.ID", "GameMessageModel.ID", "GameViewAssetsModel.ID",
    "TutorialModel.ID", "PreloaderModel.ID", "AssetsController", "AppConfigController", "ManagerController.ID",
    "LanguageController.ID", "StyleController.ID", "PlayerController.ID", "GameController.ID",
    "CurrentGameController.ID", "GameAssetsController.ID", "GameMessageController.ID",
    "GameViewAssetsController.ID", "PreloaderController.ID", "NativeEventController.ID", "MainMenuPM.ID",
    "GameViewPM.ID", "TutorialPM.ID"};

// A stand-in for a service of a layer above the shell; records the order of initialisation.
class RecordingService : public foundation::AbstractInjectable {
public:
    explicit RecordingService(Strings* log, std::string id) : log_(log), id_(std::move(id)) {}
    // Called by the injector during `init`, so the log shows the order of starting and not that of
    // construction.
    void initInject() override { log_->push_back(id_); }

private:
    // Borrowed: the list belongs to the test and must still exist when `init` runs.
    Strings* log_;
    std::string id_;
};

class VeskConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The factories may hold references to a test's local variables, so a config built by a
        // later test must not find them.
        VeskConfig::clearProvided();
        foundation::Injector::getInstance().reset();
    }
};

TEST_F(VeskConfigTest, TheTableHoldsThe29IdsInRegistrationOrder) {
    EXPECT_EQ(VeskConfig::registryIds(), kRegistryOrder);
}

TEST_F(VeskConfigTest, RegistersEveryServiceInTableOrder) {
    Strings initialised;
    for (const auto& id : kRegistryOrder) {
        // A factory is offered for all 29 ids, even those the shell builds itself, to see which
        // ones are really used. `id` is captured by copy, as the factory is called only after the
        // loop has moved on.
        VeskConfig::provide(id, [&initialised, id] { return std::make_shared<RecordingService>(&initialised, id); });
    }
    auto config = std::make_shared<VeskConfig>();
    EXPECT_TRUE(config->missingIds().empty());
    Strings registered;
    for (const auto& entry : config->beanList()) registered.push_back(entry.id());
    EXPECT_EQ(registered, kRegistryOrder);
    EXPECT_TRUE(initialised.empty()) << "the constructor starts nothing";

    auto& injector = foundation::Injector::getInstance();
    EXPECT_EQ(injector.injectById("LanguageController.ID"), nullptr) << "nothing is found before init";
    injector.init(config);
    // The shell builds its own rows; the provided factories serve only the rows of other layers.
    Strings expectedInit;
    for (const auto& id : kRegistryOrder) {
        // The cast succeeds just for rows served by a factory from above. That gives 6 of the 29
        // in table order, and the log must hold the same 6 in the same order.
        if (std::dynamic_pointer_cast<RecordingService>(injector.injectById(id))) expectedInit.push_back(id);
    }
    EXPECT_EQ(initialised, expectedInit);
    EXPECT_EQ(expectedInit, (Strings{"GameViewAssetsModel.ID", "TutorialModel.ID", "GameViewAssetsController.ID",
                                     "MainMenuPM.ID", "GameViewPM.ID", "TutorialPM.ID"}))
        << "the shell builds its own rows and the game engine's";
    for (const auto& id : kRegistryOrder) EXPECT_NE(injector.injectById(id), nullptr) << id;
}

TEST_F(VeskConfigTest, IdsCompareExactly) {
    auto& injector = foundation::Injector::getInstance();
    injector.init(std::make_shared<VeskConfig>());
    EXPECT_NE(injector.injectById<StyleModel>("StyleMode.ID"), nullptr);
    EXPECT_NE(injector.injectById<StyleController>("StyleController.ID"), nullptr);
    EXPECT_NE(injector.injectById<LanguageController>("LanguageController.ID"), nullptr);
    // Near misses that must not match: a mended spelling, an added or dropped ".ID" and another
    // letter case.
    for (const char* wrong : {"StyleModel.ID", "AssetsController.ID", "AppConfigController.ID", "AssetsModel.ID",
                              "AppConfigModel.ID", "stylemode.id", "LanguageController"}) {
        EXPECT_EQ(injector.injectById(wrong), nullptr) << wrong;
    }
}

TEST_F(VeskConfigTest, RowsWithoutAServiceAreListedAndFindNothing) {
    auto config = std::make_shared<VeskConfig>();
    const Strings others = {"GameViewAssetsModel.ID", "TutorialModel.ID", "GameViewAssetsController.ID",
                            "MainMenuPM.ID", "GameViewPM.ID", "TutorialPM.ID"};
    // Nothing was provided, so the 6 rows of the other layers are listed as missing, in table
    // order.
    EXPECT_EQ(config->missingIds(), others);
    foundation::Injector::getInstance().init(config);
    // The injector starts even with missing rows. Looking one up gives null, which the caller has
    // to expect.
    EXPECT_EQ(foundation::Injector::getInstance().injectById("GameViewPM.ID"), nullptr);
}

TEST_F(VeskConfigTest, OnlyRowsOfTheTableCanBeProvided) {
    EXPECT_FALSE(VeskConfig::provide("SomethingElse.ID", [] { return nullptr; }));
    EXPECT_TRUE(VeskConfig::provide("MainMenuPM.ID", [] { return nullptr; }));
    auto config = std::make_shared<VeskConfig>();
    // 29 rows less the 6 that the shell does not build are 23. "MainMenuPM.ID" was accepted, but
    // its factory returns null, so it counts no more than the 5 that nobody provided.
    EXPECT_EQ(config->beanList().size(), 23u) << "a factory that gives nothing leaves its row out";
}

}  // namespace
}  // namespace vesk::app
