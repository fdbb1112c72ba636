/*
 * Feeds hand-made SDL events to a frame loop and checks that the input bridge passes them on to
 * the right control. Keyboard events go to the control that holds the focus, and wheel events to
 * the scroller under the pointer. The fixture installs the bridge on a loop over a hidden window
 * and takes it off again before the loop goes.
 */
#include "platform/ui/InputBridge.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/native/FrameLoop.hpp"
#include "platform/native/Window.hpp"
#include "platform/support/TestWindow.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/LinearLayout.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/TextInput.hpp"

using namespace vesk::platform;

namespace {

// A hidden window with a frame loop whose SDL input goes through the bridge.
class InputBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = test::openTestWindow(480, 320);
        if (!window) GTEST_SKIP() << "no offscreen window here";
        Clock::main().reset();
        stage = std::make_shared<Stage>(480.0, 320.0);
        loop = std::make_unique<FrameLoop>(*window, stage);
        InputBridge::install(*loop);
    }
    // Also runs when SetUp() skipped the test, hence the checks for a missing loop and stage. The
    // focus is cleared while the bridge is still installed, and the bridge is removed while the
    // loop it refers to still exists.
    void TearDown() override {
        FocusManager::instance().setFocus(nullptr);
        if (loop) InputBridge::uninstall(*loop);
        loop.reset();
        if (stage) stage->dispose();
        Clock::main().reset();
    }
    void typeText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and at most size - 1 bytes are copied, so the text stays
        // terminated even if it is cut.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        loop->handleEvent(e);
    }
    void pressKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        loop->handleEvent(e);
    }
    std::unique_ptr<Window> window;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<FrameLoop> loop;
};

}  // namespace

TEST_F(InputBridgeTest, KeyboardReachesTheFocusedInputAndTextInputFollowsTheFocus) {
    auto input = std::make_shared<TextInput>();
    input->setSize(150.0, 26.0);
    input->setMaxChars(10);
    stage->addChild(input);
    input->validate();
    typeText("lost");
    EXPECT_EQ(input->text(), "") << "no focus, no text";
    FocusManager::instance().setFocus(input.get());
    EXPECT_TRUE(SDL_IsTextInputActive());
    typeText("Jānis");
    // "Jānis" has 5 characters and "Ozols!" has 6, so the limit of 10 drops the "!". Backspace
    // then removes the "s", leaving 9. Characters count here, not bytes: "ā" takes two bytes in
    // UTF-8.
    typeText("Ozols!");
    pressKey(SDLK_BACKSPACE);
    EXPECT_EQ(input->text(), "JānisOzol");
    pressKey(SDLK_RETURN);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(InputBridgeTest, WheelScrollsTheScrollerUnderThePointer) {
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setLayout(std::make_shared<VerticalLayout>());
    scroller->setSize(480.0, 320.0);
    scroller->addChild(std::make_shared<Quad>(100.0, 1000.0));
    stage->addChild(scroller);
    // No frame runs in this test, so the scroller is laid out here. Content of 1000 in a view of
    // 320 leaves 680 to scroll.
    scroller->validate();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    e.wheel.preciseY = -2.0f;
    loop->handleEvent(e);
    EXPECT_EQ(scroller->verticalScrollPosition(), 2.0 * InputBridge::WHEEL_STEP) << "two notches towards the user";
    // Five notches back from two would end three steps above the top, so the position has to stop
    // at 0.
    e.wheel.y = 5;
    e.wheel.preciseY = 5.0f;
    loop->handleEvent(e);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0.0);
}
