#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/stack/DrawingStack.hpp"

namespace vesk::platform {

// The fonts the app may use: only the files registered here, in a private font configuration, so that no system
// font is drawn while the app's own are there. Family names from style sheets are resolved against the registered
// families; PT Serif is the fallback for unknown families and for letters a font lacks. When PT Serif itself is
// missing or broken, one system font is registered in its place, so that text always shows.
class FontRegistry {
public:
    // The family that supplies missing letters and stands in for unknown families.
    static inline const std::string FALLBACK_FAMILY = "PT Serif";

    // The system families tried, in order, when the fallback family is not registered.
    static inline const std::vector<std::string> SYSTEM_FALLBACKS = {"DejaVu Serif", "serif"};

    // The app's registry (its font map is pango's default, which SVG text uses too).
    static FontRegistry& main();
    // A registry of its own whose font map is never made pango's default (checks).
    static std::unique_ptr<FontRegistry> createIsolated();

    // Releases the font map and the configuration.
    ~FontRegistry() = default;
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

    // The family that stands in for unknown families and supplies missing letters: PT Serif when registered, else
    // the system font registered in its place, else the empty text.
    std::string fallbackFamily() const;
    // Makes sure there is a fallback family: when PT Serif is not registered, registers the first system font of
    // SYSTEM_FALLBACKS and says so on standard error. Gives the fallback family, or "" when none could be found.
    std::string ensureFallback();
    // The system font registered in place of PT Serif, or the empty text.
    const std::string& systemFallback() const { return systemFallback_; }

    // Turns a family list as a style sheet writes it ("Amarante", "PT Serif" or Amarante,PT Serif, any case and
    // quoting) into the list pango gets: registered names only, ending in the fallback family. Unknown names
    // are reported once on standard error.
    std::string resolve(const std::string& familyList) const;

    // The font map that lays out and draws text with the registered fonts only; it is also made pango's default
    // font map of the calling thread, so librsvg draws SVG text with the same fonts.
    PangoFontMap* fontMap() const { return fonts_->fontMap(); }
    // The configuration in the drawing stack, which text layouts are made with.
    DrawingStack::Fonts& stackFonts() const { return *fonts_; }

private:
    // Makes the empty private configuration; `isDefault` makes its font map pango's default.
    explicit FontRegistry(bool isDefault);
    // The registered family a name stands for, or "".
    std::string match(const std::string& name) const;

    // The private configuration holding only the registered files, and its font map.
    std::unique_ptr<DrawingStack::Fonts> fonts_;
    // The registered family names, in registration order.
    std::vector<std::string> families_;
    // The system family registered in place of PT Serif, if any.
    std::string systemFallback_;
    // Unknown names already reported, so each is reported once.
    mutable std::vector<std::string> reported_;
};

}  // namespace vesk::platform
