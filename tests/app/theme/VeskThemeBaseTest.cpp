/*
 * Installs the theme before each test, puts controls on a stage and checks the look they receive.
 * A control's look is chosen by its style name or, for cards and the chat tab, by the style
 * provider its class returns. Textures are compared as shared pointers with those held by the
 * asset store, so a match means the same texture object. Label formats are told apart by font
 * size, because the fixture gives its four styles different sizes.
 */
#include "app/theme/VeskThemeBase.hpp"

#include <gtest/gtest.h>

#include "app/model/CssStyleVO.hpp"
#include "app/theme/IThemedCard.hpp"
#include "app/theme/IThemedInboxTabButton.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/baseutils/KeyPairVO.hpp"
#include "platform/display/Scale3Image.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/ListView.hpp"
#include "platform/ui/PickerList.hpp"

namespace vesk::app {
namespace {

// A hand card as the game screen makes it: a button styled by the card provider, with a shade.
class TestCard : public platform::Button, public IThemedCard {
public:
    std::shared_ptr<platform::Image> shadow() const override { return shadow_; }
    void setShadow(std::shared_ptr<platform::Image> s) override { shadow_ = std::move(s); }

protected:
    // Returning another provider here replaces the one a plain button uses, which is why a card
    // ends up without the default button skin.
    std::shared_ptr<platform::IStyleProvider> defaultStyleProvider() const override {
        return VeskThemeBase::cardStyleProvider();
    }

private:
    // Starts out null, and the theme fills it only in that state; a shade set earlier is kept.
    std::shared_ptr<platform::Image> shadow_;
};

// The chat tab button as the game screen makes it.
class TestInboxTab : public platform::Button, public IThemedInboxTabButton {
public:
    std::shared_ptr<platform::Image> alertIcon() const override { return icon_; }
    void setAlertIcon(std::shared_ptr<platform::Image> i) override { icon_ = std::move(i); }

protected:
    // The class alone selects this look. A plain button that merely carries the name
    // TAB_INBOX_BUTTON gets the default button look.
    std::shared_ptr<platform::IStyleProvider> defaultStyleProvider() const override {
        return VeskThemeBase::inboxTabButtonStyleProvider();
    }

private:
    std::shared_ptr<platform::Image> icon_;
};

class VeskThemeBaseTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        useAppContent();
        std::vector<std::shared_ptr<CssStyleVO>> styles;
        // Counts up through the list: menuButton 10, gameMenuButton 11, rulesBackButton 12,
        // rulesBackButtonOver 13. The tests use these numbers to tell which style a format came
        // from, so reordering the names changes what they expect. The value is passed as decimal
        // text such as "10.000000".
        double size = 10;
        for (const char* id : {"menuButton", "gameMenuButton", "rulesBackButton", "rulesBackButtonOver"}) {
            styles.push_back(std::make_shared<CssStyleVO>(
                id, std::vector<std::shared_ptr<foundation::KeyPairVO>>{
                        std::make_shared<foundation::KeyPairVO>("fontSize", std::to_string(size++))}));
        }
        style()->addCssStyleList(styles);
        // Comes after the four styles are added, so the theme receives a style store that already
        // holds them.
        VeskThemeBase::install(1, 4, nullptr, assets, style());
    }

    // A control of type T carrying the style name, styled as the kit styles it.
    template <class T>
    std::shared_ptr<T> styled(const std::string& styleName = "") {
        auto control = std::make_shared<T>();
        // The name is set before the control joins the stage and is validated, so that styling
        // already sees it. An empty argument leaves the control's own name untouched.
        if (!styleName.empty()) control->setStyleName(styleName);
        stage->addChild(control);
        // Forces the pending styling and layout now, so the caller can check the result without
        // running a frame.
        control->validate();
        return control;
    }

    // The texture of a nine- or three-slice skin, or of an image.
    std::shared_ptr<platform::Texture> textureOf(const std::shared_ptr<platform::DisplayObject>& skin) const {
        // Gives null for an empty skin as well as for one of another type, since a dynamic_cast of
        // a null pointer is null.
        if (auto* s9 = dynamic_cast<platform::Scale9Image*>(skin.get())) return s9->texture();
        if (auto* s3 = dynamic_cast<platform::Scale3Image*>(skin.get())) return s3->texture();
        if (auto* image = dynamic_cast<platform::Image*>(skin.get())) return image->texture();
        return nullptr;
    }
    std::shared_ptr<platform::Texture> named(const std::string& name) const { return assets->getTexture(name); }
};

// A registered name replaces the default look and does not add to it: the disabled skin, which the
// default button sets, stays empty here.
TEST_F(VeskThemeBaseTest, AMainMenuButtonGetsOnlyTheMainMenuLook) {
    auto b = styled<platform::Button>(VeskThemeBase::MAIN_MENU_BUTTON);
    ASSERT_TRUE(dynamic_cast<platform::Scale3Image*>(b->defaultSkin().get()));
    EXPECT_EQ(textureOf(b->defaultSkin()), named("menu_button"));
    EXPECT_EQ(textureOf(b->downSkin()), named("menu_button_highlight"));
    EXPECT_EQ(b->hoverSkin(), b->downSkin()) << "one skin serves the down and the hover state";
    EXPECT_EQ(b->disabledSkin(), nullptr) << "none of the default button's settings";
    ASSERT_TRUE(b->defaultLabelFormat());
    EXPECT_EQ(b->defaultLabelFormat()->size, 10) << "the format of \"menuButton\"";
    // Room past the skin's diamonds near its ends.
    EXPECT_EQ(b->paddingLeft(), 28);
    EXPECT_EQ(b->paddingRight(), 28);
    EXPECT_EQ(b->maxWidth(), 640);
}

TEST_F(VeskThemeBaseTest, AButtonWithoutARegisteredNameGetsTheDefaultButtonLook) {
    // No name, a name known only to the chat tab's class and an unknown name all have to end in
    // the same fallback.
    for (const std::string& name : {std::string(), VeskThemeBase::TAB_INBOX_BUTTON, std::string("no-such-name")}) {
        auto b = styled<platform::Button>(name);
        // Guards the next line, which dereferences the result of the same cast.
        ASSERT_TRUE(dynamic_cast<platform::Scale9Image*>(b->defaultSkin().get())) << name;
        // The grid is the middle part that stretches, as x, y, width and height: it begins 3 in
        // from the left and top, and the edges around it keep their thickness.
        EXPECT_EQ(dynamic_cast<platform::Scale9Image*>(b->defaultSkin().get())->grid(), platform::Rectangle(3, 3, 38, 16));
        EXPECT_EQ(textureOf(b->defaultSkin()), named("button")) << name;
        EXPECT_EQ(textureOf(b->downSkin()), named("button_highlight")) << name;
        EXPECT_EQ(textureOf(b->disabledSkin()), named("button_disabled")) << name;
        ASSERT_TRUE(b->defaultLabelFormat()) << name;
        EXPECT_EQ(b->defaultLabelFormat()->size, 11) << name << ": the format of \"gameMenuButton\"";
        EXPECT_EQ(b->paddingLeft(), 5) << name;
        EXPECT_EQ(b->paddingRight(), 5) << name;
    }
}

TEST_F(VeskThemeBaseTest, TheRulesBackButtonChangesIconAndFormatWhilePressed) {
    auto b = styled<platform::Button>(VeskThemeBase::RULES_BACK_BUTTON);
    EXPECT_EQ(b->defaultSkin(), nullptr);
    EXPECT_EQ(textureOf(b->defaultIcon()), named("back_button_icon"));
    EXPECT_EQ(textureOf(b->downIcon()), named("back_button_icon_over"));
    // 12 and 13 are the sizes of "rulesBackButton" and "rulesBackButtonOver". The pressed format
    // is also the hover format, as one shared object.
    EXPECT_EQ(b->defaultLabelFormat()->size, 12);
    EXPECT_EQ(b->downLabelFormat()->size, 13);
    EXPECT_EQ(b->hoverLabelFormat(), b->downLabelFormat());
    EXPECT_EQ(b->iconOffsetX(), 5);
    EXPECT_EQ(b->labelOffsetX(), 10);
}

TEST_F(VeskThemeBaseTest, CardsAndTheChatTabAreStyledByTheirClassAndPlainButtonsNeverAre) {
    // Carries no style name, so the class's provider is the only thing that can select the card
    // look.
    auto card = styled<TestCard>();
    ASSERT_TRUE(card->shadow());
    EXPECT_EQ(card->shadow()->texture(), named("card_shadow"));
    EXPECT_EQ(card->defaultSkin(), nullptr) << "the button's default styling does not reach a card";

    auto tab = styled<TestInboxTab>();
    EXPECT_EQ(textureOf(tab->defaultSkin()), named("inbox_button"));
    EXPECT_EQ(textureOf(tab->defaultIcon()), named("inbox_icon"));
    ASSERT_TRUE(tab->alertIcon());
    EXPECT_EQ(tab->alertIcon()->texture(), named("inbox_alert_icon"));

    // A card that already has a shade keeps it.
    auto own = std::make_shared<platform::Image>(named("logo"));
    auto shaded = std::make_shared<TestCard>();
    shaded->setShadow(own);
    stage->addChild(shaded);
    shaded->validate();
    EXPECT_EQ(shaded->shadow(), own);
}

TEST_F(VeskThemeBaseTest, LanguageRowsAndAlertsTakeTheirFixedLook) {
    auto row = styled<platform::DefaultListItemRenderer>(VeskThemeBase::LANGUAGE_LIST_ITEM);
    EXPECT_EQ(row->actualHeight(), 30);
    EXPECT_EQ(row->labelField(), "text");
    EXPECT_EQ(row->iconSourceField(), "thumbnail");
    EXPECT_EQ(row->labelOffsetX(), 20);
    ASSERT_TRUE(row->defaultLabelFormat());
    EXPECT_EQ(row->defaultLabelFormat()->color, 0xFFFFFFu);
    EXPECT_EQ(row->defaultSelectedLabelFormat()->color, 0x000000u);
    EXPECT_EQ(textureOf(row->defaultSelectedSkin()), named("language_list_selected_item_bg"));

    // The stage is resized before the alert is made, as its limits derive from the stage size: 480
    // - 10 = 470 and 320 - 10 = 310.
    useStage(480, 320);
    auto alert = styled<platform::Alert>();
    EXPECT_EQ(alert->maxWidth(), 470);
    EXPECT_EQ(alert->maxHeight(), 310);
    EXPECT_EQ(textureOf(alert->backgroundSkin()), named("alert_background"));
}

TEST_F(VeskThemeBaseTest, ThePickersPopUpListHasTheAlertBackgroundAndTheLanguageListDoesNot) {
    // The picker's list opens as a pop-up outside the picker itself, so a root for pop-ups is set
    // up first.
    usePopUpRoot();
    auto picker = std::make_shared<platform::PickerList>();
    auto items = std::make_shared<platform::ListCollection>();
    for (const char* name : {"Deutsch", "English", "Latviešu"}) {
        items->addItem(platform::DataRecord::make({{"text", std::string(name)}}));
    }
    picker->setDataProvider(items);
    picker->setLabelField("text");
    stage->addChild(picker);
    // One frame settles the picker before it opens, and a second one after opening lets the list
    // build and measure its rows.
    frame();
    picker->openList();
    frame();
    ASSERT_TRUE(picker->isOpen());
    platform::ListView* list = picker->list();
    ASSERT_NE(list, nullptr);
    // The texture must exist, or the comparison below could hold between two nulls.
    ASSERT_TRUE(named("alert_background"));
    auto* background = dynamic_cast<platform::Scale9Image*>(list->backgroundSkin().get());
    ASSERT_NE(background, nullptr) << "a nine-slice behind the open list";
    EXPECT_EQ(background->texture(), named("alert_background"));
    EXPECT_EQ(background->grid(), platform::Rectangle(5, 5, 25, 10));
    // Bounds are taken in the list's own coordinates, so a background covering it starts at 0, 0
    // wherever the pop-up is placed.
    EXPECT_EQ(background->getBounds(list), platform::Rectangle(0, 0, list->actualWidth(), list->actualHeight()))
        << "it covers the whole list, padding included";
    // 3 * 30 + 2 * 5 = 100, with the 30 coming from the fixed height of a language row. Adding a
    // language above changes this total.
    EXPECT_EQ(list->actualHeight(), 3 * 30 + 2 * 5) << "three language rows and the padding of 5";
    EXPECT_EQ(list->customItemRendererStyleName(), VeskThemeBase::LANGUAGE_LIST_ITEM);
    EXPECT_FALSE(list->clipContent());

    // The first-start language list has the same rows but shows the panel behind it.
    auto languages = styled<platform::ListView>(VeskThemeBase::LANGUAGE_LIST);
    EXPECT_EQ(languages->customItemRendererStyleName(), VeskThemeBase::LANGUAGE_LIST_ITEM);
    EXPECT_EQ(languages->backgroundSkin(), nullptr);
}

}  // namespace
}  // namespace vesk::app
