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

// Without a video driver there is no window, and the diagnostic says why.
TEST(Window, GivesNullWithADiagnosticWithoutVideo) {
    VideoDriver driver("no-such-video-driver");
    Window::Options o;
    o.hidden = true;
    testing::internal::CaptureStderr();
    auto window = Window::open(o);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(err.find("cannot start the video"), std::string::npos) << err;
}
