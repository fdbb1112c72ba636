/*
 * Exercises the process-wide Injector with small services that count or log their own
 * initialisation. The tests share one path: services are put into an AbstractInjectConfig under
 * string ids, init() hands that config to the injector and runs initInject() on the services, and
 * injectById() then looks them up. The cases pin what happens before init, with duplicate, null or
 * unknown ids, and when a service touches the injector or the config while being initialised. The
 * last case follows a service's own signal through init and destroy.
 */
#include <gtest/gtest.h>

#include "foundation/injection/AbstractInjectConfig.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::foundation {
namespace {

// A service that records its initialisation and what it found of another service then.
class Service : public AbstractInjectable {
public:
    explicit Service(std::string lookFor = {}) : lookFor_(std::move(lookFor)) {}
    void initInject() override {
        ++inits;
        if (!lookFor_.empty()) found = Injector::getInstance().injectById(lookFor_);
    }
    int inits = 0;
    std::shared_ptr<IInjectable> found;

private:
    std::string lookFor_;
};

// The injector is a singleton, so it is reset on both sides of a test; otherwise ids registered by
// one test would still resolve in the next.
class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override { Injector::getInstance().reset(); }
    void TearDown() override { Injector::getInstance().reset(); }
};

TEST_F(InjectorTest, LookupBeforeInitGivesNothingEvenForRegisteredIds) {
    auto config = std::make_shared<AbstractInjectConfig>();
    config->addInjectable("A.ID", std::make_shared<Service>());
    // Filling a config is not enough: until init() receives it, the id resolves to null.
    EXPECT_EQ(Injector::getInstance().injectById("A.ID"), nullptr);
    Injector::getInstance().init(config);
    EXPECT_NE(Injector::getInstance().injectById("A.ID"), nullptr);
}

TEST_F(InjectorTest, DuplicateIdKeepsTheFirstAndInitialisesOnlyIt) {
    auto first = std::make_shared<Service>();
    auto second = std::make_shared<Service>();
    auto config = std::make_shared<AbstractInjectConfig>();
    config->addInjectable("A.ID", first);
    config->addInjectable("A.ID", second);
    Injector::getInstance().init(config);
    EXPECT_EQ(Injector::getInstance().injectById("A.ID"), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
    // The second add is refused at registration rather than hidden at lookup, so the list holds
    // one entry and init() never meets the duplicate.
    EXPECT_EQ(config->beanList().size(), 1u);
}

TEST_F(InjectorTest, InitialisesInRegistrationOrderAndLaterServicesAreAlreadyThere) {
    std::vector<std::string> order;
    struct Ordered : AbstractInjectable {
        Ordered(std::vector<std::string>& o, std::string n) : log(o), name(std::move(n)) {}
        void initInject() override {
            log.push_back(name);
            // Runs while only "a" is in the log. C.ID is third in line, so finding it shows that
            // lookups see the whole config from the first initInject() on.
            if (name == "a") later = Injector::getInstance().injectById<Ordered>("C.ID");
        }
        std::vector<std::string>& log;
        std::string name;
        std::shared_ptr<Ordered> later;
    };
    auto a = std::make_shared<Ordered>(order, "a");
    auto b = std::make_shared<Ordered>(order, "b");
    auto c = std::make_shared<Ordered>(order, "c");
    auto config = std::make_shared<AbstractInjectConfig>();
    config->addInjectable("A.ID", a);
    config->addInjectable("B.ID", b);
    config->addInjectable("C.ID", c);
    Injector::getInstance().init(config);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a->later, c);  // constructed, not yet initialised when a looked it up
}

TEST_F(InjectorTest, IdsCompareExactly) {
    auto config = std::make_shared<AbstractInjectConfig>();
    config->addInjectable("StyleMode.ID", std::make_shared<Service>());
    Injector::getInstance().init(config);
    // Near misses of the registered id: one letter more, other case, a missing suffix, a trailing
    // space and the empty string.
    for (const char* other : {"StyleModel.ID", "stylemode.id", "StyleMode", "StyleMode.ID ", ""}) {
        EXPECT_EQ(Injector::getInstance().injectById(other), nullptr) << other;
    }
    EXPECT_NE(Injector::getInstance().injectById("StyleMode.ID"), nullptr);
}

TEST_F(InjectorTest, EmptyConfigAndAbsentServices) {
    auto config = std::make_shared<AbstractInjectConfig>();
    // A null service may be registered: init() has to get past it without a call, and its id then
    // looks the same as an unknown one.
    config->addInjectable("Null.ID", nullptr);
    Injector::getInstance().init(config);
    EXPECT_EQ(Injector::getInstance().injectById("Null.ID"), nullptr);
    EXPECT_EQ(Injector::getInstance().injectById("Other.ID"), nullptr);
}

TEST_F(InjectorTest, ServicesAddedDuringInitAreNotInitialisedByIt) {
    auto config = std::make_shared<AbstractInjectConfig>();
    auto late = std::make_shared<Service>();
    struct Adder : AbstractInjectable {
        Adder(AbstractInjectConfig& c, std::shared_ptr<Service> s) : config(c), service(std::move(s)) {}
        void initInject() override { config.addInjectable("Late.ID", service); }
        // A plain reference, because the config owns the Adder and a shared_ptr back would keep
        // both alive for good.
        AbstractInjectConfig& config;
        std::shared_ptr<Service> service;
    };
    config->addInjectable("Adder.ID", std::make_shared<Adder>(*config, late));
    Injector::getInstance().init(config);
    // The initialisation pass covers what was registered when it began, while lookups read the
    // config as it is now. Late.ID is therefore found although its inits stays 0.
    EXPECT_EQ(late->inits, 0);
    EXPECT_EQ(Injector::getInstance().injectById("Late.ID"), late);
}

TEST_F(InjectorTest, SignalIsLazyListenersBeforeInitStayAndDestroyGivesAFreshSignal) {
    auto service = std::make_shared<Service>();
    int heard = 0;
    service->dispatcher()->add("l", [&](const std::string&, platform::Object*, const platform::Data&) { ++heard; });
    auto config = std::make_shared<AbstractInjectConfig>();
    config->addInjectable("A.ID", service);
    Injector::getInstance().init(config);
    service->dispatcher()->dispatch("X.Y", service.get());
    EXPECT_EQ(heard, 1);

    // Holding the old signal lets the test dispatch on it after destroy(). It also keeps its
    // address in use, so the inequality below cannot fail through a reused address.
    auto before = service->dispatcher();
    service->destroy();
    before->dispatch("X.Y");  // an old reference is emptied
    EXPECT_EQ(heard, 1);
    auto after = service->dispatcher();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->numListeners(), 0u);
}

}  // namespace
}  // namespace vesk::foundation
