#pragma once

#include <memory>

#include "app/text/AutoLabel.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Scale9Image.hpp"
#include "screens/game/components/AbstractListRenderer.hpp"

namespace vesk::screens::game {

// One row of the game log: the line's suit sign at the left, centred on its text, the text wrapping beside it,
// over the drawn row skin.
class ListLogRenderer : public AbstractListRenderer {
public:
    static constexpr double TOP_MARGIN = 5.0;
    static constexpr double LEFT_MARGIN = 5.0;

    ListLogRenderer() = default;

    // The parts, for checks (null until the first record).
    const std::shared_ptr<app::AutoLabel>& text() const { return text_; }
    const std::shared_ptr<platform::Image>& icon() const { return icon_; }

    void dispose() override;

protected:
    double drawRecord(const std::any& record, double width) override;

private:
    // Builds the background, the icon and the text once.
    void build();

    std::shared_ptr<platform::Scale9Image> background_;
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<app::AutoLabel> text_;
    bool built_ = false;
};

}  // namespace vesk::screens::game
