// Every step of the tutorial drawn with the app's real pictures, deck, texts and fonts on the offscreen renderer,
// at 1280 x 720 and as a phone at 800 x 480, in the four languages. Each step's frame is saved under the build's
// screenshots/ for people to look at; the checks are what a user would see go wrong: the drawer's text cut off at
// its bottom, the drawer off the screen, the hole away from what the step explains, the drawer or the bidding dialog
// over what the step explains or over a seat's name plate.
#include <vector>

#include <gtest/gtest.h>

#include "app/controller/ManagerController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/domain/ViewList.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/support/TestDeck.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/game/components/Desk.hpp"
#include "screens/game/components/TableItem.hpp"
#include "screens/support/DrawnScreenFixture.hpp"
#include "screens/tutorial/BootstrapPanel.hpp"
#include "screens/tutorial/TutorialPM.hpp"
#include "screens/tutorial/TutorialTestSupport.hpp"
#include "screens/tutorial/TutorialView.hpp"

namespace vesk::screens::tutorial {
namespace {

class TutorialScreenshotTest : public testing::DrawnScreenFixture {
protected:
    void SetUp() override {
        DrawnScreenFixture::SetUp();
        if (!app) return;
        test::useDeck([this](const std::string& id) { return assets->getTexture(id); });
    }
    void TearDown() override {
        app::VeskInfo::IS_TUTORIAL = false;
        if (auto pm = service<TutorialPM>(TutorialPM::ID)) pm->clean();
        navigator.reset();
        DrawnScreenFixture::TearDown();
    }

    void open() {
        navigator = test::useNavigator(*stage);
        app::VeskInfo::IS_TUTORIAL = true;
        navigator->pushScreen(app::ViewList::TUTORIAL);
        settle();
        view = test::shownTutorial(*navigator);
    }
    void close() {
        tap(*view->bootstrap()->btnEnd());
        settle();
        view.reset();
        navigator->removeFromParent();
        navigator->dispose();
        navigator.reset();
    }
    // Where the seats' name plates are on the screen.
    std::vector<platform::Rectangle> namePlates() const {
        std::vector<platform::Rectangle> plates;
        for (unsigned place = 0; place < game::Desk::PLACES; ++place) {
            if (auto* seat = view->cardTable()->plate(place); seat && seat->hint()) {
                plates.push_back(seat->hint()->getBounds(nullptr));
            }
        }
        return plates;
    }

    std::shared_ptr<platform::StackScreenNavigator> navigator;
    std::shared_ptr<TutorialView> view;
};

TEST_P(TutorialScreenshotTest, EveryStepInEveryLanguage) {
    const double w = app::AppConstants::stageWidth(), h = app::AppConstants::stageHeight();
    auto pm = service<TutorialPM>(TutorialPM::ID);
    for (const std::string code : {"lv", "en", "de", "ru"}) {
        SCOPED_TRACE(code);
        useLanguage(code);
        open();
        ASSERT_TRUE(view);
        {
            // Every button's label keeps clear of its face's edges, whatever the language's longest label.
            auto& drawer = *view->bootstrap();
            for (const auto& button : {drawer.btnPrevious(), drawer.btnNext(), drawer.btnEnd()}) {
                SCOPED_TRACE(button->label());
                ASSERT_TRUE(button->labelTextRenderer());
                const auto label = button->labelTextRenderer()->getBounds(button.get());
                EXPECT_GT(label.width, 0.0);
                EXPECT_GE(label.x, 8.0) << "the label runs into the left edge";
                EXPECT_GE(button->actualWidth() - label.right(), 8.0) << "the label runs into the right edge";
            }
        }
        for (unsigned step = 1; step <= TutorialPM::TOTAL_STEPS; ++step) {
            SCOPED_TRACE(step);
            ASSERT_EQ(pm->currentStep(), step);
            auto& drawer = dynamic_cast<BootstrapPanel&>(*view->bootstrap());
            const auto box = drawer.getBounds(nullptr);
            EXPECT_GE(box.y, 0.0) << "the drawer's top is on the screen";
            EXPECT_LE(box.bottom(), h + 0.5) << "the drawer's bottom is on the screen";
            EXPECT_GE(box.x, -0.5);
            EXPECT_LE(box.right(), w + 0.5);
            // The text ends above the buttons: nothing of it is hidden under them.
            EXPECT_LE(drawer.txt()->y() + drawer.txt()->height(), drawer.btnNext()->y() + 0.5)
                << "the text runs under the buttons";
            const auto hole = pm->coverInfo();
            EXPECT_GE(hole.x, -0.5);
            EXPECT_LE(hole.right(), w + 0.5) << "the hole stays on the screen";
            if (step == 6) {
                // The open drawer, its handle included, leaves the bidding dialog clear, the dialog leaves the seats'
                // name plates readable, and the hole follows it.
                const auto dialog = view->decisionPopup()->display().getBounds(nullptr);
                EXPECT_LE(box.right(), dialog.x) << "the drawer covers the bidding dialog's edge";
                EXPECT_LE(dialog.right(), w) << "the bidding dialog stays on the screen";
                EXPECT_LE(dialog.bottom(), h) << "the bidding dialog stays on the screen";
                for (const auto& plate : namePlates()) {
                    EXPECT_FALSE(dialog.intersects(plate)) << "the bidding dialog covers a seat's name plate";
                }
                EXPECT_DOUBLE_EQ(hole.x, dialog.x);
                EXPECT_DOUBLE_EQ(hole.y, dialog.y);
            }
            if (step == 7) {
                // The burying chest, which the step is about, lies beside the open drawer and its handle.
                const auto chest = view->diggingBox()->getBounds(nullptr);
                EXPECT_FALSE(box.intersects(chest)) << "the drawer covers the burying chest";
                EXPECT_LE(chest.right(), w) << "the chest stays on the screen";
            }
            save("tutorial_step" + std::to_string(step), code);
            if (step < TutorialPM::TOTAL_STEPS) {
                tap(*drawer.btnNext());
                settle();
            }
        }
        close();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScreenshotTest,
                         ::testing::Values(testing::Screen{1280, 720, false}, testing::Screen{800, 480, true}),
                         testing::screenName);

}  // namespace
}  // namespace vesk::screens::tutorial
