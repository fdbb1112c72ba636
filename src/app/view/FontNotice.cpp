/*
 * Turns a list of font files into one sentence and lays it over a translucent strip that ends one
 * outer margin above the stage's bottom. The text is composed first, the field is then sized to
 * it, and the strip comes last because its height follows from the field's.
 */
#include "app/view/FontNotice.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/domain/AppConstants.hpp"

namespace vesk::app {

namespace {

constexpr double kPadding = 4.0;

}  // namespace

std::string FontNotice::message(const std::vector<std::string>& files, const std::string& standIn) {
    std::string names;
    for (const auto& file : files) {
        if (!names.empty()) names += ", ";
        // "content/fonts/Amarante-Regular.ttf" becomes "Amarante-Regular.ttf"; further names
        // follow after a comma.
        names += std::filesystem::path(file).filename().string();
    }
    // Shown before a language is chosen or its file read, so in English, as the diagnostics are.
    std::string text = (files.size() == 1 ? "Font missing or broken: " : "Fonts missing or broken: ") + names + ".";
    text += standIn.empty() ? " No font stands in for it." : " Texts are shown in " + standIn + ".";
    return text;
}

FontNotice::FontNotice(const std::vector<std::string>& files, const std::string& standIn, double stageWidth,
                       double stageHeight)
    : text_(message(files, standIn)) {
    setTouchable(false);
    const double width = std::max(stageWidth - 2.0 * AppConstants::OUTER_MARGIN, 1.0);
    platform::TextFormat format;
    format.font = standIn;
    format.size = TEXT_SIZE;
    format.color = 0xFFFFFF;
    // A file name is not broken at its hyphens: they are shown as non-breaking ones.
    std::string shown;
    // Only the displayed copy gets the other hyphens; text_ keeps the plain ones, so text() equals
    // what message() gives.
    for (const char c : text_) shown += c == '-' ? std::string("\u2011") : std::string(1, c);
    // The height of 10 is only a start: vertical auto-sizing replaces it before the strip is
    // measured.
    field_ = std::make_shared<platform::TextField>(width - 2.0 * kPadding, 10, shown, format);
    field_->setAutoSize(platform::TextFieldAutoSize::Vertical);
    const double height = std::ceil(field_->height() + 2.0 * kPadding);
    const double top = std::floor(stageHeight - AppConstants::OUTER_MARGIN - height);

    strip_ = std::make_shared<platform::Quad>(width, height, 0x7A1010);
    strip_->setAlpha(0.85);
    strip_->setPosition(AppConstants::OUTER_MARGIN, top);
    // The strip goes in before the field, so the text is drawn on top of it.
    addChild(strip_);
    field_->setPosition(AppConstants::OUTER_MARGIN + kPadding, top + kPadding);
    addChild(field_);
}

void FontNotice::dispose() {
    strip_.reset();
    field_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::app
