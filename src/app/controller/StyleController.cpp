/*
 * Holds the parsed style records and turns one into a text format on request. Every lookup goes
 * through `getCssStyleById`, and formats are built anew each time, so changing a returned format
 * leaves the records untouched.
 */
#include "app/controller/StyleController.hpp"

#include <charconv>
#include <cstdint>

#include "foundation/baseutils/ColorHelper.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

namespace {

// The whole text as a number, or nothing.
std::optional<double> numberOf(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    // `from_chars` accepts a leading minus but not a plus, so the plus is skipped by hand: "+12"
    // gives 12.
    if (begin < end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Text left over after the number rejects the whole value, so "12px" gives nothing rather than
    // 12.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void StyleController::initInject() {
    model_ = foundation::Injector::getInstance().injectById<StyleModel>(StyleModel::ID);
}

void StyleController::addCssStyleList(std::vector<std::shared_ptr<CssStyleVO>> styles) {
    if (model_) model_->cssStyleList = std::move(styles);
}

std::shared_ptr<CssStyleVO> StyleController::getCssStyleById(const std::string& id) const {
    if (!model_ || id.empty() || !model_->cssStyleList) return nullptr;
    // Only the requested id is lowered here; the match relies on stored ids being lower case
    // already.
    const std::string wanted = CssStyleVO::lower(id);
    for (const auto& style : *model_->cssStyleList) {
        if (style && style->id() == wanted) return style;
    }
    return nullptr;
}

std::optional<TextFormat> StyleController::getTextFormatByID(const std::string& id) const {
    const auto style = getCssStyleById(id);
    if (!style) return std::nullopt;
    TextFormat format;
    // Names are compared exactly and unknown ones are ignored; if a property occurs twice, the
    // later usable value wins.
    for (const auto& pair : style->data()) {
        if (!pair) continue;
        const std::string& name = pair->id();
        const std::string value = CssStyleVO::textOf(*pair);
        if (name == "color") {
            format.color = foundation::ColorHelper::convertColorToUINT(value);
        } else if (name == "fontFamily") {
            // The first character is cut off whatever it is, so "xArial" gives "Arial"; a value of
            // one character or none leaves the default font.
            if (value.size() > 1) format.font = value.substr(1);
        } else if (name == "fontSize") {
            // An unreadable number keeps the format's default size.
            if (auto n = numberOf(value)) format.size = *n;
        } else if (name == "leading") {
            if (auto n = numberOf(value)) format.leading = *n;
        } else if (name == "textAlign") {
            // Anything but exactly "center" or "right" gives left alignment, including "Center".
            format.align = value == "center" ? TextAlign::Center : value == "right" ? TextAlign::Right : TextAlign::Left;
        }
    }
    return format;
}

std::optional<std::map<std::string, std::string>> StyleController::getCssStyleObjectById(const std::string& id) const {
    const auto style = getCssStyleById(id);
    if (!style) return std::nullopt;
    return style->getStyleObject();
}

void StyleController::removeAllItems() {
    if (!model_ || !model_->cssStyleList) return;
    for (auto& style : *model_->cssStyleList) {
        if (style) style->destroy();
    }
    // The list stays set but empty, so later lookups run over no records and return nothing.
    model_->cssStyleList->clear();
}

}  // namespace vesk::app
