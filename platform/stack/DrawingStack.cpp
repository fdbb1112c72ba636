/*
 * Provides the single DrawingStack that the program draws text and pictures with. With
 * VESK_DRAWING_MODULE defined, get() tries the paths from modulePaths in order and keeps the stack
 * of the first library that loads and has the entry point. If none does, NoStack takes its place
 * and answers with blank or failed results, so callers need no separate path. Without the macro,
 * the entry point is linked in and called directly.
 */
#include "platform/stack/DrawingStack.hpp"

#if defined(VESK_DRAWING_MODULE)

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vesk::platform {

namespace {

// Stands in when the libraries cannot be loaded: nothing is drawn, nothing decoded, nothing crashes.
class NoFonts final : public DrawingStack::Fonts {
public:
    std::string addFile(const std::string&) override { return ""; }
    std::vector<std::string> families() override { return {}; }
    // There is no font map to give, so code that uses this pointer has to test it for null.
    PangoFontMap* fontMap() override { return nullptr; }
};

class NoLayout final : public DrawingStack::Layout {
public:
    int lineCount() const override { return 0; }
    int missingGlyphs() const override { return 0; }
    std::string firstFamily() const override { return ""; }
    std::vector<std::uint32_t> render(double boxWidth, double boxHeight, double scale, double, double,
                                      int& pixelWidth, int& pixelHeight) const override {
        scale = scale > 0.0 ? scale : 1.0;
        // The size the real layout gives.
        pixelWidth = std::max(1, static_cast<int>(std::ceil(boxWidth * scale - 1e-6)));
        pixelHeight = std::max(1, static_cast<int>(std::ceil(boxHeight * scale - 1e-6)));
        // The pixels start at zero, so the picture is fully transparent.
        return std::vector<std::uint32_t>(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight));
    }
};

class NoStack final : public DrawingStack {
public:
    std::unique_ptr<Fonts> makeFonts(bool) override { return std::make_unique<NoFonts>(); }
    std::string systemFontFile(const std::vector<std::string>&) override { return ""; }
    std::unique_ptr<Layout> layOut(const std::string&, const TextFormat&, double, Fonts&) override {
        return std::make_unique<NoLayout>();
    }
    // Gives a blank picture of the asked size, at least 1 by 1: white when opaque, otherwise
    // transparent.
    std::vector<std::uint32_t> rasterize(const VectorPath&, int pixelWidth, int pixelHeight, double,
                                         bool opaque) override {
        return std::vector<std::uint32_t>(
            static_cast<std::size_t>(std::max(1, pixelWidth)) * static_cast<std::size_t>(std::max(1, pixelHeight)),
            opaque ? 0xffffffffu : 0u);
    }
    // Fails with a reason and leaves the size and pixel arguments untouched.
    bool decodePng(const std::uint8_t*, std::size_t, int&, int&, std::vector<std::uint32_t>&,
                   std::string& why) override {
        why = "the drawing libraries are not loaded";
        return false;
    }
    bool writePng(const std::string&, const std::vector<std::uint32_t>&, int, int, std::string& why) override {
        why = "the drawing libraries are not loaded";
        return false;
    }
};

// Where the library is: installed beside the program, else where the build tree made it. Nothing from the
// environment names it.
std::vector<std::filesystem::path> modulePaths() {
    std::vector<std::filesystem::path> paths;
    Dl_info self{};
    // Looks up the file that holds this very function, which is how the program finds its own
    // place on disk. If that fails, only the build tree's path is tried.
    if (dladdr(reinterpret_cast<void*>(&modulePaths), &self) != 0 && self.dli_fname != nullptr) {
        std::error_code ec;
        // Resolves symbolic links, so a program started through a link looks beside the real file.
        const auto program = std::filesystem::canonical(self.dli_fname, ec);
        if (!ec) paths.push_back((program.parent_path() / VESK_DRAWING_INSTALLED).lexically_normal());
    }
    paths.emplace_back(VESK_DRAWING_MODULE);
    return paths;
}

}  // namespace

DrawingStack& DrawingStack::loadFrom(const std::vector<std::filesystem::path>& paths) {
    std::string where;
    std::string errors;
    for (const auto& path : paths) {
        where += (where.empty() ? "" : " or ") + path.string();
        std::error_code ec;
        // A missing file is no error in itself: it is skipped and shows up only in the list of
        // places searched.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // Local: its libraries stay out of the list that every later look-up walks.
        void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (handle == nullptr) {
            // Read once and kept, because reading dlerror also clears it.
            const char* why = dlerror();
            errors += std::string("; ") + (why != nullptr ? why : path.string());
            continue;
        }
        using Entry = DrawingStack* (*)();
        // The library stays open, since the code of the stack returned lives in it.
        if (auto entry = reinterpret_cast<Entry>(dlsym(handle, "vesk_drawing_stack"))) return *entry();
        errors += "; " + path.string() + " has no entry point";
    }
    std::fprintf(stderr, "drawing: no drawing libraries at %s%s: no text or picture is drawn\n", where.c_str(),
                 errors.c_str());
    static NoStack none;
    return none;
}

DrawingStack& DrawingStack::get() {
    // Runs on the first call only. A failed search is kept as well: later calls get the same
    // NoStack without searching or reporting again.
    static DrawingStack& stack = loadFrom(modulePaths());
    return stack;
}

}  // namespace vesk::platform

#else

namespace vesk::platform {

DrawingStack& DrawingStack::get() { return *vesk_drawing_stack(); }

}  // namespace vesk::platform

#endif
