#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "foundation/extensions/SettingsExtension.hpp"
#include "platform/native/SettingsStore.hpp"

namespace vesk::app::testing {

// A settings store in a fresh temporary folder for the life of the object; the settings wrapper is renewed so
// that it reads from there.
class TempSettings {
public:
    TempSettings() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vesk-app-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::SettingsStore::useFolder(folder_.string());
        restart();
    }
    ~TempSettings() {
        foundation::SettingsExtension::instance()->destroy();
        platform::SettingsStore::useFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    // As at a new start of the app: a new wrapper that reads the file again.
    void restart() { foundation::SettingsExtension::instance()->destroy(); }
    // The value stored on disk under the key, as a new start would read it.
    std::string stored(const std::string& key) {
        return platform::SettingsStore(folder_.string()).get(key).value_or("");
    }
    void store(const std::string& key, const std::string& value) {
        platform::SettingsStore(folder_.string()).set(key, value);
        restart();
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path folder_;
};

}  // namespace vesk::app::testing
