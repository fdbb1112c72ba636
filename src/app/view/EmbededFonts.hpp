#pragma once

#include <string>
#include <vector>

namespace vesk::app {

// The four fonts built into the app, as files of the content folder, registered in this order under the family
// names that the style sheets use.
class EmbededFonts {
public:
    EmbededFonts() = delete;

    // Arbutus Slab, regular.
    static inline const std::string FONT_ARBUTUS = "content/fonts/ArbutusSlab-Regular.ttf";
    // Amarante, regular.
    static inline const std::string FONT_AMARANTE = "content/fonts/Amarante-Regular.ttf";
    // Philosopher, regular.
    static inline const std::string FONT_PHILOSOPHER = "content/fonts/Philosopher-Regular.ttf";
    // PT Serif (web version), regular.
    static inline const std::string FONT_PT_SERF = "content/fonts/PTSerif-Regular.ttf";

    // The four files in registration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> fonts = {FONT_ARBUTUS, FONT_AMARANTE, FONT_PHILOSOPHER, FONT_PT_SERF};
        return fonts;
    }
};

}  // namespace vesk::app
