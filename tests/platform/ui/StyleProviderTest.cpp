/*
 * Shows which styling functions a control receives, chosen by its class and its style names, and
 * when they run. Each registered function only appends a word to a shared list, so the list tells
 * both the choice and the order. Styling is set off by the control's validation, either through a
 * frame on the stage or by calling validate() directly.
 */
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ToggleButton.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

// An app control with a provider slot of its own, as the app's own classes have.
class OwnButton : public Button {
public:
    // Hides the member of the same name in Button, so functions registered there stay out of this
    // class.
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

protected:
    // Hiding the static member is not enough, since code in the base class would still see
    // Button's slot; this override is what leads the lookup to the new one. It returns null while
    // the slot is empty.
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override { return globalStyleProvider; }
};

class StyleProviderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Button::globalStyleProvider = std::make_shared<StyleNameFunctionStyleProvider>();
        ToggleButton::globalStyleProvider = std::make_shared<StyleNameFunctionStyleProvider>();
        OwnButton::globalStyleProvider = std::make_shared<StyleNameFunctionStyleProvider>();
        // Builds a styling function that records `what`. The inner lambda holds its own copy of
        // the text but a plain pointer to the fixture, which is why TearDown() must empty the
        // static slots before the fixture is gone.
        auto note = [this](const std::string& what) { return [this, what](Control&) { calls.push_back(what); }; };
        Button::globalStyleProvider->setDefaultStyleFunction(note("button default"));
        Button::globalStyleProvider->setFunctionForStyleName("main-menu-button", note("main menu"));
        Button::globalStyleProvider->setFunctionForStyleName("alert-button", note("alert"));
        // No default function is set here, so the table can show that a toggle button without a
        // matching name gets no styling at all.
        ToggleButton::globalStyleProvider->setFunctionForStyleName("tab", note("tab"));
        OwnButton::globalStyleProvider->setDefaultStyleFunction(note("own default"));
    }
    void TearDown() override {
        Button::globalStyleProvider = nullptr;
        ToggleButton::globalStyleProvider = nullptr;
        OwnButton::globalStyleProvider = nullptr;
        UiTest::TearDown();
    }
    std::vector<std::string> calls;
};

// One row of the table. The default function belongs in `expected` only when none of the names is
// registered: {"unknown", "alert-button"} yields just "alert".
struct DispatchCase {
    std::string kind;                    // "button", "toggle" or "own"
    std::vector<std::string> names;      // style names the control carries
    std::vector<std::string> expected;   // styling functions run, in order
};

}  // namespace

TEST_F(StyleProviderTest, EachControlGetsTheFunctionsOfItsClassAndNames) {
    const std::vector<DispatchCase> cases = {
        {"button", {}, {"button default"}},
        {"button", {"main-menu-button"}, {"main menu"}},
        {"button", {"tab-inbox-button"}, {"button default"}},  // an unregistered name falls to the default
        {"button", {"main-menu-button", "alert-button"}, {"main menu", "alert"}},
        {"button", {"unknown", "alert-button"}, {"alert"}},
        {"toggle", {}, {}},  // a toggle button has no default and does not inherit the button's
        {"toggle", {"tab"}, {"tab"}},
        {"toggle", {"main-menu-button"}, {}},
        {"own", {}, {"own default"}},
        {"own", {"main-menu-button"}, {"own default"}},  // names of the kit's class do not reach it
    };
    for (const auto& c : cases) {
        calls.clear();
        std::shared_ptr<Button> control;
        if (c.kind == "button") control = std::make_shared<Button>();
        if (c.kind == "toggle") control = std::make_shared<ToggleButton>();
        if (c.kind == "own") control = std::make_shared<OwnButton>();
        for (const auto& name : c.names) control->addStyleName(name);
        stage->addChild(control);
        frame();
        // A second validation pass on the same control. Were styling repeated, each expected entry
        // would appear twice.
        control->invalidate();
        frame();
        EXPECT_EQ(calls, c.expected) << c.kind << " with " << c.names.size() << " names";
        control->removeFromParent(true);
    }
}

TEST_F(StyleProviderTest, StylingRunsOnceBeforeTheFirstDrawAndAProviderOfTheControlWins) {
    auto button = std::make_shared<Button>();
    // Starts as true so that the later check for false also proves that the function ran and wrote
    // to it.
    bool sizedWhenStyled = true;
    auto own = std::make_shared<StyleNameFunctionStyleProvider>();
    own->setDefaultStyleFunction([&](Control& c) {
        calls.push_back("instance");
        sizedWhenStyled = c.isCreated();
        static_cast<Button&>(c).setPadding(7.0);
    });
    // Button's global provider has a default function too, so a missing "button default" in the
    // calls shows that the control's own provider replaces it and does not add to it.
    button->setStyleProvider(own);
    button->validate();
    button->validate();
    EXPECT_EQ(calls, std::vector<std::string>{"instance"});
    EXPECT_FALSE(sizedWhenStyled);
    // No label or skin is set, so the width is the padding alone: 7 left and 7 right.
    EXPECT_EQ(button->actualWidth(), 14.0) << "the styled padding is in the first measurement";
}
