/*
 * Keeps the log's lines in one collection that exists from construction, so messages can be added
 * before the list view is built. addContent hands that collection to the view, and adding or
 * clearing lines works on the collection alone.
 */
#include "screens/game/components/LogTabPanel.hpp"

#include "app/theme/VeskThemeBase.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/ListLogRenderer.hpp"
#include "screens/game/components/LogLineVO.hpp"
#include "screens/game/components/PanelList.hpp"

namespace vesk::screens::game {

LogTabPanel::LogTabPanel() : lines_(std::make_shared<platform::ListCollection>()) {
    addStyleName(app::VeskThemeBase::TAB_PANEL_LOG);
}

void LogTabPanel::initData() {
    TabPanel::initData();
    icons_.clear();
    for (const auto& name : SUIT_ICONS) icons_.push_back(GamePictures::texture(name));
}

void LogTabPanel::addContent() {
    list_ = PanelList::make<ListLogRenderer>(contentWidth_, contentHeight_);
    list_->setPosition(contentX_, contentY_);
    list_->setDataProvider(lines_);
    addChild(list_);
    finalizeTab();
}

// nextIcon_ is taken first and then moved on, wrapping at four: the fourth line uses index 3 and
// (3 + 1) % 4 gives 0 for the fifth.
void LogTabPanel::addLogMessage(const std::string& message) {
    auto line = std::make_shared<LogLineVO>();
    // The signs are fetched when the panel is built; lines added before then get theirs from the service.
    line->icon = nextIcon_ < icons_.size() ? icons_[nextIcon_] : GamePictures::texture(SUIT_ICONS[nextIcon_]);
    line->msg = message;
    nextIcon_ = (nextIcon_ + 1) % SUIT_ICONS.size();
    lines_->addItem(line);
}

// The icon index goes back together with the lines, otherwise a new log would start in the middle
// of the suit order.
void LogTabPanel::clearLog() {
    nextIcon_ = 0;
    lines_->removeAll();
}

void LogTabPanel::dispose() {
    TabPanel::dispose();
    list_.reset();
    if (lines_) lines_->removeAll();
    icons_.clear();
}

}  // namespace vesk::screens::game
