#pragma once

#include <memory>
#include <string>

#include "foundation/baseutils/Ticker.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "screens/game/components/FieldWithValue.hpp"
#include "screens/game/components/TabPanel.hpp"

namespace vesk::screens::game {

// The side panel of the game's facts: between two separators the game clock (time since the panel finished its
// layout), the contract of the current round and the number of rounds played, and a help button that asks for the
// short rules ("TabMenuPanelEvent.INFO_PANEL_SHOW_HELP"). It finalises itself once its three rows are measured,
// 60 % of the stage wide and no higher than its content.
class InfoTabPanel : public TabPanel {
public:
    static constexpr double HELP_BUTTON_OFFSET = 5.0;
    static constexpr double ROW_GAP = 10.0;
    static constexpr int ROWS = 3;
    static inline const std::string COLLECTION = "info_panel";
    static inline const std::string START_TIME = "000:00:00";

    InfoTabPanel();

    void blockHelpButton();
    void unblockHelpButton();
    // The rounds value shows the count in decimal.
    void setPlayedRounds(unsigned rounds);
    // The contract value shows the text of the contract (a GameType value), fetched again each time.
    void setGameType(const std::string& type);
    // The text id that a contract is shown by.
    static std::string gameTypeTextId(const std::string& type);

    // The parts, for checks and for the tutorial (null until built).
    const std::shared_ptr<FieldWithValue>& gameTimeRow() const { return gameTime_; }
    const std::shared_ptr<FieldWithValue>& contractRow() const { return contract_; }
    const std::shared_ptr<FieldWithValue>& roundsRow() const { return rounds_; }
    const std::shared_ptr<platform::Button>& helpButton() const { return helpButton_; }
    const std::shared_ptr<platform::Image>& topSeparator() const { return topSeparator_; }
    const std::shared_ptr<platform::Image>& bottomSeparator() const { return bottomSeparator_; }
    const std::shared_ptr<platform::ScrollContainer>& scroller() const { return scroller_; }

    // Stops the clock, then disposes the panel with its parts.
    void dispose() override;

protected:
    // The scroller, the separators, the rows and the help button; finalised when the rows are ready.
    void addContent() override;

private:
    std::shared_ptr<FieldWithValue> makeRow(const std::string& labelId);
    void onRowReady(platform::Event& event);
    // Column, rows, separators, size; then finalised and the clock started.
    void layoutRows();
    void onHelp(platform::Event& event);
    void onTick(const std::string& id, platform::Object* target, const platform::Data& data);

    std::shared_ptr<platform::ScrollContainer> scroller_;
    std::shared_ptr<platform::Image> topSeparator_;
    std::shared_ptr<platform::Image> bottomSeparator_;
    std::shared_ptr<FieldWithValue> gameTime_;
    std::shared_ptr<FieldWithValue> contract_;
    std::shared_ptr<FieldWithValue> rounds_;
    std::shared_ptr<platform::Button> helpButton_;
    std::shared_ptr<foundation::Ticker> clock_;
    int readyRows_ = 0;
};

}  // namespace vesk::screens::game
