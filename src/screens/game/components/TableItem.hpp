#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "screens/game/components/ITableItem.hpp"
#include "screens/game/components/TableHint.hpp"
#include "screens/game/components/TurnHighlight.hpp"

namespace vesk::screens::game {

// A seat plate of the card table: a background with a symbol, the nick on a name plate along its bottom, a
// crown above it for the declarer and a pulsing ring behind the symbol while it is the seat's turn.
class TableItem : public foundation::ExtendedSprite, public ITableItem {
public:
    // The role that wears the crown.
    static inline const std::string DECLARER_ROLE = "lielais";
    // Gap between the crown and the background.
    static inline int crownMargin = 2;

    TableItem();

    const std::string& playerName() const override { return hint_->playerName(); }
    void setPlayerName(const std::string& name) override { hint_->setPlayerName(name); }
    bool isItemSelected() const override { return hint_->isItemSelected(); }
    void setIsItemSelected(bool selected) override;
    const std::string& playerType() const override { return playerType_; }
    void setPlayerType(const std::string& role) override;
    double headerMargin() const override { return bg_ ? bg_->y() : 0.0; }
    // The same as headerMargin: the table places its highlight by it.
    double bgY() const { return headerMargin(); }
    void showCrown() override;
    void hideCrown() override;

    // Parts, once built.
    const std::shared_ptr<platform::Image>& crown() const { return crown_; }
    const std::shared_ptr<TableHint>& hint() const { return hint_; }
    const std::shared_ptr<TurnHighlight>& highlight() const { return highlight_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);

    std::string playerType_;
    std::shared_ptr<TableHint> hint_;
    std::shared_ptr<platform::Image> crown_;
    std::shared_ptr<platform::Image> bg_;
    std::shared_ptr<platform::Image> sign_;
    std::shared_ptr<TurnHighlight> highlight_;
};

}  // namespace vesk::screens::game
