// Measures the app's time from process start to its first frame, and its CPU use while it idles.
// Run under Xvfb or with SDL_VIDEODRIVER=offscreen; prints the figures.
// Arguments: seconds to idle (5), and "empty" for a bare stage instead of the game screen's scene.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchScene.hpp"
#include "platform/native/Application.hpp"

using namespace vesk::platform;

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Seconds since the process was started, from the kernel's record of its start.
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = content.rfind(')');
    std::istringstream rest(content.substr(close + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
        if (i == 22) start = std::stoull(field);
    }
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return uptime - static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    const double idleSeconds = argc > 1 ? std::stod(argv[1]) : 5.0;
    const bool empty = argc > 2 && std::string(argv[2]) == "empty";
    Application::Options o;
    o.width = 1280;
    o.height = 720;
    auto app = Application::create(o);
    if (!app) return 1;
    app->stage().setStageSize(640, 360);
    app->frameLoop().fitViewport();
    if (!empty) vesk::bench::buildGameScene(app->stage(), 2.0);
    double firstFrame = -1;
    app->frameLoop().setOnFrame([&] {
        if (firstFrame < 0) firstFrame = secondsSinceProcessStart();
    });
    while (firstFrame < 0) app->frameLoop().runOnce();
    std::printf("time to first frame: %.0f ms (process start to the first frame shown, %s)\n", firstFrame * 1000,
                empty ? "empty stage" : "30 cards, 40 labels, background");

    // Idle: nothing changes, one timer 2 s away, as on a menu screen.
    Clock::main().callLater(idleSeconds * 1000.0 * 0.4, [] {});
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    const auto frames0 = app->frameLoop().framesDrawn();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() < idleSeconds) {
        app->frameLoop().runOnce(std::max(1.0, idleSeconds * 1000.0 / 10));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpuSeconds() - cpu0;
    std::printf("idle: %.2f %% of one core over %.1f s, %llu frames drawn\n", 100.0 * cpu / wall, wall,
                static_cast<unsigned long long>(app->frameLoop().framesDrawn() - frames0));
    return 0;
}
