#pragma once

#include <memory>
#include <string>

#include "app/controller/IAssetManager.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"
#include "platform/ui/StyleNameFunctionTheme.hpp"

namespace vesk::platform {
class Button;
class ButtonGroup;
class DefaultListItemRenderer;
class ListView;
class Scroller;
class SimpleScrollBar;
class ToggleButton;
}  // namespace vesk::platform

namespace vesk::app {

class AbstractPopup;
class StyleController;

// The app's theme: fills the UI kit's style providers (a default styling function and functions by style name
// per control class) and the kit-wide factories once, when the root view starts. Textures come by name from the
// asset manager, text formats by style id from the style service, both looked up when a control is styled.
// The object itself is not kept: the providers hold its functions for the app's life.
class VeskThemeBase : public platform::StyleNameFunctionTheme {
public:
    // Style names that controls carry.
    static inline const std::string MAIN_MENU_BUTTON = "main-menu-button";
    static inline const std::string RULES_BACK_BUTTON = "rules-back-button";
    static inline const std::string POPUP_CLOSE_BUTTON = "popup-close-button";
    static inline const std::string TAB_LOG_BUTTON = "tab-log-button";
    // No function is registered for it: the chat tab button is styled by its class.
    static inline const std::string TAB_INBOX_BUTTON = "tab-inbox-button";
    static inline const std::string TAB_INFO_BUTTON = "tab-info-button";
    static inline const std::string BOX_CONFIRM_BUTTON = "box-confirm-button";
    static inline const std::string BOX_CANCEL_BUTTON = "box-cancel-button";
    static inline const std::string ALERT_BUTTON = "alert-button";
    static inline const std::string LANGUAGE_SELECTION_CONFIRM_BUTTON = "language-selection-confirm-button";
    static inline const std::string DESK_CARD_BUTTON = "desk-card-button";
    static inline const std::string TUTORIAL_NEXT_BUTTON = "tutorial-next-button";
    static inline const std::string TUTORIAL_BACK_BUTTON = "tutorial-back-button";
    static inline const std::string TUTORIAL_END_BUTTON = "tutorial-end-button";
    static inline const std::string TUTORIAL_TOOGLE_BUTTON = "tutorial-toogle-button";
    static inline const std::string ADVERTISEMENT_CLOSE_BUTTON = "advertisement-close-button";
    static inline const std::string HELP_BUTTON = "help-button";
    static inline const std::string TAB_PANEL_LOG = "tab-panel-log";
    static inline const std::string TAB_PANEL_INBOX = "tab-panel-inbox";
    static inline const std::string TAB_PANEL_INFO = "tab-panel-info";
    static inline const std::string LANGUAGE_LIST = "language-list";
    static inline const std::string LANGUAGE_LIST_ITEM = "language-list-item";
    // A function is registered for it, but no control carries it.
    static inline const std::string GOOGLE_PLAY_BUTTON = "googleplay-button";
    static inline const std::string THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB =
        "themeStyleNameVerticalSimpleScrollBarThumb";

    // Stores the arguments, registers the styling functions and sets the kit-wide factories. Only the asset
    // manager and the style service are read.
    VeskThemeBase(double scale, double maxScale, std::shared_ptr<platform::Texture> atlas,
                  std::shared_ptr<IAssetManager> assets, std::shared_ptr<StyleController> styleController);

    // Makes the theme once; the providers keep what they need.
    static void install(double scale, double maxScale, std::shared_ptr<platform::Texture> atlas,
                        std::shared_ptr<IAssetManager> assets, std::shared_ptr<StyleController> styleController);

    // Style providers of the classes of the game screen that are styled by class (their code answers these as
    // its default providers): the hand card, the chat tab button and the tab panels.
    static std::shared_ptr<platform::StyleNameFunctionStyleProvider>& cardStyleProvider();
    static std::shared_ptr<platform::StyleNameFunctionStyleProvider>& inboxTabButtonStyleProvider();
    static std::shared_ptr<platform::StyleNameFunctionStyleProvider>& tabPanelStyleProvider();

    // What the theme reads: textures and text formats, shared by the registered functions.
    struct Context;

protected:
    // Registers the styling functions.
    void initialize();
    // The text renderer of every control and the two modal overlays.
    void initializeGlobals();
    // Makes every provider afresh and fills it.
    void initializeStyleProviders();
    // Both scroll bars of a scroller come from scrollBarFactory.
    static void setScrollerStyles(platform::Scroller& scroller);
    // The thumb carries the theme's thumb style name.
    static void setSimpleScrollBarStyles(platform::SimpleScrollBar& scrollBar);
    // The thumb's skin: "scroller_bg" as a vertical three-slice, no label.
    void setVerticalSimpleScrollBarThumbStyles(platform::Button& thumb) const;
    // A scroll screen's scroll bars, as any scroller's.
    static void setScrollScreenStyles(platform::Scroller& screen);
    // Horizontal, centred, buttons as high as the group, gap 5, padding 10 but at the top.
    static void setAlertButtonGroupStyles(platform::ButtonGroup& group);
    // A simple scroll bar of vertical direction.
    static std::shared_ptr<platform::SimpleScrollBar> scrollBarFactory();

private:
    // Shared with the registered functions, which outlive the theme object.
    std::shared_ptr<Context> context_;
    // The constructor's other arguments, kept as given; no styling reads them.
    double scale_;
    double maxScale_;
    std::shared_ptr<platform::Texture> atlas_;
};

}  // namespace vesk::app
