#pragma once

#include <memory>
#include <string>

#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/PaddedControl.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A bar with a centred title (an alert's header).
class Header : public PaddedControl {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    // A header whose paddings lay the title out again.
    Header();

    // The title and its format.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& v);
    const std::shared_ptr<const TextFormat>& titleFormat() const { return titleFormat_; }
    void setTitleFormat(std::shared_ptr<const TextFormat> v);
    // The title's renderer, after the first validation.
    BaseTextRenderer* titleRenderer() const { return titleRenderer_.get(); }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    std::string title_;
    std::shared_ptr<const TextFormat> titleFormat_;
    std::shared_ptr<BaseTextRenderer> titleRenderer_;
};

}  // namespace vesk::platform
