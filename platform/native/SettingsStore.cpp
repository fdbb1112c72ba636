/*
 * Loads a JSON object of strings into a map and writes the whole map back on each change.
 * Construction fixes the path and calls reload(), which fills values_ through readBytes() and
 * raises mustKeep_ when the disk holds something the map does not. set() changes the map, then
 * write() has keepAside() move such a file away before a synced temporary file is renamed into its
 * place. mustKeep_ thus links the two halves: it carries what the last read found to the next
 * write.
 */
#include "platform/native/SettingsStore.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

namespace vesk::platform {

namespace {

// Built on first use, so it can be reached even while other static objects are still being set up.
// Empty means no override.
std::string& folderOverride() {
    static std::string folder;
    return folder;
}

// write() may take fewer bytes than asked: if 60 of 100 went out, the next call starts at offset
// 60 with 40 left. An interrupted call is repeated; after another error errno is left for the
// caller to report.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs a sync of its own for the new
// name to survive a power cut. Failure is not reported, as the new file is already in place by
// then.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SettingsStore::defaultFolder() {
    if (!folderOverride().empty()) return folderOverride();
    // The string belongs to the caller, so it is copied and then freed. SDL ends it with a slash,
    // which is trimmed because path_ adds its own; a lone "/" stays.
    if (char* pref = SDL_GetPrefPath("vesk", "Vesk")) {
        std::string folder(pref);
        SDL_free(pref);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vesk";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vesk";
    return ".vesk";
}

void SettingsStore::useFolder(const std::string& folder) { folderOverride() = folder; }

SettingsStore::SettingsStore(std::string folder) : folder_(std::move(folder)) {
    // An empty folder would otherwise give "/settings.json", at the root of the file system.
    if (folder_.empty()) folder_ = ".";
    path_ = folder_ + "/" + FILE_NAME;
    reload();
}

bool SettingsStore::readBytes(std::string& bytes, bool& missing) const {
    missing = false;
    // Not blocking, so a pipe in the file's place cannot stall start-up; not a terminal either.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            missing = true;
        } else {
            std::cerr << "Vesk settings: cannot read " << path_ << ": " << std::strerror(errno) << "\n";
        }
        return false;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the check is about the very file that is read
    // below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        std::cerr << "Vesk settings: cannot read " << path_ << ": it is not a regular file\n";
        ::close(fd);
        return false;
    }
    // One byte more than allowed tells a file that is too large, even one that grows while it is read.
    bytes.assign(MAX_FILE_SIZE + 1, '\0');
    std::size_t done = 0;
    bool failed = false;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::cerr << "Vesk settings: cannot read " << path_ << ": " << std::strerror(errno) << "\n";
            failed = true;
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failed) return false;
    // The limit is 65536 bytes and the buffer holds 65537: a file of exactly 65536 stops at end of
    // file and passes, while a filled buffer means too large.
    if (done > MAX_FILE_SIZE) {
        std::cerr << "Vesk settings: cannot read " << path_ << ": it is larger than " << MAX_FILE_SIZE << " bytes\n";
        return false;
    }
    bytes.resize(done);
    return true;
}

void SettingsStore::reload() {
    values_.clear();
    mustKeep_ = false;
    std::string bytes;
    bool missing = false;
    if (!readBytes(bytes, missing)) {
        // A missing file has nothing to lose, so the next write may go ahead; after any other
        // failure the file has to be moved away first.
        mustKeep_ = !missing;
        return;
    }
    // The last argument turns exceptions off: malformed text, an empty file included, comes back
    // as a discarded value.
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        std::cerr << "Vesk settings: " << path_ << " is not a settings file; starting with no stored values\n";
        mustKeep_ = true;
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.value().is_string()) {
            values_[it.key()] = it.value().get<std::string>();
        } else {
            // The strings around it still load: {"a":"x","b":3} gives a = "x", and the file is
            // marked because writing the map back would drop b.
            mustKeep_ = true;
        }
    }
    if (mustKeep_) std::cerr << "Vesk settings: " << path_ << " holds values that are not texts; those are left out\n";
}

// Tries settings.json.damaged, then settings.json.damaged.1 up to .99, and takes the first free
// name.
bool SettingsStore::keepAside() {
    for (int n = 0; n < 100; ++n) {
        const std::string target = path_ + KEPT_SUFFIX + (n == 0 ? std::string() : "." + std::to_string(n));
        struct stat info {};
        // rename() would silently replace an earlier kept file, hence the look beforehand. lstat()
        // does not follow links, so a dangling link counts as taken too.
        if (::lstat(target.c_str(), &info) == 0) continue;  // an earlier one is kept there
        if (::rename(path_.c_str(), target.c_str()) == 0) {
            std::cerr << "Vesk settings: kept the old " << path_ << " as " << target << "\n";
            keptAside_ = target;
        } else if (errno != ENOENT) {  // gone meanwhile: nothing to keep
            std::cerr << "Vesk settings: cannot keep " << path_ << " aside as " << target << ": "
                      << std::strerror(errno) << "; it is not replaced\n";
            return false;
        }
        // Cleared so that the next write does not move the file just written aside as well.
        mustKeep_ = false;
        return true;
    }
    std::cerr << "Vesk settings: cannot keep " << path_ << " aside: too many kept files; it is not replaced\n";
    return false;
}

std::optional<std::string> SettingsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::set(const std::string& key, const std::string& value) {
    // The map keeps the new value even when writing fails, so get() returns it and a later
    // successful write stores it.
    values_[key] = value;
    return write();
}

bool SettingsStore::write() {
    std::error_code ec;
    // An error here is not reported itself: without the folder, opening the temporary file fails
    // and gives the reason.
    std::filesystem::create_directories(folder_, ec);
    if (mustKeep_ && !keepAside()) return false;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [k, v] : values_) json[k] = v;
    // Invalid UTF-8 in a value is replaced rather than failing the whole write.
    const std::string bytes = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // Lies in the same folder because rename() replaces a file in one step only within one file
    // system.
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cerr << "Vesk settings: cannot write " << temp << ": " << std::strerror(errno) << "\n";
        return false;
    }
    // The bytes must be on disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved because close() may change errno before the message is printed.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        std::cerr << "Vesk settings: cannot write " << temp << ": " << std::strerror(savedErrno) << "\n";
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        std::cerr << "Vesk settings: cannot replace " << path_ << ": " << std::strerror(errno) << "\n";
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace vesk::platform
