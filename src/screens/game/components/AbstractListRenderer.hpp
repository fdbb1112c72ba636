#pragma once

#include <any>

#include "platform/ui/Control.hpp"
#include "platform/ui/IListItemRenderer.hpp"

namespace vesk::screens::game {

// The base of the game screen's list rows: the list's record protocol on a plain control. Rows are reused as a
// list scrolls, so a new record only marks the row's data invalid; the row shows it at its next validation
// (drawRecord) and measures itself there. A row given an empty record keeps what it shows.
class AbstractListRenderer : public platform::Control, public platform::IListItemRenderer {
public:
    // --- Record protocol of the list ----------------------------------------------------------------------------
    const std::any& data() const override { return data_; }
    void setData(const std::any& item) override;
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    platform::ListView* owner() const override { return owner_; }
    void setOwner(platform::ListView* owner) override { owner_ = owner; }
    bool isSelected() const override { return selected_; }
    void setIsSelected(bool selected) override { selected_ = selected; }

protected:
    // Shows the record at the row's width and gives the row's height; called only with a non-empty record.
    virtual double drawRecord(const std::any& record, double width) = 0;
    void draw() override;

private:
    std::any data_;
    int index_ = -1;
    platform::ListView* owner_ = nullptr;
    bool selected_ = false;
    // Height of the record last shown.
    double shownHeight_ = 0.0;
};

}  // namespace vesk::screens::game
