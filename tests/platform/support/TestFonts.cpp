#include "platform/support/TestFonts.hpp"

#include <filesystem>

#include "platform/text/FontRegistry.hpp"

namespace vesk::platform::test {

std::string appFontFolder() { return std::string(VESK_SOURCE_DIR) + "/content/fonts"; }

bool registerAppFonts() {
    if (!std::filesystem::exists(appFontFolder() + "/PTSerif-Regular.ttf")) return false;
    // The registry is the process's own: register once for the whole run.
    static const bool registered = FontRegistry::main().registerFolder(appFontFolder()) > 0;
    return registered;
}

}  // namespace vesk::platform::test
