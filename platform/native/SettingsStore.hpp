#pragma once

#include <map>
#include <optional>
#include <string>

namespace vesk::platform {

// The desktop's key/value store of string settings: a small JSON file in the user's data folder.
// Each write goes to a temporary file that is synced and renamed over the old one, so a crash mid-write
// loses nothing. A missing or unreadable file reads as no values; a corrupt one too, with a diagnostic.
class SettingsStore {
public:
    // A store whose file lies in `folder` (created when missing).
    explicit SettingsStore(std::string folder = defaultFolder());

    // The folder of the desktop store: the override when set, else SDL's per-user folder for Vesk,
    // else $XDG_DATA_HOME/vesk (or ~/.local/share/vesk).
    static std::string defaultFolder();
    // Makes the desktop store use `folder` from now on (tests); the empty string goes back to the default.
    static void useFolder(const std::string& folder);

    // The value stored under the key, or nothing.
    std::optional<std::string> get(const std::string& key) const;
    // Stores the value and writes the file; false (with a diagnostic on stderr) when it could not be written.
    bool set(const std::string& key, const std::string& value);
    // Reads the file again.
    void reload();

    // The settings file, and every value held now.
    const std::string& filePath() const { return path_; }
    const std::map<std::string, std::string>& values() const { return values_; }

    // The file's name inside its folder.
    static inline const std::string FILE_NAME = "settings.json";

private:
    bool write() const;

    std::string folder_;
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace vesk::platform
