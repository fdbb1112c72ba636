#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/text/AutoLabel.hpp"
#include "platform/display/Image.hpp"
#include "screens/game/components/AbstractListRenderer.hpp"

namespace vesk::screens::game {

// One row of the score sheet: the row number and the three values, each cell as high as the row and centred,
// in the row's text style, over a background drawn for the row's size (the row owns it).
class ListPointBoxRenderer : public AbstractListRenderer {
public:
    // Left edges of the three value cells.
    static inline const std::vector<double> marginList = {26, 89, 151};
    static constexpr double NUMBER_WIDTH = 26.0;

    ListPointBoxRenderer() = default;

    // The four cells (null until the row is built): the number, then the values of columns 1 to 3.
    const std::array<std::shared_ptr<app::AutoLabel>, 4>& cells() const { return cells_; }

    void dispose() override;

protected:
    double drawRecord(const std::any& record, double width) override;

private:
    void build(double width, double height);

    std::array<std::shared_ptr<app::AutoLabel>, 4> cells_;
    std::shared_ptr<platform::Image> background_;
    double builtWidth_ = -1.0;
};

}  // namespace vesk::screens::game
