#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace vesk::platform {

// The desktop's key/value store of string settings: a small JSON file in the user's data folder.
// Each write goes to a temporary file that is synced and renamed over the old one, so a crash mid-write
// loses nothing. Only a regular file of at most MAX_FILE_SIZE bytes is read, so a pipe or a device in its place
// can neither block nor flood start-up. A missing file reads as no values; one that cannot be read or is
// damaged reads as the string values it holds (if any), is named with the reason on standard error, and is kept
// aside under a new name before the first write replaces it.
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

    // Where a damaged or unreadable file was kept aside by the last write, or empty.
    const std::string& keptAsidePath() const { return keptAside_; }

    // The file's name inside its folder.
    static inline const std::string FILE_NAME = "settings.json";
    // The name a damaged file is kept under: FILE_NAME, this, and a number when that is taken.
    static inline const std::string KEPT_SUFFIX = ".damaged";
    // The largest settings file read.
    static constexpr std::size_t MAX_FILE_SIZE = 64 * 1024;

private:
    // Reads the file's bytes; false when it is missing (`missing` set) or cannot be read (reason on stderr).
    bool readBytes(std::string& bytes, bool& missing) const;
    // Renames the file that may not be overwritten; false when that failed.
    bool keepAside();
    bool write();

    std::string folder_;
    std::string path_;
    std::map<std::string, std::string> values_;
    // Set while the file on disk holds something that a write would lose.
    bool mustKeep_ = false;
    std::string keptAside_;
};

}  // namespace vesk::platform
