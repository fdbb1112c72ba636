// The bidding dialog driven by taps on the manual clock: the bids offered, the hand line, the report of a bid
// after the slide-out or at once, the tutorial's one bid, and the frame on tablet and phone stages.
#include <gtest/gtest.h>

#include "app/domain/VeskInfo.hpp"
#include "app/view/PopupEvent.hpp"
#include "game/domain/CurrentHand.hpp"
#include "screens/game/components/DecisionPopup.hpp"
#include "screens/game/components/PopupContentEvent.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using vesk::game::CurrentHand;

// Drives one dialog through the calls init, addition to the stage, update, showPopup and a tap.
// Bids and the closing go into the same events list, so a test can check their order as well as
// their number.
class DecisionPopupTest : public testing::GameScreenFixture {
protected:
    void TearDown() override {
        // The flag is static and would outlive the test that sets it; the dialogs of later tests
        // would then ignore most bids.
        app::VeskInfo::IS_TUTORIAL = false;
        GameScreenFixture::TearDown();
    }

    // A dialog as the game view makes it: init before the addition, then on the stage.
    std::shared_ptr<DecisionPopup> makeDialog(bool mazaVesk = true) {
        auto d = std::make_shared<DecisionPopup>();
        d->init(CurrentHand::FIRST, mazaVesk);
        d->addEventListener(PopupContentEvent::DECISION_POPUP_SELECTED, "bid",
                            [this](platform::Event& e) { events.push_back("bid " + e.dataAs<std::string>()); });
        d->addEventListener(app::PopupEvent::CLOSED, "closed", [this](platform::Event&) { events.push_back("closed"); });
        stage->addChild(d);
        frame();
        return d;
    }
    // Updated and slid in, as the presenter does before each bid.
    void show(DecisionPopup& d, const std::string& bidder = CurrentHand::FIRST) {
        // The update comes before the slide-in because it sets the hand line and enables the
        // buttons that the previous bid disabled. After 600 ms the dialog stands at its final
        // place and can be tapped.
        d.update(bidder);
        d.showPopup();
        frame(600);
    }
    static std::vector<std::string> names(const DecisionPopup& d) {
        std::vector<std::string> out;
        // The name is the bid's identifier, the one reported in the event, while the label is the
        // translated text on the button.
        for (const auto& b : d.content()->buttons()) out.push_back(b->name());
        return out;
    }
    static std::vector<std::string> labels(const DecisionPopup& d) {
        std::vector<std::string> out;
        for (const auto& b : d.content()->buttons()) out.push_back(b->label());
        return out;
    }
    static platform::Button& button(const DecisionPopup& d, const std::string& bid) {
        for (const auto& b : d.content()->buttons()) {
            if (b->name() == bid) return *b;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a reference
        // still has to be returned. The first button serves for that, which requires a content
        // with at least one button.
        ADD_FAILURE() << "no button " << bid;
        return *d.content()->buttons().front();
    }
    static int enabledButtons(const DecisionPopup& d) {
        int n = 0;
        for (const auto& b : d.content()->buttons()) n += b->isEnabled() ? 1 : 0;
        return n;
    }

    std::vector<std::string> events;
};

TEST_F(DecisionPopupTest, TheLittleContractOptionDecidesWhichBidsAreOffered) {
    const struct {
        bool mazaVesk;
        std::vector<std::string> bids;
        std::vector<std::string> labels;
    } cases[] = {
        {false, {"take_cards", "take_vesk", "pass_turn"}, {"Take cards", "Vesk", "Pass"}},
        {true, {"take_cards", "take_vesk", "take_little_vesk", "pass_turn"}, {"Take cards", "Vesk", "Little Vesk", "Pass"}},
    };
    for (const auto& c : cases) {
        auto d = makeDialog(c.mazaVesk);
        EXPECT_EQ(names(*d), c.bids) << c.mazaVesk;
        EXPECT_EQ(labels(*d), c.labels) << c.mazaVesk;
        const auto& buttons = d->content()->buttons();
        for (std::size_t i = 1; i < buttons.size(); ++i) {
            EXPECT_DOUBLE_EQ(buttons[i]->actualWidth(), buttons[0]->actualWidth()) << "one width for every bid";
            EXPECT_DOUBLE_EQ(buttons[i]->y(), buttons[i - 1]->y() + buttons[i - 1]->actualHeight() + 5);
        }
        // The height ends at the last button with no gap after it: four buttons of 30 with gaps of
        // 5 give 4 * 30 + 3 * 5 = 135.
        EXPECT_DOUBLE_EQ(d->content()->h(), buttons.back()->y() + buttons.back()->actualHeight());
        EXPECT_FALSE(d->closeButton()->visible()) << "the dialog is left only by bidding";
        EXPECT_DOUBLE_EQ(d->y(), 360) << "built and parked below the stage";
        EXPECT_DOUBLE_EQ(d->alpha(), 0);
        EXPECT_EQ(events, std::vector<std::string>{});
        // Each dialog leaves the stage before the next round builds its own, so two are never on
        // the stage together.
        d->removeFromParent();
        d->dispose();
    }
}

TEST_F(DecisionPopupTest, TheHandLineShowsTheBiddingHandCentredWithABlankBeforeTheNumber) {
    auto d = makeDialog();
    const auto& text = *d->content()->handLabel();
    const auto& number = *d->content()->numberLabel();
    // The blank before the number has to belong to the number label, since one at the end of this
    // text would be lost.
    EXPECT_EQ(text.text(), "Hand:") << "the language reader trims the text";
    const struct {
        std::string hand;
        // A value that is none of the three hands is shown as the second one, not as an error or a
        // missing number.
        const char* shown;
    } cases[] = {{CurrentHand::FIRST, " 1."}, {CurrentHand::SECOND, " 2."}, {CurrentHand::THIRD, " 3."},
                 {"", " 2."}, {"CurrentHand.FOURTH", " 2."}};
    const double w = d->content()->w();
    for (const auto& c : cases) {
        d->update(c.hand);
        EXPECT_EQ(number.text(), c.shown) << c.hand;
        // The line runs from the left edge of the text to the right edge of the number. With the
        // text at 40 and 30 wide, the number stands at 72; if that is 12 wide, the line is 44 long
        // and its middle is 62, right for a content 124 wide.
        const double line = number.x() + number.getBounds(nullptr).width - text.x();
        EXPECT_DOUBLE_EQ(number.x(), text.x() + text.getBounds(nullptr).width + 2);
        EXPECT_NEAR(text.x() + line / 2.0, w / 2.0, 1.0) << "the line stays centred on the content";
    }
    // The width was read before the loop: a new hand moves the two labels but must not resize the
    // content.
    EXPECT_DOUBLE_EQ(d->content()->w(), w);
}

TEST_F(DecisionPopupTest, WithAutoHideTheBidArrivesOnceTheDialogHasLeftAndLaterTapsDoNothing) {
    auto d = makeDialog();
    show(*d, CurrentHand::SECOND);
    EXPECT_DOUBLE_EQ(d->y(), 15);
    EXPECT_DOUBLE_EQ(d->alpha(), 1);

    tap(button(*d, "take_vesk"));
    // All bids are disabled at the first tap and not at the end of the slide, so a second tap on
    // the way out cannot replace or repeat the chosen bid.
    EXPECT_EQ(enabledButtons(*d), 0);
    tap(button(*d, "pass_turn"));
    // The slide-out lasts 600 ms: at 599 nothing has been reported, and one millisecond later the
    // bid arrives, followed by the closing.
    frame(599);
    EXPECT_EQ(events, std::vector<std::string>{}) << "nothing before the slide-out has ended";
    frame(1);
    EXPECT_EQ(events, (std::vector<std::string>{"bid take_vesk", "closed"}));
    EXPECT_EQ(d->lastBid(), "take_vesk");
    EXPECT_DOUBLE_EQ(d->y(), 360);
    EXPECT_EQ(d->parent(), stage.get()) << "the dialog stays the view's child";

    // The same dialog serves the next bidder. Without clearing the list the first bid would still
    // be in the comparison below.
    events.clear();
    show(*d, CurrentHand::THIRD);
    EXPECT_EQ(enabledButtons(*d), 4) << "update enables the bids again";
    tap(button(*d, "pass_turn"));
    frame(600);
    EXPECT_EQ(events, (std::vector<std::string>{"bid pass_turn", "closed"}));
}

TEST_F(DecisionPopupTest, WithoutAutoHideTheBidArrivesAtOnceAndTheDialogStays) {
    auto d = makeDialog();
    d->autoHide = false;
    show(*d);
    tap(button(*d, "take_little_vesk"));
    EXPECT_EQ(events, std::vector<std::string>{"bid take_little_vesk"});
    // Longer than a whole slide-out, so a late closing would show up as a second event or a
    // changed y.
    frame(1000);
    EXPECT_DOUBLE_EQ(d->y(), 15);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(DecisionPopupTest, InTheTutorialOnlyTakingTheCardsIsHeard) {
    app::VeskInfo::IS_TUTORIAL = true;
    auto d = makeDialog();
    d->autoHide = false;
    show(*d);
    for (const char* bid : {"take_vesk", "take_little_vesk", "pass_turn"}) tap(button(*d, bid));
    EXPECT_EQ(events, std::vector<std::string>{});
    // An ignored tap must not disable the buttons, or the one bid that is heard could no longer be
    // tapped.
    EXPECT_EQ(enabledButtons(*d), 4) << "nothing is disabled";
    tap(button(*d, "take_cards"));
    EXPECT_EQ(events, std::vector<std::string>{"bid take_cards"});
    EXPECT_EQ(enabledButtons(*d), 0);
}

// Calling init again on a dialog already on the stage compares the new option with the current
// one. Only a change replaces the content, and the new buttons must be laid out and measurable at
// once, without waiting for update or showPopup.
TEST_F(DecisionPopupTest, AnInitThatChangesTheOptionRebuildsTheContentBeforeTheFirstShow) {
    auto d = makeDialog(false);
    const auto first = d->content();
    const double frameHeight = d->frameHeight();
    d->init(CurrentHand::FIRST, false);
    EXPECT_EQ(d->content(), first) << "the same option changes nothing";

    d->init(CurrentHand::FIRST, true);
    EXPECT_NE(d->content(), first);
    EXPECT_EQ(names(*d), (std::vector<std::string>{"take_cards", "take_vesk", "take_little_vesk", "pass_turn"}));
    EXPECT_GT(d->frameHeight(), frameHeight) << "the frame takes the fourth button's room at once";
    const auto bounds = d->content()->getBounds(nullptr);
    EXPECT_GT(bounds.height, 0) << "readable before the dialog is shown";
    show(*d);
    // Set after the dialog has slid in and still obeyed, so the flag is read when a bid is tapped
    // and not when the dialog is shown.
    d->autoHide = false;
    tap(button(*d, "take_little_vesk"));
    EXPECT_EQ(events, std::vector<std::string>{"bid take_little_vesk"});
}

TEST_F(DecisionPopupTest, TheFrameIsCentredAcrossAndShownAtTheTopOnTabletAndPhoneStages) {
    const struct {
        double w, h;
        bool phone;
    } stages[] = {{480, 320, false}, {480, 320, true}, {1280, 720, false}};
    for (const auto& s : stages) {
        // The stage gets its size before the dialog is built, so the dialog is laid out for it
        // from the start.
        useStage(s.w, s.h, s.phone);
        auto d = makeDialog();
        show(*d);
        EXPECT_DOUBLE_EQ(d->y(), 15) << s.w << (s.phone ? " phone" : "");
        // With a frame 300 wide on a 480 stage, x is 90 and the middle 240; one point of deviation
        // is accepted.
        EXPECT_NEAR(d->x() + d->frameWidth() / 2.0, s.w / 2.0, 1.0);
        // On a 480 stage the frame may be at most 470 wide.
        EXPECT_LE(d->frameWidth(), s.w - 10);
        EXPECT_LE(d->y() + d->frameHeight(), s.h) << "every bid fits on the stage";
        const auto content = d->content()->getBounds(nullptr);
        const auto scroller = d->scroller()->getBounds(nullptr);
        EXPECT_NEAR(content.x + content.width / 2.0, scroller.x + scroller.width / 2.0, 1.0);
        // Together with the next check this keeps the content between the frame's left and right
        // edges, which centring alone would not prove for a content wider than the frame.
        EXPECT_GE(content.x, d->x());
        EXPECT_LE(content.x + content.width, d->x() + d->frameWidth());
        d->removeFromParent();
        d->dispose();
    }
}

}  // namespace
}  // namespace vesk::screens::game
