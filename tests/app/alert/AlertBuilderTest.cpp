/*
 * Drives the shared AlertBuilder through a real pop-up root: a test shows an alert with an array
 * of buttons, taps one, and checks what the callback recorded. The tests pin down how an alert
 * ends, by a press, by a second alert or by removeAlert, and what then becomes of the caller's
 * button array. Each array is held by a shared pointer, so the test can still look into it after
 * the builder has let the alert go.
 */
#include "app/alert/AlertBuilder.hpp"

#include <gtest/gtest.h>

#include "app/alert/AlertEvent.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/ButtonGroup.hpp"

namespace vesk::app {
namespace {

using Buttons = std::shared_ptr<std::vector<ButtonVO>>;

class AlertBuilderTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        root = usePopUpRoot();
        useThemedAppContent();
    }
    void TearDown() override {
        // The builder is one instance shared by the tests, so an alert left open would reach into
        // the next one. It is removed while the fixture's view support is still up.
        AlertBuilder::instance().removeAlert();
        ViewFixture::TearDown();
    }

    // The callback's calls as "id:data".
    AlertBuilder::Callback recorder() {
        // The lambda keeps `this` and writes to the fixture's list, so the fixture must outlive
        // the alert; TearDown's removal sees to that. The target has to be the builder itself, not
        // the alert or its button.
        return [this](const std::string& id, platform::Object* target, const platform::Data& data) {
            EXPECT_EQ(target, &AlertBuilder::instance());
            calls.push_back(id + ":" + dataCast<std::string>(data));
        };
    }

    // Presses the alert's button at an index, as the user would.
    void press(std::size_t index) {
        auto* alert = dynamic_cast<platform::Alert*>(AlertBuilder::instance().currentAlert().get());
        ASSERT_NE(alert, nullptr);
        // A frame runs before the footer is read, and the footer and the index are checked before
        // the tap. A failed ASSERT leaves only this helper, so the calling test carries on and
        // fails on its own expectations.
        frame();
        ASSERT_NE(alert->buttonGroupFooter(), nullptr);
        const auto& buttons = alert->buttonGroupFooter()->buttons();
        ASSERT_LT(index, buttons.size());
        tap(*buttons[index]);
    }

    std::shared_ptr<platform::Sprite> root;
    std::vector<std::string> calls;
};

TEST_F(AlertBuilderTest, PressingAButtonCallsBackWithItsIdThenTheAlertGoesAndTheArrayIsEmptied) {
    Buttons buttons = std::make_shared<std::vector<ButtonVO>>(
        std::vector<ButtonVO>{ButtonVO("yes", "Jā"), ButtonVO("no", "Nē")});
    AlertBuilder::instance().showAlart("Beigt spēli?", "Vai tiešām?", buttons, recorder());
    ASSERT_NE(AlertBuilder::instance().currentAlert(), nullptr);
    EXPECT_TRUE(platform::PopUpManager::instance().isModal(AlertBuilder::instance().currentAlert().get()));
    press(1);
    // Index 1 is the "no" button, so one entry with that id is expected. The alert and its pop-up
    // are gone as soon as the tap returns, with no further frame.
    EXPECT_EQ(calls, std::vector<std::string>{AlertEvent::CLICK + ":no"});
    EXPECT_EQ(AlertBuilder::instance().currentAlert(), nullptr);
    EXPECT_TRUE(buttons->empty()) << "the caller's array is emptied";
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 0u);
}

// The press is matched to an id by the button's text, not by its place: tapping index 1 reports
// "first", since both texts are "OK". Buttons whose ids must be told apart need different texts.
TEST_F(AlertBuilderTest, TwoButtonsWithTheSameTextReportTheFirstOnesId) {
    Buttons buttons = std::make_shared<std::vector<ButtonVO>>(
        std::vector<ButtonVO>{ButtonVO("first", "OK"), ButtonVO("second", "OK")});
    AlertBuilder::instance().showAlart("", "?", buttons, recorder());
    press(1);
    EXPECT_EQ(calls, std::vector<std::string>{AlertEvent::CLICK + ":first"});
}

TEST_F(AlertBuilderTest, ASecondAlertRemovesTheFirstWithoutItsCallback) {
    Buttons first = std::make_shared<std::vector<ButtonVO>>(std::vector<ButtonVO>{ButtonVO("a", "A")});
    AlertBuilder::instance().showAlart("1", "first", first, [this](const std::string&, platform::Object*,
                                                                    const platform::Data&) { calls.push_back("first"); });
    // Holding the first alert keeps the object alive after its replacement, so its disposed state
    // can still be read.
    auto firstAlert = AlertBuilder::instance().currentAlert();
    Buttons second = std::make_shared<std::vector<ButtonVO>>(std::vector<ButtonVO>{ButtonVO("b", "B")});
    AlertBuilder::instance().showAlart("2", "second", second, recorder());
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(firstAlert->disposed());
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 1u);
    press(0);
    // The first alert's callback would have added "first" to the same list, so a list with only
    // the "b" entry shows it never ran.
    EXPECT_EQ(calls, std::vector<std::string>{AlertEvent::CLICK + ":b"});

    // Removing an alert calls nothing back.
    Buttons third = std::make_shared<std::vector<ButtonVO>>(std::vector<ButtonVO>{ButtonVO("c", "C")});
    AlertBuilder::instance().showAlart("3", "third", third, recorder());
    AlertBuilder::instance().removeAlert();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(third->empty());
    EXPECT_EQ(platform::PopUpManager::instance().popUpCount(), 0u);
}

// The builder must cope with being called again from inside its own callback: closing the first
// alert afterwards may not take down the second one, which is by then the current alert.
TEST_F(AlertBuilderTest, ACallbackMayShowTheNextAlert) {
    Buttons first = std::make_shared<std::vector<ButtonVO>>(std::vector<ButtonVO>{ButtonVO("next", "Tālāk")});
    Buttons second = std::make_shared<std::vector<ButtonVO>>(std::vector<ButtonVO>{ButtonVO("done", "Labi")});
    AlertBuilder::instance().showAlart("1", "first", first,
                                       [&](const std::string&, platform::Object*, const platform::Data&) {
                                           AlertBuilder::instance().showAlart("2", "second", second, recorder());
                                       });
    press(0);
    ASSERT_NE(AlertBuilder::instance().currentAlert(), nullptr) << "the second alert stays";
    // Only the first alert's array is emptied by the press; the second still holds its one button,
    // which the next press needs.
    EXPECT_EQ(second->size(), 1u);
    press(0);
    EXPECT_EQ(calls, std::vector<std::string>{AlertEvent::CLICK + ":done"});
}

}  // namespace
}  // namespace vesk::app
