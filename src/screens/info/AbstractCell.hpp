#pragma once

#include <memory>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/DataRecord.hpp"

namespace vesk::screens::info {

// One cell of a grid table: the table gives its width `w`, its data and its place before adding it; the cell
// sets its height `h` from its content and then becomes ready. The table later hands it the row's height
// through setSize(0, rowHeight).
class AbstractCell : public foundation::ExtendedSprite {
public:
    // The inner margin on every side.
    static constexpr int MARGIN = 5;

    unsigned row = 0;
    unsigned collumn = 0;
    std::shared_ptr<platform::DataRecord> data;

    AbstractCell();

    // The row's height from the table: the content is fitted to it.
    void setH(double value) override;

    void dispose() override;

protected:
    // Builds the content once, on the first addition.
    virtual void build() = 0;
    // Fits the content to the cell's size.
    virtual void fitContent() {}
    // The cell's own height from its content (not a row height: nothing is fitted).
    void setCellHeight(double value) { foundation::ExtendedSprite::setH(value); }
    // A field of the data, or the empty text.
    std::string field(const std::string& name) const;
    // The cell is its layout size.
    void reportSize() override;

private:
    void onAddedToStage(platform::Event& event);
    bool built_ = false;
};

}  // namespace vesk::screens::info
