#include "MovingFrame.hpp"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/MainApp.hpp"
#include "app/view/AbstractPopup.hpp"
#include "app/view/RootView.hpp"
#include "bot/VeskBot.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/connection/LocalConnection.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/native/Application.hpp"
#include "platform/native/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DeviceCapabilities.hpp"
#include "platform/ui/InputBridge.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/TextInput.hpp"
#include "screens/Install.hpp"
#include "screens/game/GameView.hpp"
#include "screens/info/BaseTabView.hpp"
#include "screens/menu/SingleGameContent.hpp"

namespace vesk::bench {

namespace {

using platform::DisplayObject;

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Turns the loop for a while of real time, or until `done` holds.
void turnFor(platform::FrameLoop& loop, double ms, const std::function<bool()>& done = {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < end && loop.runOnce(5)) {
        if (done && done()) return;
    }
}

// The first visible object below `root` (itself included) that `match` takes, depth first.
DisplayObject* find(DisplayObject* root, const std::function<bool(DisplayObject*)>& match) {
    if (root == nullptr || !root->visible()) return nullptr;
    if (match(root)) return root;
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(root)) {
        for (const auto& child : container->children()) {
            if (auto* hit = find(child.get(), match)) return hit;
        }
    }
    return nullptr;
}

DisplayObject* named(platform::Stage& stage, const std::string& name) {
    return find(&stage, [&name](DisplayObject* o) { return o->name() == name; });
}

// A left click at the middle of an object, as the window system would deliver it.
void click(platform::Application& app, DisplayObject* target) {
    auto& loop = app.frameLoop();
    auto& stage = app.stage();
    const platform::Rectangle r = target->getBounds(&stage);
    const platform::Rectangle& view = loop.viewport();
    const double sx = view.width > 0 ? view.width / stage.stageWidth() : 1.0;
    const double sy = view.height > 0 ? view.height / stage.stageHeight() : 1.0;
    const int x = static_cast<int>(view.x + (r.x + r.width / 2) * sx);
    const int y = static_cast<int>(view.y + (r.y + r.height / 2) * sy);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    turnFor(loop, 60);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    turnFor(loop, 60);
}

}  // namespace

int runMovingFrame(int, char**) {
    // Composed as apps/vesk composes the app.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    platform::Application::Options options;
    options.width = 1280;
    options.height = 720;
    auto app = platform::Application::create(options);
    if (!app) return 1;
    auto& loop = app->frameLoop();
    platform::InputBridge::install(loop);
    platform::DeviceCapabilities::screenPixelWidth = app->window().pixelWidth();
    platform::DeviceCapabilities::screenPixelHeight = app->window().pixelHeight();
    game::LocalConnection::setBotFactory(&bot::VeskBot::create);
    screens::install();
    app::MainApp::Host host;
    host.stage = app->stagePtr();
    host.overlay = std::static_pointer_cast<platform::Sprite>(loop.overlay().sharedSelf());
    host.setViewport = [&loop](const platform::Rectangle& pixels) { loop.setViewport(pixels); };
    host.setRendering = [&loop](bool on) { loop.setRendering(on); };
    host.screenWidth = app->window().pixelWidth();
    host.screenHeight = app->window().pixelHeight();
    host.desktop = platform::Application::isDesktop();
    host.contentRoots = {VESK_BUILD_DIR, VESK_SOURCE_DIR};
    host.afterNextFrame = [&loop](std::function<void()> fn) { loop.callAfterNextFrame(std::move(fn)); };
    auto entry = std::make_shared<app::MainApp>(host);
    entry->onAddedToStage();
    for (int i = 0; i < 2000 && !entry->started(); ++i) loop.runOnce(5);
    turnFor(loop, 1500);  // the splash goes, the main menu settles

    auto& stage = app->stage();
    const auto fail = [](const char* what) {
        std::printf("moving frame: %s\n", what);
        std::fflush(stdout);
        return 1;
    };
    const auto step = [&](const std::string& name) {
        DisplayObject* button = nullptr;
        turnFor(loop, 3000, [&] { return (button = named(stage, name)) != nullptr && button->alpha() >= 1.0; });
        if (button == nullptr) return false;
        turnFor(loop, 600);  // the menu takes touches once every button has faded in
        click(*app, button);
        return true;
    };
    // At rest on the screens the main menu opens, each left alone once it has come in, then closed as a user
    // closes it: the rules, about and settings, and the menu's second state. What the app draws meanwhile, and
    // its CPU (all threads). The tutorial is not among them: like the table, it shows the turn ring pulsing. The
    // new-game dialog is not waited in: the table would then start from rest, its first frames drawn whole, and
    // its moving frame would be measured otherwise than before.
    const auto atRest = [&](const char* what) {
        turnFor(loop, 1500);  // it slides or fades in
        const auto frames0 = loop.framesDrawn();
        const double cpu0 = cpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        // Turned as the app's own loop turns it, sleeping until something is due, not polling.
        const auto end = t0 + std::chrono::milliseconds(2000);
        for (auto now = t0; now < end; now = std::chrono::steady_clock::now()) {
            if (!loop.runOnce(std::chrono::duration<double, std::milli>(end - now).count())) break;
        }
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("at rest %s cpu %.2f frames %llu\n", what, 100.0 * (cpuMs() - cpu0) / wall,
                    static_cast<unsigned long long>(loop.framesDrawn() - frames0));
        std::fflush(stdout);
    };
    for (const char* screen : {"rules", "about"}) {
        if (!step(std::string(screen) + "_btn")) return fail("no rules or about button");
        platform::Button* back = nullptr;
        turnFor(loop, 3000, [&] {
            auto* view = dynamic_cast<screens::info::BaseTabView*>(
                find(&stage, [](DisplayObject* o) { return dynamic_cast<screens::info::BaseTabView*>(o) != nullptr; }));
            back = view != nullptr ? view->backButton().get() : nullptr;
            return back != nullptr;
        });
        if (back == nullptr) return fail("the rules or about screen did not open");
        atRest(screen);
        click(*app, back);
        turnFor(loop, 1000);
    }
    if (!step("settings_btn")) return fail("no Settings button");
    platform::Button* close = nullptr;
    turnFor(loop, 3000, [&] {
        auto* popup = dynamic_cast<app::AbstractPopup*>(
            find(&stage, [](DisplayObject* o) { return dynamic_cast<app::AbstractPopup*>(o) != nullptr; }));
        close = popup != nullptr ? popup->closeButton().get() : nullptr;
        return close != nullptr;
    });
    if (close == nullptr) return fail("the settings dialog did not open");
    atRest("settings");
    click(*app, close);
    turnFor(loop, 1000);

    if (!step("start_game_btn")) return fail("no Start game button");
    atRest("start game menu");
    if (!step("back_btn")) return fail("no Back button");
    turnFor(loop, 1500);

    // To the game table as a user goes, from the main menu at rest: Start game, Single player, a nick, OK.
    if (!step("start_game_btn")) return fail("no Start game button");
    if (!step("single_player_btn")) return fail("no Single player button");
    const auto inForm = [](DisplayObject* o) {
        for (auto* p = o->parent(); p != nullptr; p = p->parent()) {
            if (dynamic_cast<screens::menu::SingleGameContent*>(p) != nullptr) return true;
        }
        return false;
    };
    DisplayObject* nick = nullptr;
    turnFor(loop, 3000, [&] {
        nick = find(&stage, [&](DisplayObject* o) {
            auto* input = dynamic_cast<platform::TextInput*>(o);
            return input != nullptr && input->text().empty() && inForm(o);
        });
        return nick != nullptr;
    });
    if (nick == nullptr) return fail("no nick field");
    turnFor(loop, 800);  // the dialog slides in
    click(*app, nick);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "Anna");
    SDL_PushEvent(&text);
    turnFor(loop, 200);
    auto* ok = find(&stage, [&](DisplayObject* o) {
        auto* button = dynamic_cast<platform::Button*>(o);
        return button != nullptr && button->isEnabled() && !button->label().empty() && inForm(o);
    });
    if (ok == nullptr) return fail("no enabled OK button");
    click(*app, ok);
    DisplayObject* table = nullptr;
    turnFor(loop, 10000, [&] {
        table = find(&stage, [](DisplayObject* o) { return dynamic_cast<screens::game::GameView*>(o) != nullptr; });
        return table != nullptr && table->alpha() >= 1.0;
    });
    if (table == nullptr || table->alpha() < 1.0) return fail("the game table did not open");

    // The table's first seconds: the deal, the turn arrow, the computer players' bids.
    // What the frames drew, summed over the frames drawn.
    platform::Renderer& renderer = app->window().renderer();
    double batches = 0, pieces = 0, layers = 0, pixels = 0, blended = 0, redrawn = 0;
    loop.setOnFrame([&] {
        const auto& s = renderer.frameStats();
        batches += renderer.drawCalls();
        pieces += static_cast<double>(s.pieces);
        layers += static_cast<double>(s.wholeLayers);
        pixels += s.pixels;
        blended += s.blendedPixels;
        redrawn += s.redrawnPixels;
    });
    // A profiler may attach to the process from this line on.
    std::printf("the table moves\n");
    std::fflush(stdout);
    const auto frames0 = loop.framesDrawn();
    const double cpu0 = cpuMs();
    turnFor(loop, 3000);
    const double cpu = cpuMs() - cpu0;
    const auto frames = loop.framesDrawn() - frames0;
    loop.setOnFrame({});
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    const double screen = static_cast<double>(renderer.outputWidth()) * renderer.outputHeight();
    std::printf("moving frame drawn: %.1f batches, %.1f pieces (%.1f covering all that was redrawn), %.3f screens of "
                "pixels (%.3f blended), %.3f screens redrawn\n",
                batches / n, pieces / n, layers / n, pixels / n / screen, blended / n / screen, redrawn / n / screen);
    // Frames drawn only where they changed show what frames drawn whole show: checked a few times as the table
    // goes on (the pixels differing, summed).
    long stale = 0;
    int kept = 0;
    for (int check = 0; check < 8; ++check) {
        turnFor(loop, 250);
        kept += renderer.keepsFrames() ? 1 : 0;
        const int w = renderer.outputWidth(), h = renderer.outputHeight();
        renderer.renderFrame(stage, loop.viewport(), &loop.overlay());
        const auto drawn = renderer.readPixels(0, 0, w, h);
        renderer.invalidate();
        renderer.renderFrame(stage, loop.viewport(), &loop.overlay());
        const auto whole = renderer.readPixels(0, 0, w, h);
        for (std::size_t i = 0; i < drawn.size() && i < whole.size(); ++i) stale += drawn[i] != whole[i] ? 1 : 0;
    }
    std::printf("moving frame kept in %d of 8 checks\nmoving frame stale pixels %ld\n", kept, stale);
    std::printf("moving frame cpu %.3f\nmoving frames %llu\n", frames > 0 ? cpu / static_cast<double>(frames) : 0.0,
                static_cast<unsigned long long>(frames));
    std::fflush(stdout);

    platform::PopUpManager::instance().removeAllPopUps(true);
    if (entry->root()) entry->root()->dispose();
    entry.reset();
    foundation::Injector::getInstance().reset();
    platform::InputBridge::uninstall(loop);
    app.reset();
    return 0;
}

}  // namespace vesk::bench
