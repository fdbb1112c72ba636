#pragma once

#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "platform/display/Image.hpp"
#include "screens/game/components/AbstractResultTableCell.hpp"

namespace vesk::screens::game {

// A cell of nicks with the winner's icon at its left, hidden until shown.
class ResultTableNickCell : public AbstractResultTableCell {
public:
    // A plain-text label of that width showing the nick (a nick is never read as markup).
    std::shared_ptr<app::AutoLabel> createNick(double width, const std::string& nick) const;

    void showWinIcon();
    void hideWinIcon();
    bool isWinIconShown() const { return winIcon_ && winIcon_->visible(); }
    const std::shared_ptr<platform::Image>& winIcon() const { return winIcon_; }

    void dispose() override;

protected:
    // The hidden win icon.
    void addElements() override;
    // The icon at the left margin, centred vertically.
    void positionElements() override;
    double iconWidth() const { return winIcon_ ? winIcon_->width() : 0.0; }
    double iconHeight() const { return winIcon_ ? winIcon_->height() : 0.0; }
    // Room for a nick: right of the icon and its gap, less the right margin.
    double nickWidth() const;
    // Where the nicks start: after the icon and a gap as wide as the left margin.
    double nickX() const { return marginLeft + iconWidth() + marginLeft; }

    std::shared_ptr<platform::Image> winIcon_;

private:
    // Shown before the icon existed.
    bool showIcon_ = false;
};

}  // namespace vesk::screens::game
