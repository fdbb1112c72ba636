#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/TextField.hpp"

namespace vesk::app {

// Shown when a boot step fails: a dark cover over the whole stage that takes every touch, and in its middle a
// panel with a title and the message that names what is missing. It needs no style sheet, since the style sheet
// may be what is missing.
class BootFailureView : public foundation::ExtendedSprite {
public:
    // Width of the panel in points at most; narrower stages get the stage less the outer margins.
    static constexpr double PANEL_WIDTH = 360.0;

    // A view over a stage of that size.
    BootFailureView(std::string title, std::string message, double stageWidth, double stageHeight);

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    // The text fields (for checks).
    const std::shared_ptr<platform::TextField>& titleField() const { return titleField_; }
    const std::shared_ptr<platform::TextField>& messageField() const { return messageField_; }

    void dispose() override;

private:
    std::string title_;
    std::string message_;
    std::shared_ptr<platform::Quad> cover_;
    std::shared_ptr<platform::DisplayObject> panel_;
    std::shared_ptr<platform::TextField> titleField_;
    std::shared_ptr<platform::TextField> messageField_;
};

}  // namespace vesk::app
