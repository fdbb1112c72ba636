/*
 * Shows the language panel in a bare container and checks its rows, its layout, the confirmed
 * choice and its removal. LanguageSelection::present() puts the panel into the container and
 * returns a function that takes it off again, while the confirmed language code arrives through a
 * callback and is collected in a list. The tests work the panel's list and button directly and
 * compare that list.
 */
#include "app/view/LanguageSelection.hpp"

#include <gtest/gtest.h>

#include "app/theme/VeskThemeBase.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"

namespace vesk::app {
namespace {

class LanguageSelectionTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        useThemedAppContent();
        container = std::make_shared<platform::Sprite>();
        stage->addChild(container);
        remove = LanguageSelection::present(std::weak_ptr<platform::DisplayObjectContainer>(container),
                                            [this](const std::string& code) { chosen.push_back(code); });
        // present() returns only the remover, so the panel is fetched as the container's single
        // child. The count is asserted first because the cast below does not check the type.
        ASSERT_EQ(container->numChildren(), 1);
        panel = std::static_pointer_cast<LanguageSelection>(container->getChildPtrAt(0));
    }
    void TearDown() override {
        // A test that has already called the remover sets it to nullptr, which keeps it from
        // running twice.
        if (remove) remove();
        ViewFixture::TearDown();
    }

    std::shared_ptr<platform::Sprite> container;
    std::shared_ptr<LanguageSelection> panel;
    SelectLanguageCommand::Remover remove;
    std::vector<std::string> chosen;
};

TEST_F(LanguageSelectionTest, ListsTheFourLanguagesByTheirOwnNamesWithFlags) {
    const char* names[] = {"Deutsch", "English", "Latviešu", "Русский"};
    const char* flags[] = {"flag_de", "flag_en", "flag_lv", "flag_ru"};
    ASSERT_EQ(panel->listData()->length(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The cast gives null for a row with no renderer or one of another type, and the assertion
        // then stops the test before the label is read.
        auto* row = dynamic_cast<platform::DefaultListItemRenderer*>(panel->list()->itemToItemRenderer(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->label(), names[i]);
        auto record = panel->listData()->itemAs<std::shared_ptr<platform::DataRecord>>(i);
        // Compares texture pointers, so the row must show the very texture that the asset manager
        // holds under the flag's name.
        EXPECT_EQ(record->getAs<std::shared_ptr<platform::Texture>>("thumbnail"), assets->getTexture(flags[i]));
    }
    EXPECT_EQ(panel->bg()->imageWidth(), 300);
    EXPECT_EQ(panel->bg()->imageHeight(), 200);
    EXPECT_EQ(panel->list()->actualWidth(), 250);
    EXPECT_EQ(panel->list()->actualHeight(), 150);
    // OK sits 5 points inside the panel's bottom right corner.
    EXPECT_EQ(panel->confirm()->x() + panel->confirm()->actualWidth(), 295);
    EXPECT_EQ(panel->confirm()->y() + panel->confirm()->actualHeight(), 195);
    EXPECT_EQ(panel->confirm()->label(), "OK");
}

TEST_F(LanguageSelectionTest, ConfirmingAtOnceChoosesLatvianAndASecondPressIsImpossible) {
    // Nothing was selected beforehand, so the code delivered is the panel's initial choice.
    tap(*panel->confirm());
    EXPECT_EQ(chosen, std::vector<std::string>{"lv"});
    EXPECT_FALSE(panel->confirm()->isEnabled());
    EXPECT_FALSE(panel->list()->isSelectable());
    // The count staying at 1 shows that the disabled button ignores this second tap.
    tap(*panel->confirm());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(LanguageSelectionTest, AChangeThatLeavesNoRowSelectedKeepsThePreviousChoice) {
    // Index 3 is the Russian row. Index -1 then clears the selection, which is a change without a
    // row, and the code must survive it up to the confirmation.
    panel->list()->setSelectedIndex(3);
    EXPECT_EQ(panel->currentLanguage(), "ru");
    panel->list()->setSelectedIndex(-1);
    EXPECT_EQ(panel->currentLanguage(), "ru");
    tap(*panel->confirm());
    EXPECT_EQ(chosen, std::vector<std::string>{"ru"});
}

TEST_F(LanguageSelectionTest, TheRemoverTakesThePanelOffAndDisposesIt) {
    remove();
    remove = nullptr;
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(panel->disposed());
    // The panel object is still held by the fixture, so its emptied list data can be read after
    // disposal.
    EXPECT_EQ(panel->listData()->length(), 0u);
}

}  // namespace
}  // namespace vesk::app
