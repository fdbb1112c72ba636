#pragma once

#include <memory>
#include <string>

#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A bar with a centred title (an alert's header).
class Header : public Control {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    Header() = default;

    // The title and its format.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& v);
    const std::shared_ptr<const TextFormat>& titleFormat() const { return titleFormat_; }
    void setTitleFormat(std::shared_ptr<const TextFormat> v);
    // Space around the title.
    double paddingTop() const { return paddingTop_; }
    void setPaddingTop(double v) { setPad(paddingTop_, v); }
    double paddingRight() const { return paddingRight_; }
    void setPaddingRight(double v) { setPad(paddingRight_, v); }
    double paddingBottom() const { return paddingBottom_; }
    void setPaddingBottom(double v) { setPad(paddingBottom_, v); }
    double paddingLeft() const { return paddingLeft_; }
    void setPaddingLeft(double v) { setPad(paddingLeft_, v); }
    void setPadding(double v);
    // The title's renderer, after the first validation.
    BaseTextRenderer* titleRenderer() const { return titleRenderer_.get(); }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    void setPad(double& field, double v);

    std::string title_;
    std::shared_ptr<const TextFormat> titleFormat_;
    std::shared_ptr<BaseTextRenderer> titleRenderer_;
    double paddingTop_ = 0.0, paddingRight_ = 0.0, paddingBottom_ = 0.0, paddingLeft_ = 0.0;
};

}  // namespace vesk::platform
