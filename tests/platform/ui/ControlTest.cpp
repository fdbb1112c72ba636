/*
 * Drives controls through frames, or through direct calls to validate(), and checks when a change
 * turns into a drawing pass. The probe control counts its passes and reports a fixed natural size,
 * so the tests can tell a skipped pass from a repeated one and a measured size from an imposed
 * one. A change marks the control invalid, the next frame or validate() draws it, and the resize
 * and creation events follow from that pass. The other tests cover the order of parent and child,
 * the lifetime of a control disposed in its own handler, and padding setters shared by several
 * control types.
 */
#include "platform/ui/Control.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/UIEventType.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

// A control that records its passes and measures a fixed preferred size.
class ProbeControl : public Control {
public:
    int initializeCount = 0;
    int drawCount = 0;
    unsigned lastFlags = 0;
    // The natural size is 50 by 20, and the expected numbers in the tests below build on it: 50
    // where nothing else sets the width, 30 under a maximum of 30, and a height of 25 under a
    // minimum of 25.
    double preferredW = 50.0;
    double preferredH = 20.0;

    // Makes the inherited invalidate() callable from a test, so a test can mark chosen flags
    // without going through a real setter.
    void change(unsigned flags) { invalidate(flags); }
    bool invalidDuringDraw = false;

protected:
    void initialize() override { ++initializeCount; }
    void draw() override {
        ++drawCount;
        lastFlags = isInvalid(INVALIDATION_FLAG_SIZE) ? INVALIDATION_FLAG_SIZE : 0;
        // Reports the natural size on every pass. The base class still has the last word: an
        // explicit width, a minimum or a maximum overrides these numbers in actualWidth() and
        // actualHeight().
        saveMeasurements(preferredW, preferredH);
    }
};

class ControlTest : public UiTest {};

}  // namespace

TEST_F(ControlTest, ChangesAreAppliedOnceBeforeTheNextFrame) {
    auto control = std::make_shared<ProbeControl>();
    stage->addChild(control);
    frame();
    // This is an assertion and not an expectation because the counts further down start from this
    // one pass.
    ASSERT_EQ(control->drawCount, 1);

    control->change(Control::INVALIDATION_FLAG_DATA);
    control->change(Control::INVALIDATION_FLAG_SIZE);
    control->setWidth(80.0);
    EXPECT_EQ(control->drawCount, 1) << "nothing is drawn before the frame";
    frame();
    EXPECT_EQ(control->drawCount, 2) << "three changes, one pass";
    EXPECT_EQ(control->actualWidth(), 80.0);
    frame();
    EXPECT_EQ(control->drawCount, 2) << "a valid control is not drawn again";
}

TEST_F(ControlTest, ValidateAppliesAtOnceAndWorksOffStage) {
    auto control = std::make_shared<ProbeControl>();
    // No stage and no frame is involved here, so this one call has to initialise the control as
    // well as draw it.
    control->validate();
    EXPECT_EQ(control->initializeCount, 1);
    EXPECT_EQ(control->drawCount, 1);
    EXPECT_EQ(control->actualWidth(), 50.0);
    // Only the height is set. It replaces the natural 20, while the width stays measured.
    control->setHeight(44.0);
    control->validate();
    EXPECT_EQ(control->actualHeight(), 44.0);
    EXPECT_EQ(control->height(), 44.0) << "bounds follow the control's own size";
    EXPECT_EQ(control->scaleY(), 1.0) << "setting a size never scales a control";
}

TEST_F(ControlTest, CreationCompleteComesOnceAfterTheFirstValidation) {
    auto control = std::make_shared<ProbeControl>();
    int creations = 0;
    // Starts at a value that the probe never measures, so the check for 50 fails if the listener
    // does not run.
    double widthSeen = -1.0;
    control->addEventListener(UIEventType::CREATION_COMPLETE, "t", [&](Event&) {
        ++creations;
        widthSeen = control->actualWidth();
    });
    stage->addChild(control);
    EXPECT_TRUE(control->isInitialized()) << "added to the stage: initialised at once";
    // Joining the stage initialises the control but does not draw it, so completion has to wait
    // for the frame below.
    EXPECT_EQ(creations, 0);
    frame();
    // The resize, the removal and the second adding each give the control a chance to announce
    // creation or initialise again. Both counts must still be 1 at the end.
    control->setWidth(10.0);
    frame();
    stage->removeChild(control.get());
    stage->addChild(control);
    frame();
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(widthSeen, 50.0) << "the measured size is known when creation completes";
    EXPECT_EQ(control->initializeCount, 1);
}

TEST_F(ControlTest, ResizeIsAnnouncedOnlyWhenTheSizeChanges) {
    auto control = std::make_shared<ProbeControl>();
    int resizes = 0;
    control->addEventListener(Event::RESIZE, "t", [&](Event&) { ++resizes; });
    control->validate();
    control->change(Control::INVALIDATION_FLAG_DATA);
    control->validate();
    // The first validation takes the control from no size to 50 by 20, which is the one resize
    // counted. The data change causes another pass that measures the same size, so it adds none.
    EXPECT_EQ(resizes, 1);
    control->setMaxWidth(30.0);
    control->validate();
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(control->actualWidth(), 30.0) << "the measured size respects the maximum";
    // The natural height of 20 lies below this minimum and is raised to 25.
    control->setMinHeight(25.0);
    control->validate();
    EXPECT_EQ(control->actualHeight(), 25.0);
}

TEST_F(ControlTest, ParentsAreValidatedBeforeTheirChildren) {
    std::vector<std::string> order;
    // Writes its name to the log whenever it is drawn. Both instances share one log by reference,
    // so their passes end up in a single sequence that can be compared.
    class Recording : public Control {
    public:
        Recording(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
        void poke() { invalidate(INVALIDATION_FLAG_DATA); }

    protected:
        void draw() override { log_.push_back(name_); }

    private:
        std::vector<std::string>& log_;
        std::string name_;
    };
    auto parent = std::make_shared<Recording>(order, "parent");
    auto child = std::make_shared<Recording>(order, "child");
    parent->addChild(child);
    stage->addChild(parent);
    frame();
    // Drops the entries of the first frame, so that only the pass caused by the two pokes is
    // compared.
    order.clear();
    // The child is marked first on purpose. A queue worked off in the order of marking would give
    // child, parent.
    child->poke();
    parent->poke();
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));
}

TEST_F(ControlTest, DisposedControlStaysValidUntilItsOwnHandlerReturns) {
    auto holder = std::make_shared<Sprite>();
    stage->addChild(holder);
    auto control = std::make_shared<ProbeControl>();
    holder->addChild(control);
    std::weak_ptr<ProbeControl> weak = control;
    bool stillReadable = false;
    // The capture by reference lets the handler clear the test's own pointer. A captured copy
    // would be a further owner, and the control would not expire.
    control->addEventListener(Event::CHANGE, "t", [&](Event& e) {
        // Removal with disposal has to come before the reset, since control.get() is null
        // afterwards.
        holder->removeChild(control.get(), true);
        control.reset();  // the last owner outside the dispatch lets go
        auto* self = dynamic_cast<ProbeControl*>(e.currentTarget());
        stillReadable = self != nullptr && self->disposed() && self->drawCount >= 0;
    });
    // The temporary pointer from lock() owns the control until this whole statement ends, so the
    // control can expire only after the dispatch has returned. That is why expiry is checked in
    // the next statements.
    weak.lock()->dispatchEventWith(Event::CHANGE);
    EXPECT_TRUE(stillReadable);
    EXPECT_TRUE(weak.expired()) << "memory goes once the handler has returned";
    frame();  // the queue holds the control weakly
}

TEST_F(ControlTest, APaddingChangeLaysEveryPaddedControlOutAgain) {
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<PaddedControl>()>>> kinds = {
        {"button", [] { return std::make_shared<Button>(); }},
        {"header", [] { return std::make_shared<Header>(); }},
        {"scroller", [] { return std::make_shared<ScrollContainer>(); }},
        {"text input", [] { return std::make_shared<TextInput>(); }},
    };
    using Set = void (PaddedControl::*)(double);
    using Get = double (PaddedControl::*)() const;
    // Pairs each setter with its getter as member pointers, so one loop body covers four sides of
    // four control types, 16 combinations in all.
    const std::vector<std::pair<Set, Get>> sides = {{&PaddedControl::setPaddingTop, &PaddedControl::paddingTop},
                                                    {&PaddedControl::setPaddingRight, &PaddedControl::paddingRight},
                                                    {&PaddedControl::setPaddingBottom, &PaddedControl::paddingBottom},
                                                    {&PaddedControl::setPaddingLeft, &PaddedControl::paddingLeft}};
    for (const auto& [name, make] : kinds) {
        auto control = make();
        stage->addChild(control);
        for (const auto& [set, get] : sides) {
            // Starts from a valid control. Otherwise the invalid state found below could be left
            // over from creation or from the side before.
            control->validate();
            (control.get()->*set)(7.0);
            EXPECT_EQ((control.get()->*get)(), 7.0) << name;
            EXPECT_TRUE(control->isInvalid()) << name << ": a new padding is laid out";
            // Clears the state again, so that the repeated 7 is judged by itself.
            control->validate();
            (control.get()->*set)(7.0);
            EXPECT_FALSE(control->isInvalid()) << name << ": the same padding again changes nothing";
        }
        control->validate();
        // All four sides stand at 7 by now, so 3 is a real change for each of them.
        control->setPadding(3.0);
        EXPECT_TRUE(control->isInvalid()) << name;
        for (const auto& [set, get] : sides) EXPECT_EQ((control.get()->*get)(), 3.0) << name;
        control->validate();
        control->setPadding(3.0);
        EXPECT_FALSE(control->isInvalid()) << name;
        // The stage is shared by the whole loop, so each control leaves it before the next kind is
        // added.
        control->removeFromParent();
    }
}
