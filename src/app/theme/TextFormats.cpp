/*
 * Builds shared, read-only text formats for the renderer, either from a style id or from fixed
 * values. A style's format is looked up, laid over a base by toPlatform and wrapped in a pointer
 * to const, so that several controls can hold one format.
 */
#include "app/theme/TextFormats.hpp"

#include "app/controller/StyleController.hpp"

namespace vesk::app {

platform::TextFormat TextFormats::toPlatform(const TextFormat& format, const platform::TextFormat& base) {
    platform::TextFormat out = base;
    if (format.color) out.color = *format.color;
    if (format.font) out.font = *format.font;
    if (format.size) out.size = *format.size;
    if (format.leading) out.leading = *format.leading;
    // Alignment has no unset state here, so it replaces the base's: a right-aligned base with a
    // left-aligned style comes out left.
    switch (format.align) {
        case TextAlign::Center: out.align = platform::TextAlign::Center; break;
        case TextAlign::Right: out.align = platform::TextAlign::Right; break;
        case TextAlign::Left: out.align = platform::TextAlign::Left; break;
    }
    return out;
}

std::shared_ptr<const platform::TextFormat> TextFormats::byStyleId(const StyleController* styles,
                                                                   const std::string& id) {
    if (!styles) return nullptr;
    const auto format = styles->getTextFormatByID(id);
    if (!format) return nullptr;
    // No base is given, so members the style leaves out take the renderer's defaults.
    return std::make_shared<const platform::TextFormat>(toPlatform(*format));
}

std::shared_ptr<const platform::TextFormat> TextFormats::fixed(const std::string& font, double size,
                                                               std::uint32_t color) {
    // Members not set below, such as leading and alignment, stay at the renderer's defaults.
    platform::TextFormat out;
    out.font = font;
    out.size = size;
    out.color = color;
    return std::make_shared<const platform::TextFormat>(out);
}

}  // namespace vesk::app
