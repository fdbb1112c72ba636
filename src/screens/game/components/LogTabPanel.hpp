#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/ListView.hpp"
#include "screens/game/components/TabPanel.hpp"

namespace vesk::screens::game {

// The side panel of the game log: a scrolling list of the log's lines, each marked with the next suit sign
// (spade, heart, club, diamond, then spade again). Emptied whenever the round count is set.
class LogTabPanel : public TabPanel {
public:
    // The suit signs, in the order the lines get them.
    static inline const std::vector<std::string> SUIT_ICONS = {"log_sign_spade", "log_sign_heart", "log_sign_club",
                                                               "log_sign_diamond"};

    LogTabPanel();

    // Appends a line with the next suit sign.
    void addLogMessage(const std::string& message);
    // Removes every line; the next line gets the spade again.
    void clearLog();

    // The lines, for the list and for checks.
    const std::shared_ptr<platform::ListCollection>& lines() const { return lines_; }
    const std::shared_ptr<platform::ListView>& list() const { return list_; }

    void dispose() override;

protected:
    // The base's margins, then the four suit signs.
    void initData() override;
    // The list over the content area, then finalised at once.
    void addContent() override;

private:
    std::shared_ptr<platform::ListCollection> lines_;
    std::shared_ptr<platform::ListView> list_;
    std::vector<std::shared_ptr<platform::Texture>> icons_;
    unsigned nextIcon_ = 0;
};

}  // namespace vesk::screens::game
