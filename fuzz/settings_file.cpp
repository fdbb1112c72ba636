// The settings file: whatever lies in its place is read without blocking or failing, and a value stored then
// reads back, with a damaged file kept aside rather than lost.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/native/SettingsStore.hpp"

using vesk::platform::SettingsStore;
namespace fs = std::filesystem;

namespace {

// A private folder on a memory file system, so that the store's syncs cost nothing.
const fs::path& folder() {
    static const fs::path path = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("vesk_fuzz_settings_" + std::to_string(::getpid()));
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder(), ec);
    const fs::path file = folder() / SettingsStore::FILE_NAME;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    SettingsStore store(folder().string());
    const auto before = store.values();
    const std::string original(reinterpret_cast<const char*>(data), size);
    if (!store.set("languageCode", "lv")) std::abort();
    SettingsStore again(folder().string());
    if (again.get("languageCode") != std::optional<std::string>("lv")) std::abort();
    // Every other value read survives the write.
    for (const auto& [key, value] : before) {
        if (key != "languageCode" && again.get(key) != value) std::abort();
    }
    // A file that was kept aside holds exactly the bytes found.
    if (!store.keptAsidePath().empty()) {
        std::ifstream in(store.keptAsidePath(), std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (kept != original) std::abort();
    }
    return 0;
}
