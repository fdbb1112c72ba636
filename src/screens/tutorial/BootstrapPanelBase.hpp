#pragma once

#include <memory>
#include <string>

#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/Tween.hpp"
#include "platform/geom/Rectangle.hpp"
#include "platform/ui/Button.hpp"
#include "screens/tutorial/IBootstrapPanel.hpp"

namespace vesk::screens::tutorial {

// A drawer at the left or right edge of the screen with Previous, Next and End buttons: it slides in and out, can be
// dragged open or closed by a handle on its inner edge, and reports its buttons as display events. It builds itself
// when added to the stage, hidden on the left side.
class BootstrapPanelBase : public foundation::ExtendedSprite, public IBootstrapPanel {
public:
    static inline const std::string LEFT = "BootstrapPanelBase.LEFT";
    static inline const std::string RIGHT = "BootstrapPanelBase.RIGHT";
    static inline const std::string STATE_VISIBLE = "STATE_VISIBLE";
    static inline const std::string STATE_HIDDEN = "STATE_HIDDEN";
    // The buttons' names, by which a press is told apart.
    static inline const std::string PREVIOUS = "BootstrapPanle.PREVIOUS";
    static inline const std::string NEXT = "BootstrapPanle.NEXT";
    static inline const std::string END = "BootstrapPanle.END";
    // How long a slide takes, in seconds.
    static constexpr double SLIDE_SECONDS = 0.4;

    BootstrapPanelBase();

    // --- IBootstrapPanel ---------------------------------------------------------------------------------------
    void blockButtons(unsigned buttons) override;
    void enableButtons(unsigned buttons) override;
    void changeText(const std::string&, const std::string&) override {}
    void hide(bool tween = true) override;
    void show(bool tween = true) override;
    const std::string& position() const override { return position_; }
    void setPosition(const std::string& side) override;

    // The base's size rule, then the width is kept at least as wide as the buttons need.
    void setSize(double width = 0, double height = 0) override;

    // --- For owners and checks -------------------------------------------------------------------------------
    const std::string& currentState() const { return currentState_; }
    const std::shared_ptr<platform::Button>& btnPrevious() const { return btnPrevious_; }
    const std::shared_ptr<platform::Button>& btnNext() const { return btnNext_; }
    const std::shared_ptr<platform::Button>& btnEnd() const { return btnEnd_; }
    const std::shared_ptr<platform::Button>& hideButton() const { return hideButton_; }
    double minBootstrapWidth() const { return minBootstrapWidth_; }
    double maxBootstrapHeight() const { return maxBootstrapHeight_; }
    // The x of the open and the closed place of the current side.
    double openX() const;
    double closedX() const;
    // How far the open drawer reaches in from its screen edge, its handle included.
    double openReach() const;

    // Stops the slide and disposes the buttons, the backgrounds and the handle.
    void dispose() override;

protected:
    virtual void onAdded(platform::Event& event);
    virtual void inject();
    virtual void addParts();
    virtual void addBackground();
    virtual void addButtons();
    virtual void toggle(const std::string& state);
    // Puts the drawer at once at the place of its state.
    virtual void validateState();
    virtual void addTexts() {}
    virtual void onButton(platform::Event& event);
    virtual void updateBackground() {}
    virtual void positionElements();
    virtual void updateSize() {}

    static constexpr double margin = 5.0;
    static constexpr double buttonMargin = 10.0;

    std::shared_ptr<platform::Button> btnPrevious_;
    std::shared_ptr<platform::Button> btnNext_;
    std::shared_ptr<platform::Button> btnEnd_;
    // The handle on the inner edge.
    std::shared_ptr<platform::Button> hideButton_;
    std::shared_ptr<platform::Scale9Image> headerBg_;
    std::shared_ptr<platform::Scale9Image> bg_;
    double minBootstrapWidth_ = 0.0;
    // The stage height when the drawer was made.
    double maxBootstrapHeight_ = 0.0;
    std::string currentState_ = STATE_HIDDEN;
    std::string position_ = LEFT;
    std::shared_ptr<app::LanguageController> languageController_;
    std::shared_ptr<app::AssetsController> assetsController_;

private:
    std::shared_ptr<platform::Button> makeButton(const std::string& style, const std::string& textId,
                                                 const std::string& name);
    void slideTo(double x, bool tween);
    void stopTween();
    void onHandleTouch(platform::Event& event);

    std::shared_ptr<platform::Tween> tween_;
    // The handle's drag: the rectangle recorded when it began and the last horizontal movement kept.
    platform::Rectangle dragRect_;
    double lastMovementX_ = 0.0;
    bool built_ = false;
};

}  // namespace vesk::screens::tutorial
