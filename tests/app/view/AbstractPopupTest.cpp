/*
 * Puts small dialogs on a simulated stage through the pop-up manager and checks their frame
 * geometry, the slides in and out, the order in which closing is reported, and disposal. A test
 * shows a dialog, moves time on with frame(), and reads position and alpha at chosen moments. The
 * dialogs end addContent() with finalizePopup(), after their content is in place. Whatever closing
 * reports is appended to one shared list, so a single comparison covers both content and order.
 */
#include "app/view/AbstractPopup.hpp"

#include <gtest/gtest.h>

#include "app/model/CssStyleVO.hpp"
#include "app/model/TextItem.hpp"
#include "foundation/baseutils/KeyPairVO.hpp"
#include "app/text/AutoTextManager.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/PopupEvent.hpp"
#include "app/view/ViewTestSupport.hpp"

namespace vesk::app {
namespace {

// A dialog that keeps the first content area, or a size it is given, and records what happens to it.
class TestPopup : public AbstractPopup {
public:
    explicit TestPopup(bool remove = true) { autoRemove = remove; }
    void setFixedContent(double w, double h) {
        fixedW_ = w;
        fixedH_ = h;
    }
    int updates = 0;

protected:
    void addContent() override {
        // A width of 0 means that no size was fixed, and the content area set by the base class
        // stays as it is. The test of it must precede finalizePopup(), which settles the frame.
        if (fixedW_ > 0) {
            contentWidth_ = fixedW_;
            contentHeight_ = fixedH_;
        }
        finalizePopup();
    }
    void updateSizes() override { ++updates; }

private:
    double fixedW_ = 0;
    double fixedH_ = 0;
};

class AbstractPopupTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        root = usePopUpRoot();
        useThemedAppContent();
        manager = std::make_shared<AutoTextManager>();
    }
    void TearDown() override {
        manager->destroy();
        ViewFixture::TearDown();
    }

    std::shared_ptr<TestPopup> show(bool autoRemove = true) {
        auto popup = std::make_shared<TestPopup>(autoRemove);
        // The hide callback in a later test appends to this same list, which is how the order of
        // callback and event becomes visible.
        popup->addEventListener(PopupEvent::CLOSED, "closed", [this](platform::Event&) { events.push_back("closed"); });
        platform::PopUpManager::instance().addPopUp(popup, true, false);
        return popup;
    }

    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<AutoTextManager> manager;
    std::vector<std::string> events;
};

TEST_F(AbstractPopupTest, TheFrameFollowsThePhoneOrTabletStageAndSlidesInFromBelow) {
    // On the phone the frame is the stage less 5 points a side: 480 - 10 = 470 by 320 - 10 = 310,
    // at (5, 5). On the tablet it takes 60 % of 640 = 384 and 75 % of 360 = 270, centred at 320 -
    // 192 = 128 and 180 - 135 = 45.
    const struct {
        const char* name;
        double w, h;
        bool phone;
        double frameW, frameH, x, y;
    } cases[] = {
        {"phone", 480, 320, true, 470, 310, 5, 5},
        {"tablet", 640, 360, false, 384, 270, 128, 45},
    };
    for (const auto& c : cases) {
        useStage(c.w, c.h, c.phone);
        root = usePopUpRoot();

        auto popup = show();
        // The content starts one margin in and below margin plus header: 8 + 23 = 31.
        EXPECT_EQ(popup->contentMargin(), 8) << c.name << ": from the theme's background grid";
        EXPECT_EQ(popup->headerHeight(), 23) << c.name;
        EXPECT_EQ(popup->contentX(), 8) << c.name;
        EXPECT_EQ(popup->contentY(), 31) << c.name;
        EXPECT_TRUE(popup->isAdded()) << c.name;
        EXPECT_EQ(popup->frameWidth(), c.frameW) << c.name;
        EXPECT_EQ(popup->frameHeight(), c.frameH) << c.name;
        EXPECT_EQ(popup->bg()->imageWidth(), c.frameW) << c.name;
        EXPECT_EQ(popup->x(), c.x) << c.name;
        EXPECT_EQ(popup->y(), c.h) << c.name << ": it starts just below the stage";
        EXPECT_EQ(popup->alpha(), 0) << c.name;
        EXPECT_EQ(popup->updates, 1) << c.name;

        // The close button sits in the header's top right corner, the title after one button slot.
        const auto& close = *popup->closeButton();
        EXPECT_EQ(close.x() + close.actualWidth() + popup->closeMargin(), c.frameW) << c.name;
        EXPECT_EQ(close.y(), popup->closeMargin()) << c.name;
        EXPECT_EQ(popup->title()->x(), close.actualWidth() + popup->closeMargin()) << c.name;

        // At 300 the frame must be strictly between its start and its resting place, which proves
        // a gradual slide and not a jump. By 700 in all it has arrived.
        frame(300);
        EXPECT_GT(popup->y(), c.y);
        EXPECT_LT(popup->y(), c.h);
        frame(400);
        EXPECT_EQ(popup->y(), c.y) << c.name;
        EXPECT_EQ(popup->alpha(), 1) << c.name;
        // Clears this round's dialog, so that the next stage size starts with an empty pop-up
        // manager.
        platform::PopUpManager::instance().removeAllPopUps(true);
    }
}

TEST_F(AbstractPopupTest, ATitleWiderThanTheFrameWidensItUpToTheStageLessTen) {
    // Text and style have to be in place before show(), because the frame is already measured when
    // show() returns. Sixty wide letters at size 18 exceed the limit, so the width stops at 640 -
    // 10 = 630, the content gets 630 - 2 * 8 = 614, and x is (640 - 630) / 2 = 5.
    language()->addTextList("mainMenu", {std::make_shared<TextItem>("about_btn_text", std::string(60, 'W'))});
    style()->addCssStyleList({std::make_shared<CssStyleVO>(
        "popupTitle", std::vector<std::shared_ptr<foundation::KeyPairVO>>{
                          std::make_shared<foundation::KeyPairVO>("fontSize", std::string("18"))})});
    auto popup = show();
    EXPECT_EQ(popup->frameWidth(), 630);
    EXPECT_EQ(popup->contentWidth(), 614);
    EXPECT_EQ(popup->x(), 5);
}

TEST_F(AbstractPopupTest, TheCloseButtonStopsTheSlideInWhereItIsAndSlidesOutThenTheFrameGoes) {
    auto popup = show();
    frame(300);
    const double stoppedAt = popup->y();
    // 45 is the resting place of the tablet frame, so a larger y shows that the tap below comes in
    // the middle of the slide.
    ASSERT_GT(stoppedAt, 45);
    tap(*popup->closeButton());
    // Runs a frame without letting time pass. A slide-in still active would carry y below
    // stoppedAt later on, while the slide-out can only raise it.
    frame(0);
    EXPECT_GE(popup->y(), stoppedAt) << "the slide-in stopped";
    EXPECT_TRUE(events.empty());
    frame(600);
    EXPECT_EQ(popup->y(), 360);
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(popup.get()));
    // The test still holds the dialog here, so disposal is a state that can be read and not the
    // end of the object.
    EXPECT_TRUE(popup->disposed()) << "destroyOnRemove";
}

TEST_F(AbstractPopupTest, TheHideCallbackRunsBeforeClosedIsReported) {
    auto popup = show();
    frame(700);
    popup->hidePopup([this] { events.push_back("callback"); });
    frame(700);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "closed"}));
}

TEST_F(AbstractPopupTest, AFrameThatIsNotAutoRemovedStaysTransparentBelowTheStage) {
    // Without autoRemove the slide-out and the CLOSED report happen as usual. Only the removal
    // from the manager and the disposal are left out.
    auto popup = show(false);
    frame(700);
    popup->hidePopup();
    frame(700);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_TRUE(platform::PopUpManager::instance().isPopUp(popup.get()));
    EXPECT_FALSE(popup->disposed());
    EXPECT_EQ(popup->y(), 360);
    EXPECT_EQ(popup->alpha(), 0);
}

// A dialog whose content button removes the dialog from the pop-up manager, disposing it, from inside the
// button's own handler, and then still reads its state, as the settings dialog's language list does.
class SelfClosingPopup : public AbstractPopup {
public:
    std::shared_ptr<platform::Button> choice;
    bool readAfterDisposal = false;

protected:
    void addContent() override {
        choice = std::make_shared<platform::Button>();
        choice->setLabel("Deutsch");
        choice->setPosition(contentX_, contentY_);
        addChild(choice);
        choice->addEventListener(platform::Event::TRIGGERED, "choose", [this](platform::Event&) {
            // The handler runs on a button that the dialog itself owns, so this call disposes the
            // owner while its child is still dispatching. The read on the next line touches
            // members of the disposed dialog and needs them intact.
            platform::PopUpManager::instance().removePopUp(this, true);
            readAfterDisposal = disposed() && !isAdded() && choice != nullptr;
        });
        choice->validate();
        finalizePopup();
    }
};

TEST_F(AbstractPopupTest, ADialogDisposedFromInsideItsOwnHandlerStaysValidAndItsSlideNeverFires) {
    auto popup = std::make_shared<SelfClosingPopup>();
    platform::PopUpManager::instance().addPopUp(popup, true, false);
    frame(300);  // mid-slide
    // A weak pointer watches the dialog without keeping it alive. Once the test lets go of its own
    // pointer, a slide or listener that still held a strong one would keep this from expiring.
    std::weak_ptr<SelfClosingPopup> weak = popup;
    tap(*popup->choice);
    EXPECT_TRUE(popup->readAfterDisposal);
    EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(popup.get()));
    popup.reset();
    frame(1000);
    EXPECT_TRUE(weak.expired()) << "nothing keeps the disposed dialog alive, not even its slide";
}

}  // namespace
}  // namespace vesk::app
