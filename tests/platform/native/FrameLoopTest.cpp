/*
 * Runs a real application in a hidden window and checks when its frame loop draws, how it turns
 * SDL events into touches and stage events, and when it stops. Each test changes the stage or
 * queues an event, turns the loop by hand with runOnce, then reads counters, pixels or what
 * listeners heard. The count of frames drawn is the main evidence, so tests first let the loop
 * come to rest and take a starting value. The tests that need a window are skipped where no
 * application can be created.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/display/Quad.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/native/Application.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/support/TestWindow.hpp"

using namespace vesk::platform;

namespace {

// A hidden 400 x 200 app on SDL's offscreen driver.
class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument of 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Application::Options o;
        o.width = 400;
        o.height = 200;
        o.hidden = true;
        o.vsync = false;
        app = Application::create(o);
        // The skip ends SetUp, and the test body is then not run, so tests can use app without
        // checking it.
        if (!app) GTEST_SKIP() << "no offscreen GPU renderer here";
        // Drops events queued while the window was being created, which could otherwise cause
        // frames or input a test did not ask for.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { app.reset(); }

    FrameLoop& loop() { return app->frameLoop(); }
    // Turns the loop until it has nothing left to do (never waiting long).
    void settle() {
        // Waits for nothing, so five turns can pass before a paced frame is due; tests expecting a
        // frame call untilNextFrame as well.
        for (int i = 0; i < 5; ++i) loop().runOnce(0);
    }
    // Turns the loop until it has drawn one more frame (frames are paced, so this may take a few turns).
    void untilNextFrame() {
        const auto frames = loop().framesDrawn();
        // Gives up after 200 turns without failing, so a caller has to check the frame count or
        // another result.
        for (int i = 0; i < 200 && loop().framesDrawn() == frames; ++i) loop().runOnce(5);
    }
    // Takes the event by value, so the time stamp does not alter the caller's copy, which is often
    // changed and pushed again.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    std::unique_ptr<Application> app;
};

}  // namespace

TEST(FrameLoopFit, LetterboxKeepsTheStageAspectAndFractionalSizes) {
    struct Case {
        double sw, sh, w, h;
        Rectangle expected;
    };
    const Case cases[] = {
        {640, 360, 1280, 720, {0, 0, 1280, 720}},
        {480, 320, 400, 300, {0, 16.666666666666668, 400, 266.66666666666663}},  // wider stage: bars above and below
        {480, 320, 1000, 320, {260, 0, 480, 320}},                                // bars left and right
        {533, 320, 799.5, 480, {0, 0, 799.5, 480}},                               // fractional viewport kept
    };
    for (const Case& tc : cases) {
        // The smaller of the two ratios decides. For 480 x 320 in 400 x 300 these are 0.833 and
        // 0.9375, giving 400 x 266.67; the spare 33.33 is split into 16.67 above and below.
        const Rectangle r = FrameLoop::fit(tc.sw, tc.sh, tc.w, tc.h);
        EXPECT_NEAR(r.x, tc.expected.x, 1e-6);
        EXPECT_NEAR(r.y, tc.expected.y, 1e-6);
        EXPECT_NEAR(r.width, tc.expected.width, 1e-6);
        EXPECT_NEAR(r.height, tc.expected.height, 1e-6);
    }
}

TEST_F(FrameLoopTest, DrawsOnlyWhenSomethingChanged) {
    settle();
    const auto before = loop().framesDrawn();
    EXPECT_GE(before, 1u) << "the first frame";
    settle();
    EXPECT_EQ(loop().framesDrawn(), before) << "nothing changed, nothing drawn";
    auto quad = std::make_shared<Quad>(10, 10, 0xff0000);
    app->stage().addChild(quad);
    untilNextFrame();
    // Turns the loop again after the frame, so that a second, needless one would show up in the
    // count.
    settle();
    EXPECT_EQ(loop().framesDrawn(), before + 1);
}

TEST_F(FrameLoopTest, AMovingScreenKeepsItsFramesAndLetsThemGoAtRest) {
    auto& r = app->window().renderer();
    auto quad = std::make_shared<Quad>(20, 20, 0xff0000);
    app->stage().addChild(quad);
    settle();
    EXPECT_FALSE(r.keepsFrames()) << "a single change";
    // A quad moving a pixel a frame, as a flying card does.
    int x = 0;
    // Frames are kept after a run of movement, not at the first change. The bound of 600 ends the
    // loop if that never happens.
    for (int i = 0; i < 600 && !r.keepsFrames(); ++i) {
        quad->setX(++x % 300);
        untilNextFrame();
    }
    ASSERT_TRUE(r.keepsFrames()) << "the screen has moved for a while";
    // Two steps: the loop presents the quad at 350, then the direct call below draws it at 360, so
    // the old place has to be cleaned up in the kept frame.
    quad->setX(350);
    untilNextFrame();
    quad->setX(360);
    // Drawn as the loop draws, and read before it is presented.
    ASSERT_TRUE(r.renderFrame(app->stage(), loop().viewport(), &loop().overlay()));
    // 400 x 200 is the whole window; fewer pixels show that just a part was drawn again.
    EXPECT_LT(r.frameStats().redrawnPixels, 400.0 * 200.0) << "drawn again where it changed";
    // The mask drops the top byte and compares colour alone. The quad now covers 360 to 380, so
    // 365 is inside it, while 355 was covered at 350 but no longer is.
    EXPECT_EQ(r.readPixel(365, 10) & 0xffffffu, 0xff0000u) << "where the quad is";
    EXPECT_NE(r.readPixel(355, 10) & 0xffffffu, 0xff0000u) << "where it was";
    // The loop left the quad at x % 300 and it is 20 wide, so adding 10 hits the middle of that
    // earlier place.
    EXPECT_NE(r.readPixel(x % 300 + 10, 10) & 0xffffffu, 0xff0000u) << "where it was before";

    for (int i = 0; i < 600 && r.keepsFrames(); ++i) loop().runOnce(5);
    EXPECT_FALSE(r.keepsFrames()) << "at rest the kept frame goes";
}

TEST_F(FrameLoopTest, AChangeThatNothingShowsDrawsNoFrame) {
    auto under = std::make_shared<Quad>(10, 10, 0xff0000);
    // Added after the small quad and as large as the stage, so it hides it completely.
    auto cover = std::make_shared<Quad>(400, 200, 0x000080);
    app->stage().addChild(under);
    app->stage().addChild(cover);
    settle();
    untilNextFrame();
    settle();
    const auto before = loop().framesDrawn();
    for (double a : {0.9, 0.5, 0.2}) {
        under->setAlpha(a);
        // Ten turns of up to 5 ms give a paced frame the chance to appear, so an unchanged count
        // is not just a matter of looking too early.
        for (int i = 0; i < 10; ++i) loop().runOnce(5);
    }
    EXPECT_EQ(loop().framesDrawn(), before) << "the quad under the cover changed three times";
    // A visible change must still draw, which shows the loop was not simply stuck.
    cover->setColor(0x008000);
    untilNextFrame();
    EXPECT_EQ(loop().framesDrawn(), before + 1);
}

TEST_F(FrameLoopTest, AFunctionRunsAfterTheNextFramePresented) {
    settle();
    const auto before = loop().framesDrawn();
    std::uint64_t framesWhenRun = 0;
    int runs = 0;
    // Asking for the call is itself a reason to draw: nothing on the stage has changed, yet one
    // frame follows. The count read inside already includes that frame.
    loop().callAfterNextFrame([&] {
        framesWhenRun = loop().framesDrawn();
        ++runs;
    });
    untilNextFrame();
    settle();
    EXPECT_EQ(runs, 1) << "once, though nothing had changed";
    EXPECT_EQ(framesWhenRun, before + 1);
}

TEST_F(FrameLoopTest, ClockTasksRunOnTheLoop) {
    bool ran = false;
    // A delay of 0 still waits for the loop to turn the main clock; the function is not run by
    // this call.
    Clock::main().callLater(0, [&] { ran = true; });
    settle();
    EXPECT_TRUE(ran);
}

TEST_F(FrameLoopTest, MouseBecomesATouchInStagePointsThroughTheViewport) {
    // A 200 x 100 stage letterboxed into 400 x 200 pixels: twice its size.
    app->stage().setStageSize(200, 100);
    // Works out the viewport again for the new stage size; the mouse position is converted through
    // it.
    loop().fitViewport();
    auto quad = std::make_shared<Quad>(50, 50);
    quad->setPosition(100, 50);
    app->stage().addChild(quad);
    std::vector<std::string> phases;
    Point at;
    quad->addEventListener(TouchEvent::TOUCH, "t", [&](Event& e) {
        Touch* t = static_cast<TouchEvent&>(e).getTouch(quad.get());
        phases.push_back(t->phase());
        // Without an object to measure from, the location comes in stage points.
        at = t->getLocation(nullptr);
    });
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = app->window().id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    // 220, 120 in the window is halved to 110, 60 on the stage, inside the quad that covers 100 to
    // 150 and 50 to 100.
    e.button.x = 220;
    e.button.y = 120;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    push(e);
    // A touch that SDL also reports as a mouse is taken only once, from the finger events.
    e.type = SDL_MOUSEBUTTONDOWN;
    // This id marks a mouse event that SDL made from a finger. Since it is ignored, the list ends
    // after one began and one ended.
    e.button.which = SDL_TOUCH_MOUSEID;
    push(e);
    settle();
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
    EXPECT_DOUBLE_EQ(at.x, 110);
    EXPECT_DOUBLE_EQ(at.y, 60);

    // A finger at the same place (SDL gives fingers as shares of the window); a mouse reported as a finger is not
    // taken twice.
    phases.clear();
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 7;
    // 0.55 x 400 = 220 and 0.6 x 200 = 120, the same spot as the mouse. The shares are floats,
    // hence the tolerance below.
    f.tfinger.x = 0.55f;
    f.tfinger.y = 0.6f;
    push(f);
    f.type = SDL_FINGERUP;
    push(f);
    f.type = SDL_FINGERDOWN;
    // The reverse case: this id marks a finger event that SDL made from the mouse, which must add
    // no third phase.
    f.tfinger.touchId = SDL_MOUSE_TOUCHID;
    push(f);
    settle();
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
    EXPECT_NEAR(at.x, 110, 1e-4);
    EXPECT_NEAR(at.y, 60, 1e-4);
}

TEST_F(FrameLoopTest, FocusChangesAreRaisedOnTheStage) {
    std::vector<std::string> heard;
    for (const auto* type : {&Event::ACTIVATE, &Event::DEACTIVATE}) {
        app->stage().addEventListener(*type, "f", [&](Event& ev) { heard.push_back(ev.type()); });
    }
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = app->window().id();
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Handed straight to the loop instead of being queued, so the listeners have run by the time
    // it returns.
    loop().handleEvent(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    loop().handleEvent(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(FrameLoopTest, StoppedRenderingDrawsNothingAndQuitEndsTheLoop) {
    settle();
    loop().setRendering(false);
    const auto frames = loop().framesDrawn();
    // A change made while drawing is off is not lost: it is drawn as a single frame once drawing
    // is on again.
    app->stage().addChild(std::make_shared<Quad>(10, 10));
    settle();
    EXPECT_EQ(loop().framesDrawn(), frames);
    loop().setRendering(true);
    untilNextFrame();
    settle();
    EXPECT_EQ(loop().framesDrawn(), frames + 1);

    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    // A false result tells the caller to stop turning the loop, and quitting reports the same
    // afterwards.
    EXPECT_FALSE(loop().runOnce(0));
    EXPECT_TRUE(loop().quitting());
}

TEST_F(FrameLoopTest, ScreenshotOfTheNextFrame) {
    const std::string path = std::string(VESK_BUILD_DIR) + "/frame_loop_shot.png";
    // Removes a picture left by an earlier run, so that finding one later proves it was written
    // now.
    std::filesystem::remove(path);
    loop().requestScreenshot(path);
    // The request draws nothing by itself here; the picture is written with the next frame, so the
    // loop has to turn first.
    untilNextFrame();
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}
