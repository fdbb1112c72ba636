#pragma once

#include <memory>
#include <string>

#include "app/model/TextFormat.hpp"
#include "platform/text/TextFormat.hpp"

namespace vesk::app {

class StyleController;

// Turns the style service's text formats into the text renderer's.
class TextFormats {
public:
    TextFormats() = delete;

    // The renderer's format for a style's format; members the style leaves out keep the values of `base`.
    static platform::TextFormat toPlatform(const TextFormat& format, const platform::TextFormat& base = {});
    // The format of a style id from the style service, or null when the service or the style is missing.
    static std::shared_ptr<const platform::TextFormat> byStyleId(const StyleController* styles, const std::string& id);
    // A fixed format (controls styled before any style sheet is read).
    static std::shared_ptr<const platform::TextFormat> fixed(const std::string& font, double size, std::uint32_t color);
};

}  // namespace vesk::app
