#pragma once

#include <memory>

#include "platform/text/TextField.hpp"
#include "platform/ui/BaseTextRenderer.hpp"

namespace vesk::platform {

// The kit's text renderer: a text field laid out by pango with the registered fonts only and drawn into a
// texture by cairo, on whole pixels. Measured sizes are rounded up to whole points, so a text given its own
// measured width never wraps anew.
class TextFieldTextRenderer : public BaseTextRenderer {
public:
    TextFieldTextRenderer() = default;

    // The size of a text laid out by pango, rounded up to whole points.
    Point measureTextOf(const std::string& text, double maxWidth) override;
    // The field that shows the text (after the first validation).
    TextField* textField() const { return field_.get(); }

    void dispose() override;

protected:
    void layoutText(double w, double h) override;

private:
    std::shared_ptr<TextField> field_;
};

}  // namespace vesk::platform
