/*
 * Checks the busy list, the store of managers, the relay of native events and the app
 * configuration of the shell. The tests take these services by id from the registry that the base
 * fixture builds anew for each test, so nothing held by one test reaches the next. A listener on
 * the busy service is attached before the test body and writes the ids it hears into a list, which
 * the table of busy cases compares with the expected events.
 */
#include <gtest/gtest.h>

#include "app/controller/ManagerController.hpp"
#include "app/controller/NativeEventController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/PreloaderEvent.hpp"
#include "app/model/AppConfigModel.hpp"
#include "app/model/AssetsModel.hpp"
#include "app/support/ShellFixture.hpp"

namespace vesk::app {
namespace {

using Strings = std::vector<std::string>;

class ShellServices : public testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        busy = service<PreloaderController>(PreloaderController::ID);
        busy->dispatcher()->add("record", [this](const std::string& id, platform::Object* target, const platform::Data&) {
            sent.push_back(id);
            EXPECT_EQ(target, busy.get());
        });
    }

    std::shared_ptr<PreloaderController> busy;
    Strings sent;
};

// Each case: operations on the busy list ("+id" adds, "-id" removes, "refresh") and what they send.
struct BusyCase {
    const char* name;
    Strings operations;
    Strings sent;
    // The ids still held at the end, in the order of allIds, because they are collected by asking
    // for those ids one by one.
    Strings heldAfter;
};

// An id is held once however often it is added, so "+main", "+main", "-main" empties the list with
// one SHOW and one HIDE. A second id added while one is held sends nothing. A removal that leaves
// the list empty sends HIDE even if it was empty before, and one that leaves an id held is silent.
TEST_F(ShellServices, BusyListShowsOnTheFirstIdAndHidesWhenEmptied) {
    const BusyCase cases[] = {
        {"one id twice", {"+main", "+main", "-main"}, {PreloaderEvent::SHOW, PreloaderEvent::HIDE}, {}},
        {"two ids", {"+main", "+create_game", "-main"}, {PreloaderEvent::SHOW}, {"create_game"}},
        {"two ids, both removed", {"+main", "+create_game", "-main", "-create_game"},
         {PreloaderEvent::SHOW, PreloaderEvent::HIDE}, {}},
        {"removal from an empty list", {"-main", "-login"}, {PreloaderEvent::HIDE, PreloaderEvent::HIDE}, {}},
        {"ids differ by case", {"+main", "-MAIN"}, {PreloaderEvent::SHOW}, {"main"}},
        {"removing an id not held", {"+main", "-login"}, {PreloaderEvent::SHOW}, {"main"}},
        {"refresh while empty", {"refresh"}, {PreloaderEvent::HIDE_DIRECT}, {}},
        {"refresh while held", {"+reload_language", "refresh"}, {PreloaderEvent::SHOW}, {"reload_language"}},
        {"shown again after hiding", {"+main", "-main", "+create_game"},
         {PreloaderEvent::SHOW, PreloaderEvent::HIDE, PreloaderEvent::SHOW}, {"create_game"}},
    };
    // The cases share one service, so an id that a case adds must be listed here: the clean-up and
    // the check of held ids both go through this list.
    const Strings allIds = {"main", "create_game", "reload_language", "login", "MAIN"};
    for (const auto& c : cases) {
        for (const auto& id : allIds) {
            while (busy->isHeld(id)) busy->removePreloadItem(id);
        }
        // Must follow the clean-up, since removing the last id left by the previous case sends a
        // HIDE of its own.
        sent.clear();
        for (const auto& op : c.operations) {
            if (op == "refresh") busy->refresh();
            else if (op[0] == '+') busy->addPreloadItem(op.substr(1));
            else busy->removePreloadItem(op.substr(1));
        }
        EXPECT_EQ(sent, c.sent) << c.name;
        Strings held;
        for (const auto& id : allIds) {
            if (busy->isHeld(id)) held.push_back(id);
        }
        EXPECT_EQ(held, c.heldAfter) << c.name;
    }
}

TEST_F(ShellServices, ManagersAreKeptByNameAndGivenBack) {
    const auto managers = service<ManagerController>(ManagerController::ID);
    auto first = std::make_shared<platform::Signal>();
    auto second = std::make_shared<platform::Signal>();
    EXPECT_EQ(managers->addManager("AutoTextManager", first), first);
    EXPECT_EQ(managers->getManagerByID("AutoTextManager"), first);
    managers->addManager("AutoTextManager", second);
    EXPECT_EQ(managers->getManagerByID("AutoTextManager"), second) << "a later manager replaces the earlier";
    EXPECT_EQ(managers->getManagerByID("GameListManager"), nullptr);

    std::weak_ptr<platform::Signal> kept = second;
    // Drops the test's own reference, so that only the service can still keep the object alive.
    second.reset();
    EXPECT_FALSE(kept.expired()) << "the service keeps its managers alive";

    // The view manager is kept apart from the named managers: it is still null although two
    // managers have been added.
    EXPECT_EQ(managers->viewManager(), nullptr);
    managers->setViewManager(first);
    EXPECT_EQ(managers->viewManagerAs<platform::Signal>(), first);
}

TEST_F(ShellServices, NativeEventsAreRelayedWithTheServiceAsTarget) {
    const auto native = service<NativeEventController>(NativeEventController::ID);
    std::string heard;
    platform::Object* from = nullptr;
    native->dispatcher()->add("r", [&](const std::string& id, platform::Object* target, const platform::Data& data) {
        heard = id + ":" + dataCast<std::string>(data);
        from = target;
    });
    native->sendEvent(std::string("deactivate"));
    EXPECT_EQ(heard, "NativeEventController.RECIEVED:deactivate");
    EXPECT_EQ(from, native.get());
}

TEST_F(ShellServices, ModelsAndTheAppConfigServiceHaveNoSignal) {
    EXPECT_EQ(service<AssetsModel>(AssetsModel::ID)->dispatcher(), nullptr);
    EXPECT_EQ(service<AppConfigModel>(AppConfigModel::ID)->dispatcher(), nullptr);
    EXPECT_EQ(appConfig()->dispatcher(), nullptr);
    EXPECT_EQ(appConfig()->currentLanguage(), "");
    // The service writes through to the shared model, which is why the model fetched by its own id
    // shows the new code.
    appConfig()->setCurrentLanguage("ru");
    EXPECT_EQ(service<AppConfigModel>(AppConfigModel::ID)->currentLanguage, "ru");
}

}  // namespace
}  // namespace vesk::app
