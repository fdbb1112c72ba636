// A panel of every control drawn on the offscreen renderer; regions are checked one by one.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/native/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/support/Rgb.hpp"
#include "platform/support/TestFonts.hpp"
#include "platform/support/TestWindow.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LinearLayout.hpp"
#include "platform/ui/ListView.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/ScrollText.hpp"
#include "platform/ui/StyleNameFunctionTheme.hpp"
#include "platform/ui/TabBar.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"

using namespace vesk::platform;

using test::Rgb;
using test::rgb;

namespace {

// Flat-colour skins by style name, as a theme gives them.
void installTestTheme() {
    // Style providers belong to a class, not to a test, so installTestTheme has to run before the
    // controls are made and removeTestTheme has to clear them afterwards. A default function
    // dresses the controls of its class that have no style name with a function of its own; a
    // named function dresses the parts that a bigger control builds under that name.
    auto button = StyleNameFunctionTheme::getStyleProviderForClass<Button>();
    button->setDefaultStyleFunction([](Control& c) {
        auto& b = static_cast<Button&>(c);
        // Made anew in each call, because a display object has one parent at a time and a shared
        // quad could sit in one button only.
        b.setDefaultSkin(std::make_shared<Quad>(40.0, 24.0, 0x2050c0));
        b.setDisabledSkin(std::make_shared<Quad>(40.0, 24.0, 0x909090));
        b.setDefaultLabelFormat(std::make_shared<TextFormat>(TextFormat{"PT Serif", 14.0, 0xffffff}));
        b.setPadding(5.0);
    });
    // Thumb and tracks are plain Buttons as well, so the style name is what tells them apart. A
    // track 60 wide with a thumb 20 wide leaves 40 of the track in view.
    button->setFunctionForStyleName(ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_THUMB, [](Control& c) {
        static_cast<Button&>(c).setDefaultSkin(std::make_shared<Quad>(20.0, 20.0, 0xffffff));
    });
    button->setFunctionForStyleName(ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_ON_TRACK, [](Control& c) {
        static_cast<Button&>(c).setDefaultSkin(std::make_shared<Quad>(60.0, 20.0, 0x20c040));
    });
    button->setFunctionForStyleName(ToggleSwitch::DEFAULT_CHILD_STYLE_NAME_OFF_TRACK, [](Control& c) {
        static_cast<Button&>(c).setDefaultSkin(std::make_shared<Quad>(60.0, 20.0, 0x606060));
    });
    auto tab = StyleNameFunctionTheme::getStyleProviderForClass<ToggleButton>();
    tab->setFunctionForStyleName(TabBar::DEFAULT_CHILD_STYLE_NAME_TAB, [](Control& c) {
        auto& t = static_cast<ToggleButton&>(c);
        // No default skin is given, so an unselected tab shows the white of the stage behind it.
        t.setDefaultSelectedSkin(std::make_shared<Quad>(10.0, 10.0, 0xc02020));
        t.setDefaultLabelFormat(std::make_shared<TextFormat>(TextFormat{"PT Serif", 12.0, 0x000000}));
    });
    auto row = StyleNameFunctionTheme::getStyleProviderForClass<DefaultListItemRenderer>();
    row->setDefaultStyleFunction([](Control& c) {
        auto& r = static_cast<DefaultListItemRenderer&>(c);
        r.setDefaultSelectedSkin(std::make_shared<Quad>(10.0, 10.0, 0xe0c000));
        r.setDefaultLabelFormat(std::make_shared<TextFormat>(TextFormat{"Philosopher", 14.0, 0x000000}));
        r.setHorizontalAlign(HorizontalAlign::LEFT);
        r.setPadding(3.0);
    });
    auto input = StyleNameFunctionTheme::getStyleProviderForClass<TextInput>();
    input->setDefaultStyleFunction([](Control& c) {
        auto& i = static_cast<TextInput&>(c);
        i.setBackgroundSkin(std::make_shared<Quad>(20.0, 20.0, 0xf0f0d0));
        i.setPaddingLeft(4.0);
        // The input gets its editor from this factory, so each call makes a new one, with the
        // format set before it is handed over.
        i.setTextEditorFactory([] {
            auto editor = std::make_shared<TextEditor>();
            editor->setTextFormat(std::make_shared<TextFormat>(TextFormat{"PT Serif", 14.0, 0x000000}));
            return editor;
        });
    });
    auto alert = StyleNameFunctionTheme::getStyleProviderForClass<Alert>();
    alert->setDefaultStyleFunction([](Control& c) {
        auto& a = static_cast<Alert&>(c);
        a.setBackgroundSkin(std::make_shared<Quad>(10.0, 10.0, 0xfff0c0));
        a.setMessageFormat(std::make_shared<TextFormat>(TextFormat{"PT Serif", 14.0, 0x000000}));
        a.setPadding(10.0);
        a.setGap(5.0);
    });
    auto group = StyleNameFunctionTheme::getStyleProviderForClass<ButtonGroup>();
    group->setFunctionForStyleName(Alert::DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP, [](Control& c) {
        auto& g = static_cast<ButtonGroup&>(c);
        g.setDirection(Direction::HORIZONTAL);
        g.setHorizontalAlign(HorizontalAlign::CENTER);
        g.setDistributeButtonSizes(false);
        g.setGap(5.0);
        g.setPadding(0.0, 10.0, 10.0, 10.0);
    });
    PopUpManager::overlayFactory = [] {
        auto quad = std::make_shared<Quad>(10.0, 10.0, 0x000000);
        // Black at 0.75 over white leaves a quarter of the light: 255 x 0.25 = 63.75, the grey of
        // 64 that the alert check expects.
        quad->setAlpha(0.75);
        return quad;
    };
}

void removeTestTheme() {
    // These pointers are static and would otherwise style the controls of later tests in the same
    // program.
    Button::globalStyleProvider = nullptr;
    ToggleButton::globalStyleProvider = nullptr;
    DefaultListItemRenderer::globalStyleProvider = nullptr;
    TextInput::globalStyleProvider = nullptr;
    Alert::globalStyleProvider = nullptr;
    ButtonGroup::globalStyleProvider = nullptr;
    PopUpManager::overlayFactory = nullptr;
}

class ControlPanelScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, here or below, and TearDown still runs, so the window and
        // the stage can be null there.
        if (!test::registerAppFonts()) GTEST_SKIP() << "the app's fonts are not in " << test::appFontFolder();
        window = test::openTestWindow(480, 320);
        if (!window) GTEST_SKIP() << "no offscreen GPU renderer here";
        // Clock and juggler are shared by the whole program; both are cleared so that no time or
        // animation is carried over from an earlier test.
        Clock::main().reset();
        Juggler::main().purge();
        installTestTheme();
        stage = std::make_shared<Stage>(480.0, 320.0, 0xffffff);
        popUps = std::make_shared<Sprite>();
    }
    void TearDown() override {
        // Pop-ups go first, while their root is still set, and the root is cleared before the
        // sprite behind it dies with the fixture. The theme is removed once the stage is disposed,
        // and the juggler is purged after that, so that animations left by the controls go too.
        PopUpManager::instance().removeAllPopUps(true);
        PopUpManager::instance().setRoot(nullptr);
        if (stage) stage->dispose();
        removeTestTheme();
        Juggler::main().purge();
        Clock::main().reset();
    }
    Rgb pixel(int x, int y) { return rgb(window->renderer().readPixel(x, y)); }
    void draw() {
        // No time passes here, so two draws differ by what the test changed in between.
        Clock::main().advance(0.0);
        window->renderer().renderFrame(*stage, {0, 0, 480, 320});
    }
    // Pixels in a region that differ clearly from a colour (text ink on a skin, say).
    int pixelsUnlike(Rectangle r, Rgb colour) {
        const auto px = window->renderer().readPixels(static_cast<int>(r.x), static_cast<int>(r.y),
                                                      static_cast<int>(r.width), static_cast<int>(r.height));
        int n = 0;
        for (auto p : px) {
            const Rgb c = rgb(p);
            // The three channel differences are added: black on white gives 765, while a step of
            // 20 in each channel gives 60 and is not counted.
            if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) > 60) ++n;
        }
        return n;
    }

    std::unique_ptr<Window> window;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> popUps;
};

void expectColor(Rgb got, Rgb want, const char* what, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

}  // namespace

TEST_F(ControlPanelScreenshotTest, EveryControlDrawsWhereItLies) {
    auto ok = std::make_shared<Button>();
    ok->setLabel("Start game");
    ok->setPosition(10.0, 10.0);
    stage->addChild(ok);
    auto off = std::make_shared<Button>();
    off->setLabel("Disabled");
    off->setIsEnabled(false);
    off->setPosition(10.0, 50.0);
    stage->addChild(off);

    auto toggle = std::make_shared<ToggleSwitch>();
    toggle->setIsSelected(true);
    toggle->setPosition(10.0, 90.0);
    stage->addChild(toggle);

    auto label = std::make_shared<Label>();
    label->setText("Latviešu, Русский");
    label->setTextFormat(std::make_shared<TextFormat>(TextFormat{"PT Serif", 16.0, 0x000000}));
    label->setPosition(10.0, 120.0);
    stage->addChild(label);

    auto input = std::make_shared<TextInput>();
    input->setText("Pēteris");
    input->setSize(140.0, 26.0);
    // Covers x 10 to 150, so the probe at x 148 lies just inside the right edge, clear of the text
    // at the left.
    input->setPosition(10.0, 150.0);
    stage->addChild(input);

    auto tabs = std::make_shared<TabBar>();
    auto tabData = std::make_shared<ListCollection>();
    for (const char* t : {"Rules", "Deck", "Trumps"}) tabData->addItem(std::string(t));
    tabs->setDataProvider(tabData);
    tabs->setDirection(Direction::VERTICAL);
    // Split evenly, 90 points give three tabs 30 each: the first spans y 190 to 220, and the probe
    // at y 230 falls in the second.
    tabs->setSize(100.0, 90.0);
    tabs->setPosition(10.0, 190.0);
    stage->addChild(tabs);

    auto list = std::make_shared<ListView>();
    auto items = std::make_shared<ListCollection>();
    // Far more rows than 120 points can hold, so the check for clipping has something to cut off.
    for (int i = 0; i < 30; ++i) items->addItem(std::string("Row ") + std::to_string(i));
    list->setDataProvider(items);
    list->setSize(120.0, 120.0);
    list->setPosition(170.0, 10.0);
    list->setSelectedIndex(1);
    stage->addChild(list);

    auto picker = std::make_shared<PickerList>();
    auto languages = std::make_shared<ListCollection>();
    languages->addItem(std::string("English"));
    languages->addItem(std::string("Deutsch"));
    picker->setDataProvider(languages);
    picker->setSelectedIndex(0);
    picker->setPosition(170.0, 140.0);
    stage->addChild(picker);

    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setLayout(std::make_shared<VerticalLayout>());
    scroller->setSize(150.0, 60.0);
    scroller->setPosition(310.0, 10.0);
    // Stacked from y 10, this child reaches to 50 and the next would reach to 250, but the window
    // ends at 70. The probes at y 15, 65 and 75 fall in the first, in the second and below the
    // window.
    scroller->addChild(std::make_shared<Quad>(150.0, 40.0, 0x8040a0));
    scroller->addChild(std::make_shared<Quad>(150.0, 200.0, 0x40a080));
    stage->addChild(scroller);

    auto text = std::make_shared<ScrollText>();
    text->setTextFormat(std::make_shared<TextFormat>(TextFormat{"PT Serif", 12.0, 0x000000}));
    text->setText("A long text that wraps to the width of its window and scrolls.");
    text->setSize(150.0, 60.0);
    text->setPosition(310.0, 90.0);
    stage->addChild(text);

    draw();
    // Setting the variable switches the saving on even when its value is empty, as its presence
    // alone is tested.
    const bool keep = std::getenv("VESK_KEEP_SCREENSHOTS") != nullptr;
    if (keep) window->renderer().saveScreenshot(std::string(VESK_BUILD_DIR) + "/ui-panel.png");

    // Buttons: the up skin, the label's ink on it, the grey disabled skin.
    expectColor(pixel(static_cast<int>(ok->x()) + 2, static_cast<int>(ok->y()) + 2), {0x20, 0x50, 0xc0}, "up skin");
    EXPECT_GT(pixelsUnlike(ok->getBounds(nullptr), {0x20, 0x50, 0xc0}), 20) << "the label is drawn on the skin";
    expectColor(pixel(12, 52), {0x90, 0x90, 0x90}, "disabled skin");
    // Switch on: green track left of the white thumb at the right.
    expectColor(pixel(15, 100), {0x20, 0xc0, 0x40}, "on track");
    // The switch covers x 10 to 70, and its thumb at the right end x 50 to 70, so 15 hits the
    // track and 60 the thumb.
    expectColor(pixel(60, 100), {0xff, 0xff, 0xff}, "thumb");
    // Label: ink inside its bounds, white around it.
    EXPECT_GT(pixelsUnlike(label->getBounds(nullptr), {255, 255, 255}), 50);
    expectColor(pixel(static_cast<int>(label->x() + label->actualWidth()) + 5, 125), {255, 255, 255}, "beside the label");
    // Text input: its background with the text's ink.
    expectColor(pixel(148, 152), {0xf0, 0xf0, 0xd0}, "input background");
    EXPECT_GT(pixelsUnlike(input->getBounds(nullptr), {0xf0, 0xf0, 0xd0}), 20);
    // Tab bar: the first tab selected in red, the others unskinned.
    expectColor(pixel(12, 192), {0xc0, 0x20, 0x20}, "selected tab");
    expectColor(pixel(12, 230), {255, 255, 255}, "unselected tab");
    // List: the selected second row in yellow; nothing drawn below the list's window.
    auto* second = list->itemToItemRenderer(1);
    // The lookup answers with a pointer, so it is checked before the row's bounds are asked for.
    ASSERT_NE(second, nullptr);
    const Rectangle row = second->getBounds(nullptr);
    expectColor(pixel(static_cast<int>(row.x) + 1, static_cast<int>(row.y) + 1), {0xe0, 0xc0, 0x00}, "selected row");
    EXPECT_GT(pixelsUnlike(list->getBounds(nullptr), {255, 255, 255}), 100) << "rows show their labels";
    // The list ends at y 130 and the picker begins at 140, so this strip lies between the two and
    // must stay white.
    EXPECT_EQ(pixelsUnlike({170, 131, 120, 8}, {255, 255, 255}), 0) << "rows past the window are clipped";
    // Scroll container: the first child at the top, the rest clipped at the window's bottom.
    expectColor(pixel(320, 15), {0x80, 0x40, 0xa0}, "first child");
    expectColor(pixel(320, 65), {0x40, 0xa0, 0x80}, "second child in the window");
    expectColor(pixel(320, 75), {255, 255, 255}, "below the window");
    EXPECT_GT(pixelsUnlike(text->getBounds(nullptr), {255, 255, 255}), 50) << "scrolling text";
    // Picker button.
    expectColor(pixel(172, 142), {0x20, 0x50, 0xc0}, "picker button");

    // An alert darkens everything below it.
    PopUpManager::instance().setRoot(popUps);
    // Added last, so that the alert lies above the controls already on the stage; the root has to
    // be known before Alert::show adds to it.
    stage->addChild(popUps);
    auto buttons = std::make_shared<ListCollection>();
    buttons->addItem(std::string("OK"));
    auto alert = Alert::show("Only in the full version.", "Info", buttons);
    draw();
    if (keep) window->renderer().saveScreenshot(std::string(VESK_BUILD_DIR) + "/ui-panel-alert.png");
    expectColor(pixel(320, 300), {64, 64, 64}, "white under the overlay", 4);
    const Rectangle box = alert->getBounds(nullptr);
    expectColor(pixel(static_cast<int>(box.x) + 2, static_cast<int>(box.y) + 2), {0xff, 0xf0, 0xc0}, "alert background");
    EXPECT_NEAR(box.x + box.width / 2.0, 240.0, 0.5);
}

TEST_F(ControlPanelScreenshotTest, AListsBackgroundShowsBehindItsRowsAndStaysPutWhileTheyScroll) {
    auto list = std::make_shared<ListView>();
    auto items = std::make_shared<ListCollection>();
    for (int i = 0; i < 30; ++i) items->addItem(std::string("Row ") + std::to_string(i));
    list->setDataProvider(items);
    list->setPadding(10.0);
    list->setBackgroundSkin(std::make_shared<Quad>(10.0, 10.0, 0x3060a0));
    list->setSize(120.0, 120.0);
    list->setPosition(100.0, 50.0);
    list->setSelectedIndex(3);
    stage->addChild(list);
    draw();
    auto* selected = list->itemToItemRenderer(3);
    ASSERT_NE(selected, nullptr);
    const Rectangle before = selected->getBounds(nullptr);
    // before.y is measured on the stage, where the list starts at 50 and its rows at 60. Rows 25
    // high, say, put row 3 at 60 + 75 = 135; scrolling by 135 - 80 = 55 brings it to y 80.
    list->setVerticalScrollPosition(before.y - 50.0 - 10.0 - 20.0);  // the selected row 20 points below the top
    draw();
    if (std::getenv("VESK_KEEP_SCREENSHOTS") != nullptr) {
        window->renderer().saveScreenshot(std::string(VESK_BUILD_DIR) + "/ui-list-background.png");
    }
    // Read from the same renderer, as row 3 stays in view and keeps it through the scroll.
    const Rectangle row = selected->getBounds(nullptr);
    ASSERT_EQ(row.y, 50.0 + 10.0 + 20.0);
    expectColor(pixel(static_cast<int>(row.x) + 1, static_cast<int>(row.y) + 1), {0xe0, 0xc0, 0x00},
                "the selected row in front of the background");
    // The list covers y 50 to 170 and the window for its rows y 60 to 160. After scrolling, rows
    // reach past both ends of that window, so a row drawn into either padding would show up here.
    EXPECT_EQ(pixelsUnlike({100, 50, 120, 10}, {0x30, 0x60, 0xa0}), 0) << "the top padding: background only";
    EXPECT_EQ(pixelsUnlike({100, 160, 120, 10}, {0x30, 0x60, 0xa0}), 0) << "the bottom padding: background only";
    // The list begins at x 100 and ends before y 170, so these two probes are the first pixels
    // outside it.
    expectColor(pixel(99, 100), {255, 255, 255}, "left of the list");
    expectColor(pixel(100, 170), {255, 255, 255}, "below the list");
}
