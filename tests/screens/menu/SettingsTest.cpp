/*
 * Drives the settings dialog inside the fully started app: each test starts it in a stored
 * language, presses the menu's settings button, lets the clock settle and looks the dialog up in
 * the pop-up layer. The tests then read the language picker or tap one of its rows. What a choice
 * sets off is watched through a named listener on the central bus, which hears the reload request
 * while it is being sent, and afterwards through the stored setting, the menu and the pop-ups.
 */
#include "screens/menu/Settings.hpp"

#include <gtest/gtest.h>

#include "app/domain/SystemEvent.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/ListView.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/support/AppScreensFixture.hpp"

namespace vesk::screens::menu {
namespace {

class SettingsTest : public testing::AppScreensFixture {
protected:
    // The settings dialog shown in the pop-up layer, or null.
    std::shared_ptr<Settings> openDialog() const {
        // Being a child of the container is not enough: the manager must also list the dialog as a
        // pop-up. The first match wins.
        for (const auto& child : root->popupContainer()->children()) {
            auto dialog = std::dynamic_pointer_cast<Settings>(child);
            if (dialog && platform::PopUpManager::instance().isPopUp(dialog.get())) return dialog;
        }
        return nullptr;
    }
    static const std::shared_ptr<platform::Signal>& bus() { return foundation::Notification::mainNotification(); }

    // Picks a language as a user does: the picker's button opens the list, a row is tapped.
    void choose(Settings& dialog, int index) {
        auto picker = dialog.content()->picker();
        tap(*picker->button());
        frame();
        // A fatal assertion ends only this helper; the calling test runs on to its own checks.
        ASSERT_TRUE(picker->isOpen());
        // `index` is the zero-based row: 0 Deutsch, 1 English, 2 Latviešu, 3 Русский, the order
        // the first test pins down.
        auto* row = picker->list()->itemToItemRenderer(static_cast<std::size_t>(index));
        ASSERT_NE(row, nullptr);
        tap(*row);
    }
};

TEST_F(SettingsTest, OpensWithTheCurrentLanguageSelectedAmongTheFourByTheirOwnNames) {
    startApp("ru");
    press(MainMenuPM::SETTINGS_BTN);
    settle();
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto picker = dialog->content()->picker();
    ASSERT_EQ(picker->dataProvider()->length(), 4u);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 4; ++i) {
        auto item = picker->dataProvider()->itemAs<std::shared_ptr<platform::DataRecord>>(i);
        names.push_back(item->getAs<std::string>("text"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Latviešu", "Русский"}));
    EXPECT_EQ(picker->selectedIndex(), 3);
    EXPECT_EQ(picker->button()->label(), "Русский");
    EXPECT_NE(picker->button()->defaultIcon(), nullptr) << "the flag of the language shown";
    EXPECT_EQ(dialog->content()->label()->text(), "Язык");
    EXPECT_EQ(dialog->title()->text(), "Настройки");
    // The label stands left of the picker, both inside the dialog's scrolling area, within its padding.
    EXPECT_LE(dialog->content()->label()->actualWidth() + SettingsContent::MARGIN_LEFT, picker->x());
    // Bounds are taken in the scroller's own space, so they compare directly with its width and
    // height, with half a point of tolerance.
    const auto inDialog = picker->button()->getBounds(dialog->scroller().get());
    EXPECT_LE(inDialog.x + inDialog.width, dialog->scroller()->actualWidth() - Settings::PADDING + 0.5)
        << "the picker shows whole: " << inDialog.x << " + " << inDialog.width << " in "
        << dialog->scroller()->actualWidth();
    EXPECT_LE(inDialog.y + inDialog.height, dialog->scroller()->actualHeight() - Settings::PADDING + 0.5);
}

TEST_F(SettingsTest, ChoosingTheSameLanguageChangesNothing) {
    startApp("en");
    press(MainMenuPM::SETTINGS_BTN);
    settle();
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    int reloads = 0;
    // The listener holds `reloads` by reference, so it has to come off the bus before the test
    // returns.
    bus()->add("count", [&](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == app::SystemEvent::RELOAD_LANGUAGE) ++reloads;
    });
    // Row 1 is English, the language the app was started in.
    choose(*dialog, 1);
    settle();
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(openDialog(), dialog);
    bus()->remove("count");
}

TEST_F(SettingsTest, AChangeStoresTheCodeReloadsTheTextsAndReopensTheDialogInTheNewLanguage) {
    startApp("en");
    // Held weakly so that the test does not keep the first menu alive; the pointer expires once
    // its last owner lets go.
    std::weak_ptr<platform::Object> firstMenu = shown<MainMenuView>()->sharedSelf();
    press(MainMenuPM::SETTINGS_BTN);
    settle();
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);

    // When the reload is asked for, the dialog has left the screen but the form that asks is still whole.
    bool heard = false;
    // The checks sit inside the listener because the state they look at exists only while the
    // request is being sent.
    bus()->add("watch", [&](const std::string& id, platform::Object* target, const platform::Data&) {
        if (id != app::SystemEvent::RELOAD_LANGUAGE) return;
        heard = true;
        EXPECT_EQ(target, dialog->content().get());
        EXPECT_FALSE(dialog->content()->disposed());
        EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(dialog.get())) << "removed before the reload";
    });
    choose(*dialog, 0);
    bus()->remove("watch");
    // Without this, a request that never came would skip the listener's checks unnoticed.
    ASSERT_TRUE(heard);
    EXPECT_EQ(settings->stored(app::SelectLanguageCommand::SETTINGS_KEY), "de");
    EXPECT_EQ(appConfig()->currentLanguage(), "de");
    // One frame rather than a full settle, so a dialog still sliding out would be caught here.
    frame();
    EXPECT_TRUE(dialog->disposed()) << "gone at once, without sliding out";

    settle();
    auto reopened = openDialog();
    ASSERT_NE(reopened, nullptr);
    // `dialog` still owns the old object, so its address cannot be reused and differing pointers
    // prove a new dialog.
    EXPECT_NE(reopened, dialog);
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 1u) << "the reopened dialog is the only one";
    EXPECT_EQ(reopened->title()->text(), "Einstellungen");
    EXPECT_EQ(reopened->content()->picker()->selectedIndex(), 0);
    EXPECT_TRUE(firstMenu.expired()) << "the main menu was built anew";
    ASSERT_NE(shown<MainMenuView>(), nullptr);
    EXPECT_EQ(presenter()->getButtonById(MainMenuPM::RULES_BTN)->label(), "Regeln");
    EXPECT_EQ(presenter()->currentPopup(), nullptr) << "the old dialog is not held by the new menu";
}

}  // namespace
}  // namespace vesk::screens::menu
