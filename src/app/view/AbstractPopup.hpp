#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "app/view/PopupLayout.hpp"
#include "foundation/chaining/TweenToCommand.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::app {

// The frame of the app's dialogs: a nine-slice background with a header, a self-localising title, a close button
// at the top right, size rules that follow the stage and the compact flags, and a 0.6 s slide-and-fade in from
// below the stage and back out. Subclasses build their content in addContent() and call finalizePopup() once they
// know its size; the end of the slide-out is reported as "PopupEvent.CLOSED".
class AbstractPopup : public platform::LayoutGroup {
public:
    // The class's style provider; the theme fills it, and every frame is styled by it.
    static inline std::shared_ptr<platform::StyleNameFunctionStyleProvider> globalStyleProvider;
    // Id of the tweens.
    static inline const std::string TWEEN_IN = "tween_in";
    static inline const std::string TWEEN_OUT = "tween_out";
    // Length of a slide in seconds.
    static constexpr double SLIDE_SECONDS = 0.6;

    // Creates the title and waits to be added to the stage.
    AbstractPopup();

    // Slides and fades in to popupY.
    void showPopup();
    // Slides and fades out below the stage, then calls the callback, then onPopupHidden.
    void hidePopup(std::function<void()> callback = nullptr);

    // The background (a nine-slice image); a new one replaces and disposes the old one.
    const std::shared_ptr<platform::Scale9Image>& bg() const { return bg_; }
    void setBg(std::shared_ptr<platform::Scale9Image> bg);

    // Not read by the frame: dialogs that report a choice slide out first when it is set.
    bool autoHide = true;

    // --- Read-only state for owners and checks ----------------------------------------------------------------
    bool isAdded() const { return isAdded_; }
    const std::shared_ptr<AutoLabel>& title() const { return title_; }
    const std::shared_ptr<platform::Button>& closeButton() const { return closeButton_; }
    double contentMargin() const { return contentMargin_; }
    double headerHeight() const { return headerHeight_; }
    double closeMargin() const { return closeMargin_; }
    double popupX() const { return popupX_; }
    double popupY() const { return popupY_; }
    // Where the frame stops when it next slides in (an owner that must keep it clear of something).
    void setPopupY(double y) { popupY_ = y; }
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    double contentX() const { return contentX_; }
    double contentY() const { return contentY_; }
    double frameWidth() const { return frameWidth_; }
    double frameHeight() const { return frameHeight_; }
    double popupMaxWidth() const { return popupMaxWidth_; }
    double popupMaxHeight() const { return popupMaxHeight_; }
    double popupMinWidth() const { return popupMinWidth_; }
    double popupMinHeight() const { return popupMinHeight_; }

    // Disposes the title, the close button and the background, destroys the tween and drops the callback.
    void dispose() override;

protected:
    // Frames are styled by the class's provider.
    std::shared_ptr<platform::IStyleProvider> defaultStyleProvider() const override { return globalStyleProvider; }

    // The added-to-stage handler; it unregisters itself, so it runs once unless a subclass registers it again.
    virtual void onAdded(platform::Event& event);
    // Margins from the background grid; the frame waits below the stage, transparent.
    virtual void initData();
    // Size bounds and the first content size.
    virtual void initSizeData();
    // The subclass builds its content, sets contentWidth and contentHeight and calls finalizePopup.
    virtual void addContent() {}
    // Sizes and places the frame, then updateSizes and positionParts; shows it when autoShow.
    virtual void finalizePopup();
    // The subclass adapts its parts to the final size.
    virtual void updateSizes() {}
    // Places the close button and the title.
    virtual void positionParts();
    // The close button's handler: stops a slide in flight and slides out.
    virtual void onCloseButton();
    // Reports "PopupEvent.CLOSED", then leaves the pop-up manager (disposed when destroyOnRemove).
    virtual void onPopupHidden();
    // Registers onAdded again, so that the frame shows itself on its next addition.
    void listenForAddition();

    // The self-localising title (style "popupTitle").
    std::shared_ptr<AutoLabel> title_;
    // The close button at the top right.
    std::shared_ptr<platform::Button> closeButton_;
    // The close button's distance from the top and right edges.
    double closeMargin_ = 0.0;
    // The background grid's left inset: space between the frame's edges and the content.
    double contentMargin_ = 0.0;
    // The background grid's top inset less its left inset.
    double headerHeight_ = 0.0;
    // The title's text; each dialog sets its own in its constructor.
    std::string titleTextID = "about_btn_text";
    std::string titleTextCollection = "mainMenu";
    // Size bounds of the frame (initSizeData).
    double popupMaxWidth_ = 0.0;
    double popupMaxHeight_ = 0.0;
    double popupMinWidth_ = 0.0;
    double popupMinHeight_ = 0.0;
    // The content area inside the frame; addContent sets its final size before finalizePopup.
    double contentWidth_ = 0.0;
    double contentHeight_ = 0.0;
    double contentX_ = 0.0;
    double contentY_ = 0.0;
    // Dispose the frame when the pop-up manager removes it after hiding.
    bool destroyOnRemove = true;
    // Centre horizontally; otherwise the dialog sets popupX_.
    bool centerPopupOnX = true;
    double popupX_ = 0.0;
    // Centre vertically; otherwise the dialog sets popupY_ (the top when shown).
    bool centerPopupOnY = true;
    double popupY_ = 0.0;
    // Show when finalised, and when added to the stage again.
    bool autoShow = true;
    // Leave the pop-up manager after hiding.
    bool autoRemove = true;

private:
    // Creates the close button and the title, then the size data and the content; once, on the first addition.
    void build();
    // The margins as they stand now (a dialog may have changed them after initData).
    PopupLayout::Margins margins() const;
    // Hands the close button's press to onCloseButton.
    void onCloseTriggered(platform::Event& event);
    // Stops and drops the slide in flight, without its end being reported.
    void destroyCommand();

    std::shared_ptr<platform::Scale9Image> bg_;
    // The latest slide, until it ends.
    std::shared_ptr<foundation::TweenToCommand> command_;
    // Called once when the slide-out ends.
    std::function<void()> hideCallback_;
    // The finished frame's size.
    double frameWidth_ = 0.0;
    double frameHeight_ = 0.0;
    bool built_ = false;
    // True once finalised (and until disposed).
    bool isAdded_ = false;
};

}  // namespace vesk::app
