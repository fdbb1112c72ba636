#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/native/Window.hpp"

using namespace vesk::platform;

namespace {

// Sets SDL's video driver for one scope and puts the earlier choice back.
class VideoDriver {
public:
    explicit VideoDriver(const char* name) {
        if (const char* before = std::getenv("SDL_VIDEODRIVER")) before_ = before;
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (before_) {
            setenv("SDL_VIDEODRIVER", before_->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

private:
    std::optional<std::string> before_;
};

}  // namespace

// What starts beside the window's making is started once, with the video up, and not at all when there is no video.
TEST(Window, WorkBesideItsMakingStartsOnceTheVideoIsUp) {
    {
        VideoDriver driver("no-such-video-driver");
        int calls = 0;
        Window::Options o;
        o.hidden = true;
        o.onVideoStarted = [&] { ++calls; };
        testing::internal::CaptureStderr();
        auto window = Window::open(o);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(calls, 0);
        EXPECT_NE(err.find("cannot start the video"), std::string::npos) << err;
    }
    {
        VideoDriver driver("offscreen");
        int calls = 0;
        bool videoUp = false;
        Window::Options o;
        o.width = 64;
        o.height = 32;
        o.hidden = true;
        o.vsync = false;
        o.onVideoStarted = [&] {
            ++calls;
            videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        };
        auto window = Window::open(o);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(videoUp);
        if (!window) GTEST_SKIP() << "no offscreen GPU renderer here";
    }
}
