/*
 * Draws the boot failure as a dark cover over the stage with a centred panel behind a title and a
 * message. Everything is laid out in the constructor from the stage size passed in, so these
 * positions do not follow a later resize. Fonts and colours are set here rather than read from the
 * style service, and the panel picture is used only if the assets controller has it.
 */
#include "app/view/BootFailureView.hpp"

#include <algorithm>
#include <cmath>

#include "app/controller/AssetsController.hpp"
#include "app/domain/AppConstants.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/display/Scale9Image.hpp"

namespace vesk::app {

namespace {

constexpr double kPadding = 12.0;
constexpr double kGap = 8.0;

}  // namespace

BootFailureView::BootFailureView(std::string title, std::string message, double stageWidth, double stageHeight)
    : title_(std::move(title)), message_(std::move(message)) {
    cover_ = std::make_shared<platform::Quad>(std::max(stageWidth, 1.0), std::max(stageHeight, 1.0), 0x000000);
    cover_->setAlpha(0.85);
    addChild(cover_);

    const double panelWidth =
        std::floor(std::min(PANEL_WIDTH, stageWidth - 2.0 * AppConstants::OUTER_MARGIN));
    const double textWidth = panelWidth - 2.0 * kPadding;

    platform::TextFormat titleFormat;
    titleFormat.font = "Amarante,PT Serif";
    titleFormat.size = 20;
    titleFormat.color = 0xF3E7C4;
    titleFormat.align = platform::TextAlign::Center;
    // The height of 10 is only a start: with vertical auto-size the field takes the height of its
    // wrapped text, which the panel height is worked out from.
    titleField_ = std::make_shared<platform::TextField>(textWidth, 10, title_, titleFormat);
    titleField_->setAutoSize(platform::TextFieldAutoSize::Vertical);

    platform::TextFormat messageFormat;
    messageFormat.font = "PT Serif";
    messageFormat.size = 15;
    messageFormat.color = 0xFFFFFF;
    messageFormat.leading = 2;
    messageFormat.align = platform::TextAlign::Center;
    messageField_ = std::make_shared<platform::TextField>(textWidth, 10, message_, messageFormat);
    messageField_->setAutoSize(platform::TextFieldAutoSize::Vertical);

    // With a title 24 high and a message 40 high this gives 12 + 24 + 8 + 40 + 12 = 96.
    const double panelHeight = std::ceil(kPadding + titleField_->height() + kGap + messageField_->height() + kPadding);

    // The alert's own background when the pictures are there, else a plain green panel.
    auto assets = foundation::Injector::getInstance().injectById<AssetsController>(AssetsController::ID);
    auto texture = assets ? assets->getTexture("alert_background") : nullptr;
    if (texture) {
        auto bg = std::make_shared<platform::Scale9Image>(texture, platform::Rectangle(5, 5, 25, 10));
        bg->setSize(panelWidth, panelHeight);
        panel_ = bg;
    } else {
        panel_ = std::make_shared<platform::Quad>(panelWidth, panelHeight, 0x005C11);
    }
    // Both halves are floored so the panel lands on whole pixels: stage 801 and panel 301 give 400
    // - 150 = 250.
    const double left = std::floor(stageWidth / 2.0) - std::floor(panelWidth / 2.0);
    const double top = std::floor(stageHeight / 2.0) - std::floor(panelHeight / 2.0);
    panel_->setPosition(left, top);
    // Children draw in the order they are added, so the panel goes in after the cover and before
    // the texts, though the texts had to be made first to size it.
    addChild(panel_);

    titleField_->setPosition(left + kPadding, top + kPadding);
    addChild(titleField_);
    messageField_->setPosition(left + kPadding, top + kPadding + titleField_->height() + kGap);
    addChild(messageField_);
}

void BootFailureView::dispose() {
    cover_.reset();
    panel_.reset();
    titleField_.reset();
    messageField_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::app
