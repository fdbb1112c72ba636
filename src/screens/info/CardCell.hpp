#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/text/AutoLabel.hpp"
#include "platform/display/Image.hpp"
#include "screens/info/AbstractCell.hpp"

namespace vesk::app {
class AssetsController;
}

namespace vesk::screens::info {

// A cell of a card label ("text", shown as given) followed by one suit icon for each name of "suit"
// (comma-separated: "spade", "club", "heart", anything else a diamond), all vertically centred.
class CardCell : public AbstractCell {
public:
    // Space between the label and the first icon and between icons.
    static constexpr int ICON_MARGIN = 4;

    CardCell() = default;

    // The picture of a suit name.
    static std::string textureOf(const std::string& suit);

    const std::shared_ptr<app::AutoLabel>& label() const { return label_; }
    const std::vector<std::shared_ptr<platform::Image>>& icons() const { return icons_; }

    void dispose() override;

protected:
    void build() override;
    void fitContent() override;

private:
    // Places the label and the icons within the cell's height.
    void place();

    std::shared_ptr<app::AssetsController> assets_;
    std::shared_ptr<app::AutoLabel> label_;
    std::vector<std::shared_ptr<platform::Image>> icons_;
};

}  // namespace vesk::screens::info
