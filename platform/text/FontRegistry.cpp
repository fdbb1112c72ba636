#include "platform/text/FontRegistry.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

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
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

// A list entry without surrounding blanks and quotes.
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n\"'";
    const auto b = s.find_first_not_of(ws);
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

// An empty configuration (no system folders, no aliases): only the app's files get into it. The default one is
// also made fontconfig's current one: pango's font map warms fontconfig up on a thread of its own, which would
// otherwise load the system's whole configuration and font caches that nothing here uses.
FontRegistry::FontRegistry(bool isDefault) : config_(FcConfigCreate()), isDefault_(isDefault) {
    if (isDefault_) FcConfigSetCurrent(config_);
}

PangoFontMap* FontRegistry::fontMap() const {
    if (fontMap_ == nullptr || mapStale_) {
        if (fontMap_ != nullptr) g_object_unref(fontMap_);
        fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
        mapStale_ = false;
        // librsvg lays out SVG text with pango's default map; the default is per thread, and pictures are drawn on
        // the thread that draws text.
        if (isDefault_) pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(fontMap_));
    }
    return fontMap_;
}

FontRegistry::~FontRegistry() {
    if (fontMap_ != nullptr) g_object_unref(fontMap_);
    // The map holds its own reference to the configuration.
    FcConfigDestroy(config_);
}

std::string FontRegistry::registerFont(const std::string& path) {
    int count = 0;
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    if (pattern == nullptr) {
        std::fprintf(stderr, "fonts: %s is not a font file\n", path.c_str());
        return "";
    }
    FcChar8* family = nullptr;
    std::string name;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
        name = reinterpret_cast<const char*>(family);
    }
    FcPatternDestroy(pattern);
    if (name.empty() || !FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        std::fprintf(stderr, "fonts: cannot register %s\n", path.c_str());
        return "";
    }
    if (!hasFamily(name)) families_.push_back(name);
    // The font map caches what it found: a new one is made when next asked for.
    mapStale_ = true;
    return name;
}

int FontRegistry::registerFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".ttf" || ext == ".otf") files.push_back(entry.path());
    }
    if (ec) {
        std::fprintf(stderr, "fonts: cannot read the folder %s\n", folder.c_str());
        return 0;
    }
    std::sort(files.begin(), files.end());
    int n = 0;
    for (const auto& f : files) n += registerFont(f.string()).empty() ? 0 : 1;
    return n;
}

std::string FontRegistry::match(const std::string& name) const {
    const std::string k = key(name);
    for (const auto& f : families_) {
        if (key(f) == k) return f;
    }
    return "";
}

std::string FontRegistry::resolve(const std::string& familyList) const {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= familyList.size()) {
        const auto comma = familyList.find(',', start);
        const std::string part = trim(familyList.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!part.empty()) {
            const std::string found = match(part);
            if (found.empty()) {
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
    if (const std::string family = fallbackFamily(); !family.empty()) return family;
    // The system's own configuration, read only for this look-up.
    FcConfig* system = FcInitLoadConfigAndFonts();
    std::string file;
    for (const auto& wanted : SYSTEM_FALLBACKS) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.c_str()));
        FcConfigSubstitute(system, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(system, pattern, &result);
        FcChar8* path = nullptr;
        if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            file = reinterpret_cast<const char*>(path);
        }
        if (found != nullptr) FcPatternDestroy(found);
        FcPatternDestroy(pattern);
        if (!file.empty()) break;
    }
    if (system != nullptr) FcConfigDestroy(system);
    const std::string family = file.empty() ? std::string() : registerFont(file);
    if (family.empty()) {
        std::fprintf(stderr, "fonts: %s is missing and no system font stands in for it: texts cannot be drawn\n",
                     FALLBACK_FAMILY.c_str());
        return "";
    }
    systemFallback_ = family;
    std::fprintf(stderr, "fonts: %s is missing; texts are drawn with the system font %s (%s)\n",
                 FALLBACK_FAMILY.c_str(), family.c_str(), file.c_str());
    return family;
}

std::vector<std::string> FontRegistry::availableFamilies() const {
    PangoFontFamily** list = nullptr;
    int n = 0;
    pango_font_map_list_families(fontMap(), &list, &n);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.emplace_back(pango_font_family_get_name(list[i]));
    g_free(list);
    return out;
}

}  // namespace vesk::platform
