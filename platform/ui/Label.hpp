#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A text in one format, made by the kit-wide text renderer; it measures to its text (wrapped within its
// set or maximum width when it wraps).
class Label : public Control {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    Label() = default;

    // The text and its format.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::shared_ptr<const TextFormat>& textFormat() const { return format_; }
    void setTextFormat(std::shared_ptr<const TextFormat> format);
    // Wrapping as set here, else as the kit-wide renderer factory made it.
    bool wordWrap() const { return wordWrap_.value_or(renderer_ ? renderer_->wordWrap() : false); }
    void setWordWrap(bool v);
    // The renderer once the label has validated (or null).
    BaseTextRenderer* textRenderer() const { return renderer_.get(); }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    std::shared_ptr<BaseTextRenderer> renderer_;
    std::string text_;
    std::shared_ptr<const TextFormat> format_;
    std::optional<bool> wordWrap_;
};

}  // namespace vesk::platform
