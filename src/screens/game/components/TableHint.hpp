#pragma once

#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "screens/game/components/ITableHint.hpp"

namespace vesk::screens::game {

// The name plate along a seat plate's bottom edge: the nick on a plain or, while marked, a lit background.
// Values set before it is built are applied when it is built.
class TableHint : public foundation::ExtendedSprite, public ITableHint {
public:
    static inline const std::string NORMAL_STYLE = "hintBoxPlayerName";
    static inline const std::string SELECTED_STYLE = "hintBoxPlayerNameSelected";

    TableHint();

    const std::string& playerName() const override { return playerName_; }
    void setPlayerName(const std::string& name) override;
    bool isItemSelected() const override { return isItemSelected_; }
    void setIsItemSelected(bool selected) override;
    // The nick's label, once built.
    const std::shared_ptr<app::AutoLabel>& label() const { return label_; }
    const std::shared_ptr<platform::Image>& selectedBackground() const { return selectedBg_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void applyLook();

    std::string playerName_;
    bool isItemSelected_ = false;
    bool built_ = false;
    std::shared_ptr<platform::Image> normalBg_;
    std::shared_ptr<platform::Image> selectedBg_;
    std::shared_ptr<app::AutoLabel> label_;
};

}  // namespace vesk::screens::game
