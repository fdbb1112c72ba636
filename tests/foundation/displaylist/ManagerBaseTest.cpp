#include "foundation/displaylist/ManagerBase.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/displaylist/Notification.hpp"

namespace vesk::foundation {
namespace {

// A manager that counts what reaches it over the bus and leaves the bus when destroyed.
class CountingManager : public ManagerBase {
public:
    explicit CountingManager(int& heard) : heard_(heard) { centralDispatcher()->add(this, &CountingManager::onBus); }

    void destroy() override {
        ManagerBase::destroy();
        leaveCentralDispatcher();
    }

private:
    void onBus(const std::string& id, platform::Object*, const platform::Data&) {
        if (id == "ManagerBaseTest.PING") ++heard_;
    }
    int& heard_;
};

void ping() { Notification::mainNotification()->dispatch("ManagerBaseTest.PING"); }

TEST(ManagerBase, OwnSignalOnFirstUseAndTheCentralBus) {
    auto manager = std::make_shared<ManagerBase>();
    const auto signal = manager->dispatcher();
    EXPECT_EQ(manager->dispatcher(), signal);
    EXPECT_EQ(manager->centralDispatcher(), Notification::mainNotification());

    int heard = 0;
    signal->add("l", [&heard](const std::string&, platform::Object*, const platform::Data&) { ++heard; });
    manager->destroy();
    signal->dispatch("x");
    EXPECT_EQ(heard, 0) << "destroy removes the listeners";
    EXPECT_NE(manager->dispatcher(), signal) << "and the next read gives a fresh signal";
    EXPECT_EQ(manager->centralDispatcher(), Notification::mainNotification());
}

TEST(ManagerBase, ADestroyedManagerHearsNothingMoreFromTheBus) {
    int heard = 0;
    auto manager = std::make_shared<CountingManager>(heard);
    ping();
    ASSERT_EQ(heard, 1);
    manager->destroy();
    ping();
    EXPECT_EQ(heard, 1);
    manager->destroy();  // a second destroy does nothing further
    ping();
    EXPECT_EQ(heard, 1);
}

TEST(ManagerBase, AManagerGoneWithoutDestroyLeavesNoListenerOnTheBus) {
    int heard = 0;
    {
        // Not owned by a shared_ptr, so the bus cannot tell by itself that its owner is gone.
        CountingManager manager(heard);
        ping();
        ASSERT_EQ(heard, 1);
    }
    ping();  // would call into the destroyed manager (caught by the sanitizers) if it were still listening
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace vesk::foundation
