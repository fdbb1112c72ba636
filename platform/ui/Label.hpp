#pragma once

#include <memory>
#include <string>

#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A text in one format, made by the kit-wide text renderer; it measures to its text (wrapped within its
// set or maximum width when wordWrap is on).
class Label : public Control {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    Label() = default;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::shared_ptr<const TextFormat>& textFormat() const { return format_; }
    void setTextFormat(std::shared_ptr<const TextFormat> format);
    bool wordWrap() const { return wordWrap_; }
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
    bool wordWrap_ = false;
};

}  // namespace vesk::platform
