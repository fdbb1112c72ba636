/*
 * Keeps the families registered from files and folders, and turns a requested list of families
 * into the one used for layout. Successful registrations go into the drawing stack's fonts and, by
 * name, into `families_`, which name look-ups search. resolve() drops unknown names and ends the
 * list with a fallback. It does not load a system font itself: ensureFallback() does that, so it
 * belongs after the app's own fonts are registered and before texts are resolved.
 */
#include "platform/text/FontRegistry.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace vesk::platform {

namespace {

// Family names compare ignoring case, spaces and quotes, as fontconfig does.
std::string key(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '"' || c == '\'' || c == '\t') continue;
        // The cast matters: a negative char passed to tolower() is undefined. "Open Sans" in
        // quotes becomes opensans.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

// A list entry without surrounding blanks and quotes.
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n\"'";
    const auto b = s.find_first_not_of(ws);
    // An entry of nothing but blanks and quotes gives "", which resolve() skips.
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

}  // namespace

FontRegistry& FontRegistry::main() {
    static FontRegistry registry(true);
    return registry;
}

std::unique_ptr<FontRegistry> FontRegistry::createIsolated() { return std::unique_ptr<FontRegistry>(new FontRegistry(false)); }

FontRegistry::FontRegistry(bool isDefault) : fonts_(DrawingStack::get().makeFonts(isDefault)) {}

std::string FontRegistry::registerFont(const std::string& path) {
    const std::string name = fonts_->addFile(path);
    // Several files of one family, such as regular and bold, leave a single entry, but each call
    // still returns the name.
    if (!name.empty() && !hasFamily(name)) families_.push_back(name);
    return name;
}

int FontRegistry::registerFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // When the folder cannot be opened, the loop has no rounds and `ec` is checked after it.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".ttf" || ext == ".otf") files.push_back(entry.path());
    }
    if (ec) {
        std::fprintf(stderr, "fonts: cannot read the folder %s\n", folder.c_str());
        return 0;
    }
    // Folders are listed in no fixed order; sorting gives the same registration order on each run.
    std::sort(files.begin(), files.end());
    int n = 0;
    for (const auto& f : files) n += registerFont(f.string()).empty() ? 0 : 1;
    return n;
}

std::string FontRegistry::match(const std::string& name) const {
    const std::string k = key(name);
    for (const auto& f : families_) {
        // Returns the registered spelling, not the one asked for.
        if (key(f) == k) return f;
    }
    return "";
}

// With Beta registered and Gamma as fallback, "beta, Nope, 'Beta'" gives "Beta,Gamma". An empty
// list gives the fallback alone.
std::string FontRegistry::resolve(const std::string& familyList) const {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= familyList.size()) {
        const auto comma = familyList.find(',', start);
        const std::string part = trim(familyList.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!part.empty()) {
            const std::string found = match(part);
            if (found.empty()) {
                // Each unknown name is reported once, compared as written, so another spelling is
                // reported again.
                if (std::find(reported_.begin(), reported_.end(), part) == reported_.end()) {
                    reported_.push_back(part);
                    const std::string stand = fallbackFamily();
                    std::fprintf(stderr, "fonts: no font family \"%s\"; using %s\n", part.c_str(),
                                 stand.empty() ? "no font at all (none is registered)" : stand.c_str());
                }
            } else if (std::find(names.begin(), names.end(), found) == names.end()) {
                names.push_back(found);
            }
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    const std::string stand = fallbackFamily();
    const std::string fallback = stand.empty() ? FALLBACK_FAMILY : stand;
    // Removed first so that the fallback stands in the list once, at its end.
    std::erase(names, fallback);
    names.push_back(fallback);
    std::string out;
    for (const auto& n : names) {
        if (!out.empty()) out += ",";
        out += n;
    }
    return out;
}

std::string FontRegistry::fallbackFamily() const {
    if (const std::string own = match(FALLBACK_FAMILY); !own.empty()) return own;
    return systemFallback_;
}

std::string FontRegistry::ensureFallback() {
    // Once a fallback is known, later calls return here without searching the system again.
    if (const std::string family = fallbackFamily(); !family.empty()) return family;
    const std::string file = DrawingStack::get().systemFontFile(SYSTEM_FALLBACKS);
    const std::string family = file.empty() ? std::string() : registerFont(file);
    if (family.empty()) {
        std::fprintf(stderr, "fonts: %s is missing and no system font stands in for it: texts cannot be drawn\n",
                     FALLBACK_FAMILY.c_str());
        return "";
    }
    // registerFont() has already added the family; noting it here lets fallbackFamily() find it.
    systemFallback_ = family;
    std::fprintf(stderr, "fonts: %s is missing; texts are drawn with the system font %s (%s)\n",
                 FALLBACK_FAMILY.c_str(), family.c_str(), file.c_str());
    return family;
}

std::vector<std::string> FontRegistry::availableFamilies() const { return fonts_->families(); }

}  // namespace vesk::platform
