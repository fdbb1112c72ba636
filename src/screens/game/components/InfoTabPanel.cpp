/*
 * Builds the tab's children in addContent but leaves their final placement until the rows report
 * in. onRowReady counts the ADDED events, and the third one runs layoutRows, which sizes the
 * panel, calls finalizeTab and starts the ticker. From then on onTick rewrites the clock row,
 * while setPlayedRounds and setGameType fill the other two. These setters and the help button
 * switches do nothing before addContent or after dispose, since each tests its part for null.
 */
#include "screens/game/components/InfoTabPanel.hpp"

#include <algorithm>
#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "foundation/baseutils/TimeDateFormater.hpp"
#include "foundation/baseutils/TimeEvent.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "game/domain/GameType.hpp"
#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/TabMenuPanelEvent.hpp"

namespace vesk::screens::game {

namespace {

// A missing picture counts as 0 high, so the layout closes up around it instead of failing.
double heightOf(const std::shared_ptr<platform::Image>& image) { return image ? image->height() : 0.0; }
double widthOf(const std::shared_ptr<platform::Image>& image) { return image ? image->width() : 0.0; }

}  // namespace

InfoTabPanel::InfoTabPanel() : clock_(std::make_shared<foundation::Ticker>(1000)) {
    addStyleName(app::VeskThemeBase::TAB_PANEL_INFO);
}

std::string InfoTabPanel::gameTypeTextId(const std::string& type) {
    using vesk::game::GameType;
    if (type == GameType::GALDS) return "galds_text";
    if (type == GameType::MAZA_VESK) return "maza_vesk_text";
    if (type == GameType::VESK) return "vesk_text";
    // Any type other than the three above falls through to the normal text.
    return "normal_text";
}

void InfoTabPanel::addContent() {
    scroller_ = std::make_shared<platform::ScrollContainer>();
    scroller_->setHorizontalScrollPolicy(platform::Scroller::ScrollPolicy::OFF);
    scroller_->setVerticalScrollPolicy(platform::Scroller::ScrollPolicy::AUTO);
    scroller_->setSize(contentWidth_, contentHeight_);
    scroller_->setPosition(contentX_, contentY_);
    addChild(scroller_);

    topSeparator_ = GamePictures::image("seperator_top");
    if (topSeparator_) {
        // Both halves are floored so that the picture lands on a whole x: 301 and 21 wide give 150
        // - 10 = 140. layoutRows repeats this once the final width is known.
        topSeparator_->setPosition(std::floor(contentWidth_ / 2.0) - std::floor(topSeparator_->width() / 2.0), 0.0);
        scroller_->addChild(topSeparator_);
    }
    bottomSeparator_ = GamePictures::image("seperator_bottom");
    if (bottomSeparator_) scroller_->addChild(bottomSeparator_);

    gameTime_ = makeRow("game_time_text");
    gameTime_->valueText()->setTextBlocked(true);
    // Gives the row a clock text to be measured with, as the first tick comes only after the
    // layout.
    FixedLabel::setText(*gameTime_->valueText(), START_TIME);
    contract_ = makeRow("current_round_type_text");
    contract_->valueText()->setTextCollection(COLLECTION);
    contract_->valueText()->setTextID(gameTypeTextId(vesk::game::GameType::GALDS));
    rounds_ = makeRow("played_rounds_text");
    rounds_->valueText()->setTextBlocked(true);
    FixedLabel::setText(*rounds_->valueText(), "0");
    for (const auto& row : {gameTime_, contract_, rounds_}) {
        // The styles are asked for again now that the texts are set, so that each label first measures itself
        // with its own format and the column is taken from the final widths.
        row->typeText()->setStyle(row->typeText()->style());
        row->valueText()->setStyle(row->valueText()->style());
        // The listener goes on before addChild so that the row's own ADDED event cannot be missed.
        row->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &InfoTabPanel::onRowReady);
        scroller_->addChild(row);
    }

    helpButton_ = std::make_shared<platform::Button>();
    helpButton_->setStyleName(app::VeskThemeBase::HELP_BUTTON);
    helpButton_->setY(HELP_BUTTON_OFFSET);
    helpButton_->addEventListener(platform::Event::TRIGGERED, this, &InfoTabPanel::onHelp);
    scroller_->addChild(helpButton_);
    helpButton_->validate();
}

std::shared_ptr<FieldWithValue> InfoTabPanel::makeRow(const std::string& labelId) {
    auto row = std::make_shared<FieldWithValue>();
    row->typeText()->setTextCollection(COLLECTION);
    row->typeText()->setTextID(labelId);
    return row;
}

void InfoTabPanel::onRowReady(platform::Event& event) {
    if (auto* row = dynamic_cast<FieldWithValue*>(event.target())) {
        // Each row reports once; being added again later must not raise the count.
        row->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &InfoTabPanel::onRowReady);
    }
    // The equality test lets the layout run only at the third report, not at a later one.
    if (++readyRows_ == ROWS) layoutRows();
}

void InfoTabPanel::layoutRows() {
    // After dispose the scroller, rows and button used below are null.
    if (disposed()) return;
    const std::shared_ptr<FieldWithValue> rows[] = {gameTime_, contract_, rounds_};
    double column = 0.0;
    // The widest label sets the column for all rows: widths of 80, 120 and 95 give 120, so the
    // values line up.
    for (const auto& row : rows) column = std::max(column, FixedLabel::width(*row->typeText()));
    for (const auto& row : rows) row->setTypeSize(column);

    // Positions are cut to whole numbers at each step. With a separator 7.5 high at y 0, the first
    // row sits at 17; if that row is 20.4 high, the next sits at trunc(47.4) = 47.
    double y = std::trunc((topSeparator_ ? topSeparator_->y() : 0.0) + heightOf(topSeparator_) + ROW_GAP);
    for (const auto& row : rows) {
        row->setY(y);
        y = std::trunc(y + row->h() + ROW_GAP);
    }
    // Emptied only after the heights are read, so the row was placed with a contract text in it.
    contract_->updateValueText("");

    if (bottomSeparator_) bottomSeparator_->setY(y);
    const double bottom = y + heightOf(bottomSeparator_);
    // The height only ever shrinks: content ending at 230 cuts a 400 high panel to 230, while
    // taller content keeps the height and is left to the scroller.
    if (contentHeight_ > bottom) {
        contentHeight_ = bottom;
        scroller_->setHeight(contentHeight_);
    }
    // The width changes here, so the separators centred on the old one have to be centred again.
    contentWidth_ = 0.6 * app::AppConstants::stageWidth();
    scroller_->setWidth(contentWidth_);
    if (topSeparator_) topSeparator_->setX(std::floor(contentWidth_ / 2.0) - std::floor(widthOf(topSeparator_) / 2.0));
    if (bottomSeparator_) {
        bottomSeparator_->setX(std::floor(contentWidth_ / 2.0) - std::floor(widthOf(bottomSeparator_) / 2.0));
    }
    // The button must be validated before actualWidth is read, as its right edge is placed from
    // that width.
    helpButton_->validate();
    helpButton_->setX(contentWidth_ - HELP_BUTTON_OFFSET - helpButton_->actualWidth());
    finalizeTab();

    // The clock comes last, with the listener added before the start, so ticks reach a panel that
    // is already laid out.
    clock_->dispatcher()->add(this, &InfoTabPanel::onTick);
    clock_->start();
}

void InfoTabPanel::onTick(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id != foundation::TimeEvent::UPDATE || !gameTime_) return;
    const int* count = dataCast<int>(&data);
    // A negative count is dropped because the cast below would turn -1 into a huge unsigned number
    // of seconds.
    if (!count || *count < 0) return;
    gameTime_->updateValueText(foundation::TimeDateFormater::secondsToTime(static_cast<unsigned>(*count)));
}

void InfoTabPanel::onHelp(platform::Event&) { dispatchEventWith(TabMenuPanelEvent::INFO_PANEL_SHOW_HELP); }

void InfoTabPanel::blockHelpButton() {
    if (helpButton_) helpButton_->setIsEnabled(false);
}

void InfoTabPanel::unblockHelpButton() {
    if (helpButton_) helpButton_->setIsEnabled(true);
}

void InfoTabPanel::setPlayedRounds(unsigned rounds) {
    if (rounds_) rounds_->updateValueText(std::to_string(rounds));
}

void InfoTabPanel::setGameType(const std::string& type) {
    if (!contract_) return;
    // Setting the id asks for its text even when the id is unchanged.
    contract_->valueText()->setTextID(gameTypeTextId(type));
}

void InfoTabPanel::dispose() {
    if (clock_) {
        // The listener is removed before the ticker is destroyed and the rows are released, so no
        // tick is delivered to a panel being torn down.
        clock_->dispatcher()->removeOwner(this);
        clock_->destroy();
    }
    TabPanel::dispose();
    scroller_.reset();
    topSeparator_.reset();
    bottomSeparator_.reset();
    gameTime_.reset();
    contract_.reset();
    rounds_.reset();
    helpButton_.reset();
}

}  // namespace vesk::screens::game
