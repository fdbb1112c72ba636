#pragma once

#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"

namespace vesk::screens::game {

// Labels whose text is set by their owner, never fetched from the language files: nicks, chat and log lines,
// numbers. Their text is shown as plain text.
class FixedLabel {
public:
    FixedLabel() = delete;

    // A text-blocked label of the style; a width greater than 0 makes it wrap there.
    static std::shared_ptr<app::AutoLabel> make(const std::string& style, double width = 0.0,
                                                const std::string& text = "");
    // A text-blocked cell of a fixed size: the text aligned by its style within the width, centred vertically.
    static std::shared_ptr<app::AutoLabel> makeCell(const std::string& style, double width, double height,
                                                    const std::string& text = "");
    // Sets the text and measures the label again.
    static void setText(app::AutoLabel& label, const std::string& text);
    // The label's measured width and height.
    static double width(const app::AutoLabel& label);
    static double height(const app::AutoLabel& label);
};

}  // namespace vesk::screens::game
