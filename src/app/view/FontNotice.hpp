#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/TextField.hpp"

namespace vesk::app {

// A strip along the bottom of the stage naming the app's font files that are missing or broken and the font
// that stands in for them. It is shown from the very start (before any language or style sheet is loaded), so it
// needs neither, and it takes no touches.
class FontNotice : public foundation::ExtendedSprite {
public:
    // Size of its text in points.
    static constexpr double TEXT_SIZE = 11.0;

    // What the notice says about those files (their names without folders) and the family drawn in their place
    // (empty when there is none).
    static std::string message(const std::vector<std::string>& files, const std::string& standIn);

    // A notice over a stage of that size.
    FontNotice(const std::vector<std::string>& files, const std::string& standIn, double stageWidth,
               double stageHeight);

    const std::string& text() const { return text_; }
    // The text field (for checks).
    const std::shared_ptr<platform::TextField>& field() const { return field_; }

    void dispose() override;

private:
    std::string text_;
    std::shared_ptr<platform::Quad> strip_;
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace vesk::app
