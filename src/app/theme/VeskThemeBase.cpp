/*
 * Gives the user interface its look by registering styling functions with the style providers of
 * the control classes and by setting the factories for text renderers and modal overlays.
 * Installing a theme styles no control itself: it stores lambdas, and a control is dressed when
 * its class's provider later runs the function for its style name or the default one. The lambdas
 * share one Context, through which they look up textures and text formats at that moment, so they
 * don't depend on the theme object. Registration must follow the clearing of the old providers.
 * Some styles reach others by name: a scroller's factory makes a bar, the bar names its thumb's
 * style, and the button provider holds the function for that name.
 */
#include "app/theme/VeskThemeBase.hpp"

#include <cstdlib>
#include <iostream>
#include <set>

#include "app/controller/StyleController.hpp"
#include "app/theme/IThemedCard.hpp"
#include "app/theme/IThemedInboxTabButton.hpp"
#include "app/theme/IThemedTabPanel.hpp"
#include "foundation/baseutils/ColorHelper.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/theme/TextFormats.hpp"
#include "app/view/AbstractPopup.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Scale3Image.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ButtonGroup.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/TextEditor.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/ListView.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/ScrollScreen.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/TabBar.hpp"
#include "platform/ui/TextFieldTextRenderer.hpp"
#include "platform/ui/ToggleButton.hpp"

namespace vesk::app {

using platform::Rectangle;
using platform::StyleNameFunctionStyleProvider;
using Provider = std::shared_ptr<StyleNameFunctionStyleProvider>;

// Textures by name and text formats by style id, as they are when a control is styled.
struct VeskThemeBase::Context {
    // May be null, in which case every lookup counts as a missing texture and is reported like
    // one.
    std::shared_ptr<IAssetManager> assets;
    // May be null; the text editor factory then works with empty property strings.
    std::shared_ptr<StyleController> styles;

    // The texture, or null with a diagnostic (once per name) when the content lacks it.
    std::shared_ptr<platform::Texture> texture(const std::string& name) {
        auto t = assets ? assets->getTexture(name) : nullptr;
        // The insert into the set is what limits the message to one per name: its second result is
        // true only the first time. The set lives in the Context, so a newly installed theme
        // reports a name again. Callers get null each time and must cope with it.
        if (!t && reported.insert(name).second) std::cerr << "vesk: the theme's picture \"" << name << "\" is missing\n";
        return t;
    }
    // The texture as an image, a nine-slice or a three-slice, or null when it is missing.
    std::shared_ptr<platform::DisplayObject> image(const std::string& name) {
        auto t = texture(name);
        return t ? std::make_shared<platform::Image>(t) : nullptr;
    }
    // The grid marks the stretching centre in texture coordinates; what lies outside it keeps its
    // size. A new image is built on each call, because a display object belongs to one place in
    // the display tree and can't be shared between controls.
    std::shared_ptr<platform::DisplayObject> scale9(const std::string& name, const Rectangle& grid) {
        auto t = texture(name);
        return t ? std::make_shared<platform::Scale9Image>(t, grid) : nullptr;
    }
    // The first number is the length of the fixed leading part and the second that of the
    // stretching middle; the remainder of the texture is the fixed trailing part. With 34 and 20,
    // a texture 88 long would keep 34 at both ends.
    std::shared_ptr<platform::DisplayObject> scale3(const std::string& name, double first, double second,
                                                    platform::Scale3Image::Direction direction =
                                                        platform::Scale3Image::Direction::Horizontal) {
        auto t = texture(name);
        return t ? std::make_shared<platform::Scale3Image>(t, first, second, direction) : nullptr;
    }
    // The style's text format, or null.
    std::shared_ptr<const platform::TextFormat> format(const std::string& styleId) const {
        return TextFormats::byStyleId(styles.get(), styleId);
    }

    // Names already reported missing.
    std::set<std::string> reported;
};

namespace {

// Nine-slice grids of the button pictures and of the small drawn backgrounds.
const Rectangle kButtonGrid(3, 3, 38, 16);
// The centre runs from 5 to 30 across and from 5 to 15 down. A picture sliced with this grid must
// be larger than 30 by 15 to keep a fixed border at its right and bottom. The tutorial buttons,
// the alert background and the selected language row share it, so a change here affects them all.
const Rectangle kSmallGrid(5, 5, 25, 10);
// Room beside a tutorial button's label, in points.
constexpr double kTutorialButtonSidePadding = 10;

// The class's provider, made when the theme first asks for it.
Provider& providerOf(Provider& slot) {
    // Only an empty slot is filled, so repeated calls return the same provider with what was
    // registered on it. Starting over therefore requires setting the slot to null first.
    if (!slot) slot = std::make_shared<StyleNameFunctionStyleProvider>();
    return slot;
}

// A styling function for controls of class T.
template <class T, class F>
StyleNameFunctionStyleProvider::StyleFunction typed(F fn) {
    return StyleNameFunctionStyleProvider::typed<T>(std::move(fn));
}

// The default button: a nine-slice skin per state and the "gameMenuButton" text.
void setButtonStyles(VeskThemeBase::Context& c, platform::Button& b) {
    b.setDefaultSkin(c.scale9("button", kButtonGrid));
    // One object serves both states of this button, while another button styled later gets objects
    // of its own. If the texture is missing this is null and both states are given a null skin.
    auto down = c.scale9("button_highlight", kButtonGrid);
    b.setDownSkin(down);
    b.setHoverSkin(down);
    b.setDisabledSkin(c.scale9("button_disabled", kButtonGrid));
    b.setDefaultLabelFormat(c.format("gameMenuButton"));
    b.setPaddingLeft(5);
    b.setPaddingRight(5);
}

// A button that shows a picture and no label; the down and hover states share one picture.
void pictureButton(VeskThemeBase::Context& c, platform::Button& b, const std::string& up, const std::string& down) {
    b.setHasLabelTextRenderer(false);
    b.setDefaultSkin(c.image(up));
    // With an empty second name the down and hover skins are not touched, and no lookup is made
    // that would report an empty name as missing.
    if (!down.empty()) {
        auto pressed = c.image(down);
        b.setDownSkin(pressed);
        b.setHoverSkin(pressed);
    }
}

// A tutorial button: the drawn faces as nine-slices, pressed sharing one. The label keeps clear of the face's
// edges by more at the sides, so that a long label (Latvian "Atpakaļ") still sits inside its button.
void tutorialButton(VeskThemeBase::Context& c, platform::Button& b, const std::string& up, const std::string& down) {
    b.setDefaultSkin(c.scale9(up, kSmallGrid));
    auto pressed = c.scale9(down, kSmallGrid);
    b.setDownSkin(pressed);
    b.setHoverSkin(pressed);
    b.setDefaultLabelFormat(c.format("tutorialButton"));
    // The padding for all sides comes first and the wider left and right values replace it; in the
    // opposite order the sides would fall back to 5.
    b.setPadding(5);
    b.setPaddingLeft(kTutorialButtonSidePadding);
    b.setPaddingRight(kTutorialButtonSidePadding);
}

// A game-screen tab button: a three-slice skin with its icon at the right, no label.
void tabButton(VeskThemeBase::Context& c, platform::Button& b, const std::string& skin, const std::string& icon) {
    b.setHasLabelTextRenderer(false);
    // The first unit of the skin is fixed, the next 40 stretch and the rest is the fixed right
    // end. A skin 50 wide, for instance, keeps 1 at the left and 9 at the right however wide the
    // tab becomes.
    b.setDefaultSkin(c.scale3(skin, 1, 40));
    b.setDefaultIcon(c.image(icon));
    b.setIconPosition(platform::Button::IconPosition::RIGHT);
}

// The scroll-bar thumb: a vertical three-slice whose round ends keep their size.
void thumbStyles(VeskThemeBase::Context& c, platform::Button& thumb) {
    thumb.setHasLabelTextRenderer(false);
    // The texture is fetched here, not through scale3(), because the middle part depends on its
    // height. The ends are 3 each: a thumb picture 40 high is cut into 3, 34 and 3. The height
    // must exceed 6 for a middle to remain. When the texture is missing, the thumb's default skin
    // is left as it was.
    if (auto t = c.texture("scroller_bg")) {
        thumb.setDefaultSkin(
            std::make_shared<platform::Scale3Image>(t, 3, t->height() - 6, platform::Scale3Image::Direction::Vertical));
    }
}

// The language list and the picker's pop-up list: rows of the language item style.
void setLanguageListStyles(platform::ListView& list) {
    // The rows get their look indirectly: the list only passes on this style name, and the
    // function registered for it on the list item provider does the rest. The name here and the
    // one at that registration must stay the same.
    list.setCustomItemRendererStyleName(VeskThemeBase::LANGUAGE_LIST_ITEM);
    list.setPadding(5);
    list.setClipContent(false);
}

}  // namespace

// Fills the Context before anything is registered, then registers the style functions and finally
// sets the global factories. The work is done by side effects on static providers and factories,
// so constructing a second theme replaces the first one's settings for the whole program.
VeskThemeBase::VeskThemeBase(double scale, double maxScale, std::shared_ptr<platform::Texture> atlas,
                             std::shared_ptr<IAssetManager> assets, std::shared_ptr<StyleController> styleController)
    : context_(std::make_shared<Context>()), scale_(scale), maxScale_(maxScale), atlas_(std::move(atlas)) {
    context_->assets = std::move(assets);
    context_->styles = std::move(styleController);
    initialize();
    initializeGlobals();
}

// The theme object lasts only for this call. What remains are the registered functions, which own
// the Context through the shared pointer they captured and so keep the asset manager and the style
// controller alive. For this reason a styling function must capture the Context and never this,
// which would dangle as soon as the call returns.
void VeskThemeBase::install(double scale, double maxScale, std::shared_ptr<platform::Texture> atlas,
                            std::shared_ptr<IAssetManager> assets, std::shared_ptr<StyleController> styleController) {
    VeskThemeBase theme(scale, maxScale, std::move(atlas), std::move(assets), std::move(styleController));
}

// Returns a reference to the slot itself, not a copy, so that the theme can clear it and
// providerOf() can refill it. The slot starts out null and stays so until a theme is installed.
// The two functions below work in the same way.
Provider& VeskThemeBase::cardStyleProvider() {
    static Provider provider;
    return provider;
}

Provider& VeskThemeBase::inboxTabButtonStyleProvider() {
    static Provider provider;
    return provider;
}

Provider& VeskThemeBase::tabPanelStyleProvider() {
    static Provider provider;
    return provider;
}

void VeskThemeBase::initialize() { initializeStyleProviders(); }

void VeskThemeBase::initializeGlobals() {
    // Text: the kit's text-field renderer with the registered fonts only, wrapping, on whole pixels.
    platform::BaseTextRenderer::globalFactory = [] {
        // Runs once per text renderer requested, so changes made to one renderer don't reach
        // another.
        auto renderer = std::make_shared<platform::TextFieldTextRenderer>();
        renderer->setEmbedFonts(true);
        renderer->setWordWrap(true);
        renderer->setSnapToPixels(true);
        return std::static_pointer_cast<platform::BaseTextRenderer>(renderer);
    };
    // Modal overlays of pop-ups and of alerts: black at 75 %.
    const auto overlay = [] {
        // A new quad for each overlay, so that a pop-up and an alert open together don't compete
        // for one display object. The alpha is set on the quad because the colour argument carries
        // no transparency.
        auto quad = std::make_shared<platform::Quad>(100, 100, 0x000000);
        quad->setAlpha(0.75);
        return std::static_pointer_cast<platform::DisplayObject>(quad);
    };
    platform::PopUpManager::overlayFactory = overlay;
    platform::Alert::overlayFactory = overlay;
}

// Works in three steps whose order matters: clear the static slots, create the providers, register
// the functions on them. Without the clearing, providers from an earlier theme would be reused,
// and any style name not registered again would go on using the earlier theme's Context.
void VeskThemeBase::initializeStyleProviders() {
    auto c = context_;
    // Every provider is made afresh, so that a second theme (a test, a restart) replaces the first completely.
    platform::Button::globalStyleProvider = nullptr;
    platform::ToggleButton::globalStyleProvider = nullptr;
    platform::ScrollScreen::globalStyleProvider = nullptr;
    platform::SimpleScrollBar::globalStyleProvider = nullptr;
    platform::ListView::globalStyleProvider = nullptr;
    platform::DefaultListItemRenderer::globalStyleProvider = nullptr;
    platform::TextInput::globalStyleProvider = nullptr;
    platform::ToggleSwitch::globalStyleProvider = nullptr;
    platform::Alert::globalStyleProvider = nullptr;
    platform::Header::globalStyleProvider = nullptr;
    platform::ButtonGroup::globalStyleProvider = nullptr;
    platform::PickerList::globalStyleProvider = nullptr;
    AbstractPopup::globalStyleProvider = nullptr;
    // Assigning through the returned reference empties the static slot, which makes providerOf()
    // create a new provider below.
    cardStyleProvider() = nullptr;
    inboxTabButtonStyleProvider() = nullptr;
    tabPanelStyleProvider() = nullptr;

    auto button = getStyleProviderForClass<platform::Button>();
    auto toggle = getStyleProviderForClass<platform::ToggleButton>();
    auto scrollScreen = getStyleProviderForClass<platform::ScrollScreen>();
    auto popup = getStyleProviderForClass<AbstractPopup>();
    auto textInput = getStyleProviderForClass<platform::TextInput>();
    auto scrollBar = getStyleProviderForClass<platform::SimpleScrollBar>();
    auto toggleSwitch = getStyleProviderForClass<platform::ToggleSwitch>();
    // The local is a copy of the shared pointer in the slot, so both refer to one provider and
    // functions registered through the local are found through the slot.
    auto inboxTab = providerOf(inboxTabButtonStyleProvider());
    auto tabPanel = providerOf(tabPanelStyleProvider());
    auto card = providerOf(cardStyleProvider());
    auto alert = getStyleProviderForClass<platform::Alert>();
    auto header = getStyleProviderForClass<platform::Header>();
    auto buttonGroup = getStyleProviderForClass<platform::ButtonGroup>();
    auto list = getStyleProviderForClass<platform::ListView>();
    auto listItem = getStyleProviderForClass<platform::DefaultListItemRenderer>();
    auto picker = getStyleProviderForClass<platform::PickerList>();

    // Buttons: the default look, the main menu's, the rules screens' back button and the dialogs' close button.
    button->setDefaultStyleFunction(typed<platform::Button>([c](platform::Button& b) { setButtonStyles(*c, b); }));
    button->setFunctionForStyleName(MAIN_MENU_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        b.setDefaultSkin(c->scale3("menu_button", 34, 20));
        // As with the default button, a single skin object covers pressed and hover. The label
        // padding further down leaves 12.8 points between the diamonds and the text: 28 less 15.2.
        auto down = c->scale3("menu_button_highlight", 34, 20);
        b.setDownSkin(down);
        b.setHoverSkin(down);
        b.setDefaultLabelFormat(c->format("menuButton"));
        // Room past the diamonds near the skin's ends, which reach 15.2 points in.
        b.setPaddingLeft(28);
        b.setPaddingRight(28);
        // Read when the button is styled, not when the theme is installed, so a button made after
        // the stage size has changed gets the new limit.
        b.setMaxWidth(AppConstants::stageWidth());
    }));
    button->setFunctionForStyleName(RULES_BACK_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        b.setDefaultLabelFormat(c->format("rulesBackButton"));
        // Pressed and hover swap the label format and the icon together; changing only one would
        // leave the arrow and the text in different states. No skin is set, so the button consists
        // of these two alone.
        auto overFormat = c->format("rulesBackButtonOver");
        b.setDownLabelFormat(overFormat);
        b.setHoverLabelFormat(overFormat);
        b.setDefaultIcon(c->image("back_button_icon"));
        auto overIcon = c->image("back_button_icon_over");
        b.setDownIcon(overIcon);
        b.setHoverIcon(overIcon);
        b.setIconOffsetX(5);
        b.setLabelOffsetX(10);
    }));
    button->setFunctionForStyleName(POPUP_CLOSE_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "popup_close_button", "popup_close_button_highlight");
        // Keeps the touch area at 70 by 70 or more even when the cross picture is smaller.
        b.setMinTouchWidth(70);
        b.setMinTouchHeight(70);
    }));

    // The tabs of tab bars (the rules screens' menu).
    toggle->setFunctionForStyleName(
        platform::TabBar::DEFAULT_CHILD_STYLE_NAME_TAB, typed<platform::ToggleButton>([c](platform::ToggleButton& t) {
            // The grid starts at 0,0, so there is no fixed border at the left or top: the first
            // 150 by 75 of the picture stretch. The one skin serves the selected states and hover,
            // and a resting, unselected tab is given none here.
            auto skin = c->scale9("rules_menu_button", Rectangle(0, 0, 150, 75));
            t.setDefaultSelectedSkin(skin);
            t.setSelectedDownSkin(skin);
            t.setSelectedHoverSkin(skin);
            t.setHoverSkin(skin);
            t.setDefaultLabelFormat(c->format("rulesMenuButtonLabel"));
        }));

    scrollScreen->setDefaultStyleFunction(
        typed<platform::Scroller>([](platform::Scroller& s) { setScrollScreenStyles(s); }));

    // The dialog frame's background, whose grid gives the frame its margins.
    popup->setDefaultStyleFunction(typed<AbstractPopup>([c](AbstractPopup& p) {
        // The fixed frame is 8 at the left and 31 at the top; the centre ends at 194 across and
        // 209 down, and what lies beyond forms the right and bottom borders. If the picture is
        // missing, setBg is not called and the dialog keeps the background it had.
        if (auto bg = c->texture("popup")) p.setBg(std::make_shared<platform::Scale9Image>(bg, Rectangle(8, 31, 186, 178)));
    }));

    // Text inputs: the editor reads the input style of the style sheet each time it is made.
    textInput->setDefaultStyleFunction(typed<platform::TextInput>([c](platform::TextInput& input) {
        input.setBackgroundSkin(c->scale9("input_bg", Rectangle(5, 5, 20, 20)));
        input.setBackgroundFocusedSkin(c->scale9("input_bg_focus", Rectangle(5, 5, 20, 20)));
        input.setPaddingLeft(4);
        input.setPaddingRight(4);
        input.setPaddingTop(5);
        input.setPaddingBottom(5);
        // The factory holds the Context itself, since it may run long after this styling function
        // has returned. It reads the style record on each run, so an editor made after a change of
        // the styles gets the new values.
        input.setTextEditorFactory([c] {
            auto editor = std::make_shared<platform::TextEditor>();
            auto record = c->styles ? c->styles->getCssStyleById("startGameInputText") : nullptr;
            platform::TextFormat format;
            const std::string family = record ? record->getPropertyValueByID("fontFamily") : std::string();
            // The first character of the family is dropped, so a value "xSerif" gives "Serif". An
            // empty or one-character value gives an empty font name; the length test also keeps
            // substr from throwing on an empty string.
            format.font = family.size() > 1 ? family.substr(1) : std::string();
            const std::string size = record ? record->getPropertyValueByID("fontSize") : std::string();
            // atoi reads the leading digits and ignores what follows, so "18px" gives 18. Text
            // without leading digits, or a missing record, gives 0.
            format.size = static_cast<double>(std::atoi(size.c_str()));
            format.color = foundation::ColorHelper::convertColorToUINT(
                record ? record->getPropertyValueByID("color") : std::string());
            editor->setTextFormat(std::make_shared<const platform::TextFormat>(format));
            return editor;
        });
    }));

    // The middle link of the scroll-bar chain: a bar made by scrollBarFactory() is styled here,
    // which only names the thumb's style, and the button function registered next draws the thumb.
    scrollBar->setDefaultStyleFunction(
        typed<platform::SimpleScrollBar>([](platform::SimpleScrollBar& bar) { setSimpleScrollBarStyles(bar); }));
    button->setFunctionForStyleName(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB,
                                    typed<platform::Button>([c](platform::Button& b) { thumbStyles(*c, b); }));

    // Toggle switches and their thumb and tracks.
    toggleSwitch->setDefaultStyleFunction(typed<platform::ToggleSwitch>([](platform::ToggleSwitch& t) {
        // The split layout has separate on and off tracks, which is why two track styles are
        // registered below, each with its own slicing.
        t.setTrackLayoutMode(platform::ToggleSwitch::TrackLayoutMode::SPLIT);
    }));
    button->setFunctionForStyleName(platform::ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_THUMB,
                                    typed<platform::Button>([c](platform::Button& b) {
                                        // Texture names are lookup keys and are used exactly as
                                        // spelled, so renaming one here has to go together with
                                        // renaming the texture in the assets.
                                        b.setDefaultSkin(c->image("swicth_button"));
                                    }));
    button->setFunctionForStyleName(platform::ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_ON_TRACK,
                                    typed<platform::Button>([c](platform::Button& b) {
                                        b.setDefaultSkin(c->scale3("switch_highlight_bg", 7, 30));
                                    }));
    button->setFunctionForStyleName(platform::ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_OFF_TRACK,
                                    typed<platform::Button>([c](platform::Button& b) {
                                        b.setDefaultSkin(c->scale3("switch_bg", 1, 29));
                                    }));

    button->setFunctionForStyleName(TAB_LOG_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        tabButton(*c, b, "log_button", "log_icon");
    }));
    button->setFunctionForStyleName(TAB_INFO_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        tabButton(*c, b, "info_button", "info_icon");
    }));
    // The chat tab button, styled by its class.
    inboxTab->setDefaultStyleFunction([c](platform::Control& control) {
        // The control is examined twice, independently: as a button for its skin and icon, and
        // through the theme's interface for the alert icon. The casts are dynamic because the
        // function receives only a Control; a control that fails one of them simply misses that
        // part.
        if (auto* b = dynamic_cast<platform::Button*>(&control)) tabButton(*c, *b, "inbox_button", "inbox_icon");
        if (auto* holder = dynamic_cast<IThemedInboxTabButton*>(&control)) {
            auto icon = c->texture("inbox_alert_icon");
            holder->setAlertIcon(icon ? std::make_shared<platform::Image>(icon) : nullptr);
        }
    });
    button->setFunctionForStyleName(BOX_CONFIRM_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "confirm", "confirm_highlight");
    }));
    button->setFunctionForStyleName(BOX_CANCEL_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "reset", "reset_highlight");
    }));
    button->setFunctionForStyleName(TUTORIAL_NEXT_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        tutorialButton(*c, b, "tutorial_next_button", "tutorial_next_button_higlight");
    }));
    button->setFunctionForStyleName(TUTORIAL_BACK_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        tutorialButton(*c, b, "tutorial_back_button", "tutorial_back_button_higlight");
    }));
    button->setFunctionForStyleName(TUTORIAL_END_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        tutorialButton(*c, b, "tutorial_end_button", "tutorial_end_button_higlight");
    }));
    button->setFunctionForStyleName(TUTORIAL_TOOGLE_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "panel_handle", "");
    }));
    button->setFunctionForStyleName(HELP_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "help_button", "help_button_highlight");
    }));
    button->setFunctionForStyleName(DESK_CARD_BUTTON, typed<platform::Button>([](platform::Button& b) {
        b.setHasLabelTextRenderer(false);
    }));
    button->setFunctionForStyleName(ADVERTISEMENT_CLOSE_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "ad_close_button", "ad_close_button_highlight");
    }));
    button->setFunctionForStyleName(GOOGLE_PLAY_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        pictureButton(*c, b, "games_controller", "");
        // Press and hover draw the button at nine tenths of its size, so one 100 points wide
        // appears 90 wide.
        b.setScaleWhenDown(0.9);
        b.setScaleWhenHovering(0.9);
    }));

    // The tab panels by their style names, and the hand card by its class.
    const auto panelStyle = [c](const std::string& bg, const std::string& pointer) {
        // The inner function captures the two names by value. It runs long after panelStyle has
        // returned, when the strings passed in at registration are gone, so capturing them by
        // reference would leave it with dangling names.
        return [c, bg, pointer](platform::Control& control) {
            auto* panel = dynamic_cast<IThemedTabPanel*>(&control);
            if (!panel) return;
            auto bgTexture = c->texture(bg);
            // Only a strip 5 wide and 70 high stretches, behind fixed borders of 15 at the left
            // and top. Unlike the dialog's background, a missing picture is passed on as null,
            // which replaces whatever the panel held.
            panel->setBg(bgTexture ? std::make_shared<platform::Scale9Image>(bgTexture, Rectangle(15, 15, 5, 70)) : nullptr);
            auto pointerTexture = c->texture(pointer);
            panel->setPointer(pointerTexture ? std::make_shared<platform::Image>(pointerTexture) : nullptr);
        };
    };
    tabPanel->setFunctionForStyleName(TAB_PANEL_INFO, panelStyle("info_panel_bg", "info_panel_pointer"));
    tabPanel->setFunctionForStyleName(TAB_PANEL_INBOX, panelStyle("inbox_panel_bg", "inbox_panel_pointer"));
    tabPanel->setFunctionForStyleName(TAB_PANEL_LOG, panelStyle("log_panel_bg", "log_panel_pointer"));
    card->setDefaultStyleFunction([c](platform::Control& control) {
        auto* target = dynamic_cast<IThemedCard*>(&control);
        // A card that already has a shadow is left alone, so styling it again doesn't build
        // another. If the picture was missing the first time, the card still has no shadow and the
        // next styling tries again.
        if (!target || target->shadow()) return;
        if (auto t = c->texture("card_shadow")) target->setShadow(std::make_shared<platform::Image>(t));
    });

    // Alerts, their header and their button row.
    alert->setDefaultStyleFunction(typed<platform::Alert>([c](platform::Alert& a) {
        // An alert scrolls its content, so it needs the theme's scroll-bar factories as the scroll
        // screens do; the alert's own function must set them because the scroll screen's function
        // is registered on a different provider.
        setScrollerStyles(a);
        a.setBackgroundSkin(c->scale9("alert_background", kSmallGrid));
        a.setMessageFormat(c->format("alert_message"));
        a.setPadding(10);
        a.setGap(5);
        // Leaves 10 points of the stage free in each dimension: on a stage 320 wide an alert grows
        // to at most 310. The stage size is read when the alert is styled.
        a.setMaxWidth(AppConstants::stageWidth() - 10);
        a.setMaxHeight(AppConstants::stageHeight() - 10);
    }));
    header->setFunctionForStyleName(platform::Alert::DEFAULT_CHILD_STYLE_NAME_HEADER,
                                    typed<platform::Header>([c](platform::Header& h) {
                                        h.setPaddingTop(10);
                                        h.setTitleFormat(c->format("alert_title"));
                                    }));
    buttonGroup->setFunctionForStyleName(
        platform::Alert::DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP,
        typed<platform::ButtonGroup>([](platform::ButtonGroup& g) { setAlertButtonGroupStyles(g); }));

    // The alerts' buttons and the language panel's OK have the default button's look; the language list.
    button->setFunctionForStyleName(ALERT_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        setButtonStyles(*c, b);
    }));
    button->setFunctionForStyleName(LANGUAGE_SELECTION_CONFIRM_BUTTON, typed<platform::Button>([c](platform::Button& b) {
        setButtonStyles(*c, b);
        // Must follow setButtonStyles(), which sets the "gameMenuButton" format; this one replaces
        // it and keeps the skins.
        b.setDefaultLabelFormat(TextFormats::fixed("Amarante,PT Serif", 18, 0xFFFFFF));
        b.setPadding(5);
    }));
    list->setFunctionForStyleName(LANGUAGE_LIST, typed<platform::ListView>([](platform::ListView& l) {
        setLanguageListStyles(l);
    }));
    listItem->setFunctionForStyleName(
        LANGUAGE_LIST_ITEM, typed<platform::DefaultListItemRenderer>([c](platform::DefaultListItemRenderer& r) {
            r.setHorizontalAlign(platform::HorizontalAlign::LEFT);
            r.setVerticalAlign(platform::VerticalAlign::MIDDLE);
            // Names the fields of a row's data item from which the label and the icon are taken,
            // so the list's data must supply "text" and "thumbnail" under exactly these names.
            r.setLabelField("text");
            r.setIconSourceField("thumbnail");
            r.setHeight(30);
            r.setLabelOffsetX(20);
            r.setDefaultLabelFormat(TextFormats::fixed("Philosopher,PT Serif", 16, 0xFFFFFF));
            // The text turns from white to black on selection so that it stays readable on the
            // light selected background set below. The two formats and that background belong
            // together.
            r.setDefaultSelectedLabelFormat(TextFormats::fixed("Philosopher,PT Serif", 16, 0x000000));
            auto selected = c->scale9("language_list_selected_item_bg", kSmallGrid);
            r.setDefaultSelectedSkin(selected);
            r.setSelectedDownSkin(selected);
            r.setSelectedHoverSkin(selected);
        }));

    // Picker lists, their button and their pop-up list.
    picker->setDefaultStyleFunction(typed<platform::PickerList>([](platform::PickerList& p) {
        p.setPopUpMargins(20, 25, 20, 25);
    }));
    button->setFunctionForStyleName(platform::PickerList::DEFAULT_CHILD_STYLE_NAME_BUTTON,
                                    typed<platform::Button>([c](platform::Button& b) {
                                        b.setDefaultSkin(c->scale9("language_list_selected_item_bg", kSmallGrid));
                                        b.setDefaultLabelFormat(TextFormats::fixed("Philosopher,PT Serif", 16, 0x000000));
                                        b.setPadding(5);
                                        // After the general padding of 5, so that only the right
                                        // side becomes 10.
                                        b.setPaddingRight(10);
                                        b.setLabelOffsetX(5);
                                    }));
    // The pop-up list: language rows on the alerts' background.
    list->setFunctionForStyleName(platform::PickerList::DEFAULT_CHILD_STYLE_NAME_LIST,
                                  typed<platform::ListView>([c](platform::ListView& l) {
                                      // The shared list settings come first and bring the language
                                      // row style with them; the pop-up version then adds a
                                      // background, since it is shown over other content.
                                      setLanguageListStyles(l);
                                      l.setBackgroundSkin(c->scale9("alert_background", kSmallGrid));
                                  }));
}

// The group doesn't style its buttons but hands them the ALERT_BUTTON name, whose function on the
// button provider gives them the default look. Without the name they would not pass through that
// function, and changes made there would not reach alerts.
void VeskThemeBase::setAlertButtonGroupStyles(platform::ButtonGroup& group) {
    group.setDirection(platform::Direction::HORIZONTAL);
    group.setHorizontalAlign(platform::HorizontalAlign::CENTER);
    group.setVerticalAlign(platform::VerticalAlign::JUSTIFY);
    group.setDistributeButtonSizes(false);
    group.setGap(5);
    group.setPadding(0, 10, 10, 10);
    group.setCustomButtonStyleName(ALERT_BUTTON);
}

// Stores the factory and creates nothing yet; the scroller calls it when it needs a bar. Alerts
// and scroll screens both come through here, so a change to the factory reaches both.
void VeskThemeBase::setScrollerStyles(platform::Scroller& scroller) {
    scroller.setHorizontalScrollBarFactory(&VeskThemeBase::scrollBarFactory);
    scroller.setVerticalScrollBarFactory(&VeskThemeBase::scrollBarFactory);
}

void VeskThemeBase::setSimpleScrollBarStyles(platform::SimpleScrollBar& scrollBar) {
    scrollBar.setThumbStyleName(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
}

// Applies the thumb's look directly, by the same helper that the registered thumb style uses, so
// the two cannot drift apart. It needs the theme's Context for the texture and therefore isn't
// static like its neighbours.
void VeskThemeBase::setVerticalSimpleScrollBarThumbStyles(platform::Button& thumb) const {
    thumbStyles(*context_, thumb);
}

void VeskThemeBase::setScrollScreenStyles(platform::Scroller& screen) { setScrollerStyles(screen); }

// Returns a new bar on each call, since a bar belongs to a single scroller. The direction is set
// to vertical to match the thumb, whose three-slice stretches along its height. The bar's look is
// left to the scroll-bar provider.
std::shared_ptr<platform::SimpleScrollBar> VeskThemeBase::scrollBarFactory() {
    auto bar = std::make_shared<platform::SimpleScrollBar>();
    bar->setDirection(platform::Direction::VERTICAL);
    return bar;
}

}  // namespace vesk::app
