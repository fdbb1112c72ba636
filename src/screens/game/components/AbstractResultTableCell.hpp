#pragma once

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "screens/game/components/ResultCellData.hpp"

namespace vesk::screens::game {

// A cell of a result table. Its data, margins and width are set before it is added; on the first addition it
// builds its parts (inject, addElements), computes its height (updateSize), places its parts (positionElements)
// and raises "DisplayObjectEvent.ADDED". A height set afterwards, as when a row takes its taller cell's height,
// places the parts again.
class AbstractResultTableCell : public foundation::ExtendedSprite {
public:
    static inline const std::string TEXT_STYLE = "resultTable";

    AbstractResultTableCell();

    const ResultCellData& data() const { return data_; }
    void setData(ResultCellData data) { data_ = std::move(data); }
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    // Sets the margins in the order left, top, right, bottom.
    void setMargins(int value) { marginLeft = marginTop = marginRight = marginBottom = value; }

    // The layout height; once built, the parts are placed again within it.
    void setH(double value) override;

    bool isBuilt() const { return built_; }

protected:
    // Looks up the services the cell needs.
    virtual void inject() {}
    // Builds the parts.
    virtual void addElements() {}
    // Computes h from the parts.
    virtual void updateSize() {}
    // Places the parts within w and h.
    virtual void positionElements() {}

    ResultCellData data_;

private:
    void onAddedToStage(platform::Event& event);

    bool built_ = false;
};

}  // namespace vesk::screens::game
