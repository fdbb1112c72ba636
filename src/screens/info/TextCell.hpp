#pragma once

#include <memory>

#include "app/text/AutoLabel.hpp"
#include "screens/info/AbstractCell.hpp"

namespace vesk::screens::info {

// A cell of one text: shown as given ("textBlocked" "true") or fetched by "textID" and "collection", in the
// style "style". A cell without data is an empty cell two margins high.
class TextCell : public AbstractCell {
public:
    TextCell() = default;

    const std::shared_ptr<app::AutoLabel>& label() const { return label_; }

    void dispose() override;

protected:
    void build() override;
    void fitContent() override;

private:
    void onLabelReady(platform::Event& event);
    // The height from the measured label; the cell is then ready.
    void finish();

    std::shared_ptr<app::AutoLabel> label_;
    bool finished_ = false;
};

}  // namespace vesk::screens::info
