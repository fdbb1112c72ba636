#pragma once

#include <memory>
#include <string>

#include "platform/ui/Label.hpp"
#include "platform/ui/Scroller.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A long text that scrolls vertically: wrapped at the scroller's width, as tall as it needs.
class ScrollText : public Scroller {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    // An empty text that scrolls vertically.
    ScrollText();

    // The text and its format.
    const std::string& text() const { return label_->text(); }
    void setText(const std::string& text);
    const std::shared_ptr<const TextFormat>& textFormat() const { return label_->textFormat(); }
    void setTextFormat(std::shared_ptr<const TextFormat> format);
    // Only the app's registered fonts are used (always; kept for the callers that say so).
    void setEmbedFonts(bool) {}
    // The label that shows the text.
    Label* label() const { return label_.get(); }

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;

private:
    std::shared_ptr<Label> label_;
};

}  // namespace vesk::platform
