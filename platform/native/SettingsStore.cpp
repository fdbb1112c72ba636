#include "platform/native/SettingsStore.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vesk::platform {

namespace {

std::string& folderOverride() {
    static std::string folder;
    return folder;
}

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

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SettingsStore::defaultFolder() {
    if (!folderOverride().empty()) return folderOverride();
    if (char* pref = SDL_GetPrefPath("vesk", "Vesk")) {
        std::string folder(pref);
        SDL_free(pref);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vesk";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vesk";
    return ".vesk";
}

void SettingsStore::useFolder(const std::string& folder) { folderOverride() = folder; }

SettingsStore::SettingsStore(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) folder_ = ".";
    path_ = folder_ + "/" + FILE_NAME;
    reload();
}

void SettingsStore::reload() {
    values_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // no file yet: no values
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) return;
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        std::cerr << "Vesk settings: " << path_ << " is not a settings file; starting with no stored values\n";
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
    }
}

std::optional<std::string> SettingsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    return write();
}

bool SettingsStore::write() const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [k, v] : values_) json[k] = v;
    // Invalid UTF-8 in a value is replaced rather than failing the whole write.
    const std::string bytes = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cerr << "Vesk settings: cannot write " << temp << ": " << std::strerror(errno) << "\n";
        return false;
    }
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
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
