#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>  // the heap settings below are glibc's
#endif
#include <time.h>

#include "app/MainApp.hpp"
#include "app/view/RootView.hpp"
#include "bot/VeskBot.hpp"
#include "game/connection/LocalConnection.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/ui/DeviceCapabilities.hpp"
#include "platform/ui/InputBridge.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/native/Application.hpp"
#include "screens/Install.hpp"

namespace {

// What the command line asks for.
struct Arguments {
    int width = 1280;
    int height = 720;
    bool phone = false;
    bool reportFrames = false;
    bool ok = true;
};

// Prints the options.
void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: vesk [--screen WxH] [--phone] [--report-frames]\n"
                 "  --screen WxH     the screen size in pixels (default 1280x720)\n"
                 "  --phone          lay the app out as on a phone\n"
                 "  --report-frames  print \"frame N NS\" on standard output when frame N is shown, NS being\n"
                 "                   CLOCK_MONOTONIC in nanoseconds (for bench_window)\n");
}

// Reads "WxH" with both sides from 1 to 16384.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Takes the value of --screen; a bad one is reported and spoils the arguments.
void readScreen(const std::string& value, Arguments& args) {
    if (parseSize(value, args.width, args.height)) return;
    std::fprintf(stderr, "vesk: --screen wants a size such as 1280x720, not \"%s\"\n", value.c_str());
    args.ok = false;
}

// Reads the command line; --help prints the options and ends the program.
Arguments parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--phone") {
            args.phone = true;
        } else if (arg == "--report-frames") {
            args.reportFrames = true;
        } else if (arg == "--screen" && i + 1 < argc) {
            readScreen(argv[++i], args);
        } else if (arg.rfind("--screen=", 0) == 0) {
            readScreen(arg.substr(9), args);
        } else if (arg == "--help" || arg == "-h") {
            usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "vesk: unknown option \"%s\"\n", arg.c_str());
            args.ok = false;
        }
    }
    return args;
}

// The one folder that holds the program's content: the one `cmake --install` put beside the installed program,
// else the build tree's; VESK_APP_DIR names another. Nothing is ever taken from a second place.
std::vector<std::string> contentRoots() {
    if (const char* dir = std::getenv("VESK_APP_DIR"); dir != nullptr && *dir != '\0') return {dir};
    std::filesystem::path program = ".";
    if (char* base = SDL_GetBasePath()) {
        program = base;
        SDL_free(base);
    }
    std::error_code ec;
    for (const char* relative : {VESK_INSTALLED_DATA, VESK_BUILD_DATA}) {
        const auto root = (program / relative).lexically_normal();
        if (std::filesystem::is_directory(root / "content", ec)) return {root.string()};
    }
    const auto installed = (program / VESK_INSTALLED_DATA).lexically_normal();
    std::fprintf(stderr, "vesk: no content folder beside the program (%s/content or %s/content)\n",
                 installed.string().c_str(), (program / VESK_BUILD_DATA).lexically_normal().string().c_str());
    return {installed.string()};
}

}  // namespace

// Starts Vesk in a window of the given screen size and runs it until the window is closed.
int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (!args.ok) {
        usage(stderr);
        return 2;
    }

    // The GPU driver draws on a dozen threads of its own, which allocate next to nothing: a heap for each
    // (glibc's rule) would hold pages of its own for each of them.
    //
    // Pictures are large blocks that come and go: each is given back to the system when freed, rather than left
    // in the heap. glibc otherwise raises this threshold once the first such block is freed, and a splash
    // picture, decoded on a thread, then stayed in that thread's heap (10 MB) in some starts. Set before
    // anything is decoded.
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    vesk::platform::Application::Options options;
    options.title = "Vesk";
    options.width = args.width;
    options.height = args.height;
    auto app = vesk::platform::Application::create(options);
    if (!app) {
        std::fprintf(stderr, "vesk: cannot start: no window or no graphics\n");
        return 1;
    }
    auto& loop = app->frameLoop();
    if (args.reportFrames) {
        loop.setOnFrame([&loop] {
            timespec t{};
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("frame %llu %lld\n", static_cast<unsigned long long>(loop.framesDrawn()),
                        static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fflush(stdout);
        });
    }
    vesk::platform::InputBridge::install(loop);
    vesk::platform::DeviceCapabilities::screenPixelWidth = app->window().pixelWidth();
    vesk::platform::DeviceCapabilities::screenPixelHeight = app->window().pixelHeight();
    // The in-process transport seats these computer players; the engine layer cannot name them itself.
    vesk::game::LocalConnection::setBotFactory(&vesk::bot::VeskBot::create);
    vesk::screens::install();
    vesk::app::MainApp::Host host;
    host.stage = app->stagePtr();
    host.overlay = std::static_pointer_cast<vesk::platform::Sprite>(loop.overlay().sharedSelf());
    host.setViewport = [&loop](const vesk::platform::Rectangle& pixels) { loop.setViewport(pixels); };
    host.setRendering = [&loop](bool on) { loop.setRendering(on); };
    host.screenWidth = app->window().pixelWidth();
    host.screenHeight = app->window().pixelHeight();
    host.phone = args.phone;
    host.desktop = vesk::platform::Application::isDesktop();
    host.contentRoots = contentRoots();
    host.afterNextFrame = [&loop](std::function<void()> fn) { loop.callAfterNextFrame(std::move(fn)); };

    auto entry = std::make_shared<vesk::app::MainApp>(host);
    entry->onAddedToStage();
    const int code = app->run();

    // Everything that holds pictures goes before the window and its renderer do.
    vesk::platform::PopUpManager::instance().removeAllPopUps(true);
    if (entry->root()) entry->root()->dispose();
    entry.reset();
    vesk::foundation::Injector::getInstance().reset();
    vesk::platform::InputBridge::uninstall(loop);
    app.reset();
    return code;
}
