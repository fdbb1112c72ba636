/*
 * Builds the advertisement when it first reaches the stage, since the picture's scale and the
 * place of its texts come from the stage. The background goes in first, then both lines are fitted
 * to the area it is drawn by, then the close button. A press disables the button and raises
 * CLOSED; reset arms it again for the next showing.
 */
#include "screens/game/components/LocalAdvertisement.hpp"

#include <cmath>

#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/ScreenMetrics.hpp"
#include "app/theme/TextFormats.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/StageArea.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

namespace {
// A line is set smaller at most this many times: pango's widths grow almost, not exactly, with the size.
constexpr int kFitAttempts = 3;
}  // namespace

LocalAdvertisement::LocalAdvertisement() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &LocalAdvertisement::onAddedToStage);
}

std::string LocalAdvertisement::halfName(double scale, bool left) {
    return "ad_" + std::to_string(app::ScreenMetrics::roundedUpScale(scale)) + "x_" + (left ? "left" : "right");
}

void LocalAdvertisement::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LocalAdvertisement::onAddedToStage);
    // The close button doubles as the mark that everything has been built.
    if (closeButton_ || disposed()) return;
    const double scale = app::AppConstants::scale;
    background_ = std::make_shared<app::Background>(GamePictures::texture(halfName(scale, true)),
                                                    GamePictures::texture(halfName(scale, false)));
    addChild(background_);
    // The lines follow the picture, which the background draws by this area.
    const platform::Rectangle area = app::StageArea::of(*this);
    headline_ = addLine("play_online_txt", "advertisementHeadline", HEADLINE_SLOT, area);
    subline_ = addLine("full_version_txt", "advertisementText", SUBLINE_SLOT, area);
    closeButton_ = std::make_shared<platform::Button>();
    closeButton_->setStyleName(app::VeskThemeBase::ADVERTISEMENT_CLOSE_BUTTON);
    addChild(closeButton_);
    closeButton_->validate();
    // Validated first, as the width is needed here: on a stage 1000 wide a 40 wide button goes to
    // x 955.
    closeButton_->setPosition(app::AppConstants::stageWidth() - closeButton_->actualWidth() - MARGIN, MARGIN);
    closeButton_->addEventListener(platform::Event::TRIGGERED, this, &LocalAdvertisement::onClose);
}

// Styles the line at the picture's scale, measures it, shrinks it while it is too wide, and only
// then centres it by its final size.
std::shared_ptr<platform::Label> LocalAdvertisement::addLine(const std::string& textId, const std::string& styleId,
                                                             const TextSlot& slot,
                                                             const platform::Rectangle& area) {
    auto& injector = foundation::Injector::getInstance();
    const auto language = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    const auto styles = injector.injectById<app::StyleController>(app::StyleController::ID);
    // Points per unit of the picture.
    const double unit = area.height / PICTURE_HEIGHT;
    const double room = slot.width * unit;

    const auto styled = app::TextFormats::byStyleId(styles.get(), styleId);
    // The format is copied, so scaling it here leaves the shared style unchanged. An unknown style
    // falls back to the default format.
    platform::TextFormat format = styled ? *styled : platform::TextFormat{};
    format.size *= unit;
    auto label = std::make_shared<platform::Label>();
    // Without wrapping, actualWidth is the width of the whole line, which the fitting compares
    // with the room.
    label->setWordWrap(false);
    label->setText(language ? language->getTextById(textId, TEXTS) : std::string());
    label->setTextFormat(std::make_shared<const platform::TextFormat>(format));
    addChild(label);
    label->validate();
    for (int i = 0; i < kFitAttempts && label->actualWidth() > room; ++i) {
        // The size shrinks in proportion and is cut down to a tenth, so rounding never makes it
        // larger: size 40 at width 700 in a room of 600 gives 34.2. Each new size must be
        // validated before the width is tested again.
        format.size = std::floor(format.size * room / label->actualWidth() * 10.0) / 10.0;
        label->setTextFormat(std::make_shared<const platform::TextFormat>(format));
        label->validate();
    }
    // The slot's y is the line's centre, so half the label's height is taken off: at unit 2 the
    // headline centres 664 below the area's top.
    label->setPosition(std::round(area.x + area.width / 2.0 - label->actualWidth() / 2.0),
                       std::round(area.y + slot.centreY * unit - label->actualHeight() / 2.0));
    return label;
}

void LocalAdvertisement::onClose(platform::Event&) {
    if (!closeButton_ || !closeButton_->isEnabled()) return;
    // Disabled before the event goes out, so a reset made by a listener stays in force.
    closeButton_->setIsEnabled(false);
    dispatchEventWith(CLOSED);
}

void LocalAdvertisement::reset() {
    // Before the first stage entry there is no button, and it starts out enabled anyway.
    if (closeButton_) closeButton_->setIsEnabled(true);
}

void LocalAdvertisement::dispose() {
    foundation::ExtendedSprite::dispose();
    background_.reset();
    headline_.reset();
    subline_.reset();
    closeButton_.reset();
}

}  // namespace vesk::screens::game
