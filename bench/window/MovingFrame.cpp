#include "MovingFrame.hpp"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/MainApp.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/view/RootView.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Tween.hpp"
#include "platform/native/Application.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "screens/Install.hpp"

namespace vesk::bench {

namespace {

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Turns the loop for a while of real time.
void turnFor(platform::FrameLoop& loop, double ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < end && loop.runOnce(5)) {
    }
}

}  // namespace

int runMovingFrame(int, char**) {
    platform::Application::Options options;
    options.width = 1280;
    options.height = 720;
    auto app = platform::Application::create(options);
    if (!app) return 1;
    auto& loop = app->frameLoop();
    screens::install();
    app::MainApp::Host host;
    host.stage = app->stagePtr();
    host.overlay = std::static_pointer_cast<platform::Sprite>(loop.overlay().sharedSelf());
    host.setViewport = [&loop](const platform::Rectangle& pixels) { loop.setViewport(pixels); };
    host.screenWidth = app->window().pixelWidth();
    host.screenHeight = app->window().pixelHeight();
    host.contentRoots = {VESK_BUILD_DIR, VESK_SOURCE_DIR};
    auto entry = std::make_shared<app::MainApp>(host);
    entry->onAddedToStage();
    for (int i = 0; i < 2000 && !entry->started(); ++i) loop.runOnce(5);
    turnFor(loop, 1500);  // the splash goes, the root screen settles

    // A card of 60 x 90 points flies from the left of the table to the right.
    const double scale = app::AppConstants::scale;
    auto card = std::make_shared<platform::Image>(platform::Texture::fromColor(60, 90, 0xfff4f0e6, scale));
    card->setPosition(20, app::AppConstants::stageHeight() / 2.0 - 45);
    app->stage().addChild(card);
    auto tween = std::make_shared<platform::Tween>(card, 2.0);
    tween->moveTo(app::AppConstants::stageWidth() - 80, card->y());
    platform::Juggler::main().add(tween);
    const auto frames0 = loop.framesDrawn();
    const double cpu0 = cpuMs();
    turnFor(loop, 2000);
    const double cpu = cpuMs() - cpu0;
    const auto frames = loop.framesDrawn() - frames0;
    std::printf("moving frame cpu %.3f\nmoving frames %llu\n", frames > 0 ? cpu / static_cast<double>(frames) : 0.0,
                static_cast<unsigned long long>(frames));
    std::fflush(stdout);

    card->removeFromParent();
    platform::PopUpManager::instance().removeAllPopUps(true);
    if (entry->root()) entry->root()->dispose();
    entry.reset();
    foundation::Injector::getInstance().reset();
    app.reset();
    return 0;
}

}  // namespace vesk::bench
