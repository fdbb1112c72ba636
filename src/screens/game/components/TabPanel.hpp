#pragma once

#include <memory>

#include "app/theme/IThemedTabPanel.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/geom/Point.hpp"
#include "platform/ui/LayoutGroup.hpp"

namespace vesk::screens::game {

// The frame of the game screen's side panels: a themed nine-slice background, a pointer at its left edge that
// points at the panel's tab button, and a content area derived from the stage and the compact flags. Built once,
// on the first addition to the stage (styled first, then initData, initSizeData, addContent); a subclass calls
// finalizeTab() once its content has its size, which raises "DisplayObjectEvent.ADDED".
class TabPanel : public platform::LayoutGroup, public app::IThemedTabPanel {
public:
    static constexpr double CONTENT_MARGIN = 5.0;

    // Waits for the first addition to the stage.
    TabPanel();

    // --- Themed parts ---------------------------------------------------------------------------------------------
    const std::shared_ptr<platform::Scale9Image>& bg() const { return bg_; }
    // A new background replaces and disposes the old one and lies at the bottom.
    void setBg(std::shared_ptr<platform::Scale9Image> bg) override;
    const std::shared_ptr<platform::Image>& pointer() const { return pointer_; }
    // A new pointer replaces and disposes the old one and lies on top.
    void setPointer(std::shared_ptr<platform::Image> pointer) override;

    // --- Layout ----------------------------------------------------------------------------------------------------
    // The width of the panel's tab button plus 1; set by the owner before the panel is added.
    double marginLeft() const { return marginLeft_; }
    void setMarginLeft(double value) { marginLeft_ = value; }
    // Centres the pointer vertically on a point given in stage coordinates.
    void positionPointer(const platform::Point& stagePoint);
    // True once finalised.
    bool isFinalized() const { return finalized_; }

    double contentBgMargin() const { return contentBgMargin_; }
    double contentX() const { return contentX_; }
    double contentY() const { return contentY_; }
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    double tabMaxWidth() const { return tabMaxWidth_; }
    double tabMaxHeight() const { return tabMaxHeight_; }
    double tabMinWidth() const { return tabMinWidth_; }
    double tabMinHeight() const { return tabMinHeight_; }
    // The panel's size once finalised.
    double panelWidth() const { return panelWidth_; }
    double panelHeight() const { return panelHeight_; }

    // The control with its children, then the background and the pointer.
    void dispose() override;

protected:
    // Every tab panel is styled by the theme's tab-panel provider, by the style name its subclass adds.
    std::shared_ptr<platform::IStyleProvider> defaultStyleProvider() const override;

    // Margins from the background's grid and the pointer.
    virtual void initData();
    // Size rules and the content size from the stage and the compact flags.
    virtual void initSizeData();
    // The subclass builds its content and calls finalizeTab().
    virtual void addContent() {}
    // Sizes the panel, places its parts, lays it out and raises "DisplayObjectEvent.ADDED".
    void finalizeTab();
    // Panel and background size from the content size.
    virtual void updateSizes();
    // The background right of the pointer.
    virtual void positionParts();

    double contentBgMargin_ = 0.0;
    double contentX_ = 0.0;
    double contentY_ = CONTENT_MARGIN;
    double contentWidth_ = 0.0;
    double contentHeight_ = 0.0;
    double tabMaxWidth_ = 0.0;
    double tabMaxHeight_ = 0.0;
    double tabMinWidth_ = 0.0;
    double tabMinHeight_ = 0.0;

private:
    void onAddedToStage(platform::Event& event);
    double pointerWidth() const { return pointer_ ? pointer_->width() : 0.0; }

    std::shared_ptr<platform::Scale9Image> bg_;
    std::shared_ptr<platform::Image> pointer_;
    double marginLeft_ = 0.0;
    double panelWidth_ = 0.0;
    double panelHeight_ = 0.0;
    bool built_ = false;
    bool finalized_ = false;
};

}  // namespace vesk::screens::game
