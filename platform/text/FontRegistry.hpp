#pragma once

#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;
typedef struct _PangoFontMap PangoFontMap;

namespace vesk::platform {

// The fonts the app may use: only the files registered here, in a private font configuration, so that no system
// font is ever drawn. Family names from style sheets are resolved against the registered families; PT Serif is
// the fallback for unknown families and for letters a font lacks.
class FontRegistry {
public:
    // The family that supplies missing letters and stands in for unknown families.
    static inline const std::string FALLBACK_FAMILY = "PT Serif";

    // The app's registry (the only one: its font map is pango's default, which SVG text uses too).
    static FontRegistry& main();

    // Releases the font map and the configuration.
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // Registers a TrueType or OpenType file; gives its family name, or "" (with a diagnostic) when it cannot.
    std::string registerFont(const std::string& path);
    // Registers every .ttf and .otf file of a folder, in name order; gives how many were registered.
    int registerFolder(const std::string& folder);
    // The registered family names, in registration order.
    const std::vector<std::string>& families() const { return families_; }
    // Whether a family of that name (ignoring case and spaces) is registered.
    bool hasFamily(const std::string& name) const { return !match(name).empty(); }
    // The families pango can draw with (exactly the registered ones).
    std::vector<std::string> availableFamilies() const;

    // Turns a family list as a style sheet writes it ("Amarante", "PT Serif" or Amarante,PT Serif, any case and
    // quoting) into the list pango gets: registered names only, ending in the fallback family. Unknown names
    // are reported once on standard error.
    std::string resolve(const std::string& familyList) const;

    // The font map that lays out and draws text with the registered fonts only; it is also made pango's default
    // font map of the calling thread, so librsvg draws SVG text with the same fonts.
    PangoFontMap* fontMap() const;

private:
    // Makes the empty private configuration.
    FontRegistry();
    // The registered family a name stands for, or "".
    std::string match(const std::string& name) const;

    // The private configuration holding only the registered files.
    FcConfig* config_ = nullptr;
    // The font map on that configuration, made when first asked for.
    mutable PangoFontMap* fontMap_ = nullptr;
    // Set when a font was registered after the map was made (the map caches what it found).
    mutable bool mapStale_ = true;
    // The registered family names, in registration order.
    std::vector<std::string> families_;
    // Unknown names already reported, so each is reported once.
    mutable std::vector<std::string> reported_;
};

}  // namespace vesk::platform
