/*
 * Drives a label that fetches its text and format by id. The label sends requests over the main
 * notification signal, an AutoTextManager answers them from the language and style services, and a
 * counting listener on the same signal shows when the label asks. The label then counts as ready
 * once it is measured, or at once if its text is blocked, and says so with an ADDED event. Tests
 * move time on with frame(), since measuring waits for it, whereas requests are answered inside
 * the setter or addChild call.
 */
#include "app/text/AutoLabel.hpp"

#include <gtest/gtest.h>

#include "app/domain/TextEvent.hpp"
#include "app/domain/VerticalAligment.hpp"
#include "app/model/CssStyleVO.hpp"
#include "app/model/TextItem.hpp"
#include "app/text/AutoTextManager.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/baseutils/KeyPairVO.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/LinearLayout.hpp"

namespace vesk::app {
namespace {

class AutoLabelTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        language()->addTextList("mainMenu", {std::make_shared<TextItem>("about_btn_text", "Par spēli"),
                                             std::make_shared<TextItem>("settings_btn_text", "Iestatījumi")});
        style()->addCssStyleList({std::make_shared<CssStyleVO>(
            "popupTitle", std::vector<std::shared_ptr<foundation::KeyPairVO>>{
                              std::make_shared<foundation::KeyPairVO>("fontSize", std::string("18")),
                              std::make_shared<foundation::KeyPairVO>("color", std::string("#F3E7C4"))})});
        // The manager has to exist before a label gets its ids, because a request sent with no
        // manager present is lost.
        manager = std::make_shared<AutoTextManager>();
        foundation::Notification::mainNotification()->add(
            "count", [this](const std::string& id, platform::Object* target, const platform::Data&) {
                // The signal is shared by all labels, so requests from labels that a test makes
                // for itself must not be counted.
                if (target != label.get()) return;
                if (id == TextEvent::GET_NEW_TEXT) ++textRequests;
                if (id == TextEvent::GET_NEW_CSS_STYLE) ++styleRequests;
            });
        label = std::make_shared<AutoLabel>();
        label->addEventListener(foundation::DisplayObjectEvent::ADDED, "ready", [this](platform::Event&) { ++readies; });
    }
    void TearDown() override {
        // The listener refers to this fixture and sits on a shared signal, so it goes first,
        // before the label and the manager are taken down.
        foundation::Notification::mainNotification()->remove("count");
        if (label) label->dispose();
        label.reset();
        // A test may already have destroyed the manager to see what happens without it.
        if (manager) manager->destroy();
        manager.reset();
        ViewFixture::TearDown();
    }

    // The pop-up frame's way: text id, then collection, then style.
    void setIds(const std::string& textId, const std::string& collection = "mainMenu",
                const std::string& styleId = "popupTitle") {
        label->setTextID(textId);
        label->setTextCollection(collection);
        // Setting the style last matters for the counts: the collection setter still finds the
        // settings incomplete and asks for nothing, and this setter asks for the format only.
        label->setStyle(styleId);
    }

    std::shared_ptr<AutoTextManager> manager;
    std::shared_ptr<AutoLabel> label;
    int textRequests = 0;
    int styleRequests = 0;
    int readies = 0;
};

TEST_F(AutoLabelTest, ShowsTheCurrentLanguagesTextAndAnnouncesReadinessOnceWhenMeasured) {
    setIds("about_btn_text");
    EXPECT_EQ(styleRequests, 1) << "the format is asked for as soon as the settings are valid";
    EXPECT_EQ(textRequests, 0) << "the collection was set before the style, so the ids were not yet valid";
    stage->addChild(label);
    // Adding to the stage asks for both parts, so the format is requested a second time and the
    // text for the first.
    EXPECT_EQ(styleRequests, 2);
    EXPECT_EQ(textRequests, 1);
    EXPECT_EQ(label->text(), "Par spēli");
    ASSERT_TRUE(label->styleFormat());
    EXPECT_EQ(label->styleFormat()->size, 18);
    EXPECT_EQ(label->styleFormat()->color, 0xF3E7C4u);
    EXPECT_FALSE(label->isReady()) << "ready only once measured";
    frame();
    EXPECT_TRUE(label->isReady());
    EXPECT_EQ(readies, 1);
    // "Par spēli" has nine letters but ten bytes in UTF-8, so the width shows that characters are
    // measured, not bytes.
    EXPECT_EQ(label->label()->actualWidth(), 9 * viewtest::FixedTextRenderer::LETTER);
    frame();
    EXPECT_EQ(readies, 1);
}

// A label never stays blank when the manager finds no text. It shows textId@collection, both for
// an unknown id in a known collection and for a known id in a collection that was not loaded.
TEST_F(AutoLabelTest, AMissingTextShowsTheTextIdAndTheCollection) {
    const struct {
        const char* textId;
        const char* collection;
        const char* shown;
    } cases[] = {{"no_such_text", "mainMenu", "no_such_text@mainMenu"},
                 {"about_btn_text", "general", "about_btn_text@general"}};
    for (const auto& c : cases) {
        auto l = std::make_shared<AutoLabel>();
        l->setTextID(c.textId);
        l->setTextCollection(c.collection);
        l->setStyle("popupTitle");
        stage->addChild(l);
        EXPECT_EQ(l->text(), c.shown);
        l->removeFromParent(true);
    }
}

TEST_F(AutoLabelTest, ANewTextIdReplacesTheTextAndReadinessComesBackOnlyWithANewSize) {
    setIds("about_btn_text");
    stage->addChild(label);
    frame();
    ASSERT_EQ(readies, 1);

    label->setTextID("settings_btn_text");
    // With all three settings valid and the label on the stage, the text id setter sends the
    // request and gets the answer before it returns. Readiness is withdrawn at the same time and
    // returns with the next measurement, as the text grows from 9 to 11 letters.
    EXPECT_EQ(label->text(), "Iestatījumi") << "replaced inside the setter";
    EXPECT_FALSE(label->isReady());
    frame();
    EXPECT_TRUE(label->isReady());
    EXPECT_EQ(readies, 2);

    // A text of the same measured size leaves the label not ready: its size did not change.
    language()->addTextList("mainMenu", {std::make_shared<TextItem>("same_width", "Iestatījumu")});
    // This text also has 11 letters, so the measured width stays the same and no size change comes
    // to restore readiness.
    label->setTextID("same_width");
    frame();
    EXPECT_EQ(label->text(), "Iestatījumu");
    EXPECT_FALSE(label->isReady());
    EXPECT_EQ(readies, 2);
}

TEST_F(AutoLabelTest, ATextBlockedLabelFetchesOnlyItsFormatAndIsReadyAsSoonAsItArrives) {
    label->setTextBlocked(true);
    label->setTextID("about_btn_text");
    label->setTextCollection("mainMenu");
    label->setText("Anna");
    label->setStyle("popupTitle");
    EXPECT_EQ(textRequests, 0);
    EXPECT_EQ(styleRequests, 1);
    // For a blocked label the arrival of the format is enough, so no frame is needed here. Neither
    // a text id nor a collection is needed either, as the second label below shows.
    EXPECT_TRUE(label->isReady()) << "ready before its text has been measured";
    EXPECT_EQ(readies, 1);
    stage->addChild(label);
    EXPECT_EQ(textRequests, 0) << "a text-blocked label never asks for its text";
    EXPECT_EQ(label->text(), "Anna");

    // A style without a record still counts as valid: the label keeps its format and becomes ready when measured.
    auto other = std::make_shared<AutoLabel>();
    int otherReadies = 0;
    other->addEventListener(foundation::DisplayObjectEvent::ADDED, "ready", [&](platform::Event&) { ++otherReadies; });
    other->setTextBlocked(true);
    other->setStyle("noSuchStyle");
    other->setText("7");
    EXPECT_FALSE(other->isReady());
    stage->addChild(other);
    // No record exists for this style, so no format arrives. The inner label is given one by hand
    // so that it can be measured, and that measurement makes the label ready.
    other->label()->setTextFormat(std::make_shared<const platform::TextFormat>());
    frame();
    EXPECT_TRUE(other->isReady());
    EXPECT_EQ(otherReadies, 1);
    other->dispose();
}

TEST_F(AutoLabelTest, TheInnerLabelIsPlacedWithinTheHeightByItsVerticalAlignment) {
    const struct {
        const char* alignment;
        const char* text;
        double top;
    } cases[] = {
        {"VerticalAligment.MIDDLE", "Par spēli", 12},  // floor(40 / 2) - floor(16 / 2)
        {"VerticalAligment.BOTTOM", "Par spēli", 24},
        {"VerticalAligment.TOP", "Par spēli", 0},
    };
    for (const auto& c : cases) {
        auto l = std::make_shared<AutoLabel>();
        l->setVerticalAligment(c.alignment);
        l->setTextBlocked(true);
        l->setStyle("popupTitle");
        l->setText(c.text);
        stage->addChild(l);
        // Gives the 40 units of height that the alignment works in. One line is 16 high, so the
        // bottom case puts it at 40 - 16 = 24.
        l->setSize(200, 40);
        frame();
        EXPECT_EQ(l->label()->height(), viewtest::FixedTextRenderer::LINE);
        EXPECT_EQ(l->label()->y(), c.top) << c.alignment;
        // A text as high as the room or higher starts at its top, not where the shorter one stood.
        l->setText(std::string(100, 'x'));
        frame();
        // At 8 units a letter, 25 letters fit in the width of 200, so 100 letters need four lines,
        // or 64 units. That is cut to 40, which leaves no spare room to align in.
        EXPECT_EQ(l->label()->height(), 40) << "the inner label stops at its maximum height";
        EXPECT_EQ(l->label()->y(), 0) << c.alignment;
        l->removeFromParent(true);
    }
}

TEST_F(AutoLabelTest, AddingTheLabelAgainSendsNoNewRequests) {
    setIds("about_btn_text");
    stage->addChild(label);
    // The counts after the first adding are the baseline, so the test does not depend on how many
    // requests the setters made.
    const int texts = textRequests, styles = styleRequests;
    label->removeFromParent();
    stage->addChild(label);
    EXPECT_EQ(textRequests, texts);
    EXPECT_EQ(styleRequests, styles);
}

// Two ways to end without a text: a valid request that nobody answers leaves the text empty,
// without the id fallback, and a label lacking its collection sends no request at all, not even
// for its format.
TEST_F(AutoLabelTest, WithoutTheManagerARequestIsLostAndWithInvalidSettingsNothingIsAsked) {
    manager->destroy();
    manager.reset();
    setIds("about_btn_text");
    stage->addChild(label);
    EXPECT_EQ(label->text(), "");

    auto incomplete = std::make_shared<AutoLabel>();
    int asked = 0;
    // The fixture's counter looks only at its own label, so this one needs a listener of its own.
    foundation::Notification::mainNotification()->add(
        "incomplete", [&](const std::string&, platform::Object* target, const platform::Data&) {
            if (target == incomplete.get()) ++asked;
        });
    incomplete->setTextID("about_btn_text");
    incomplete->setStyle("popupTitle");
    stage->addChild(incomplete);
    EXPECT_EQ(asked, 0) << "no collection: the settings are not valid";
    // The listener holds references to local variables, so it must be off the shared signal before
    // the test returns.
    foundation::Notification::mainNotification()->remove("incomplete");
    incomplete->dispose();
}

TEST_F(AutoLabelTest, ALayoutHoldingTheLabelFollowsEachNewTextWidth) {
    auto group = std::make_shared<platform::LayoutGroup>();
    group->setLayout(std::make_shared<platform::HorizontalLayout>());
    setIds("about_btn_text");
    group->addChild(label);
    stage->addChild(group);
    frame();
    EXPECT_EQ(label->actualWidth(), 72);
    EXPECT_EQ(group->actualWidth(), 72) << "the group heard the label's first measurement";
    EXPECT_EQ(group->actualHeight(), viewtest::FixedTextRenderer::LINE);

    // A language change: the same text id asked for again in the new texts.
    language()->addTextList("mainMenu", {std::make_shared<TextItem>("about_btn_text", "About Vesk!")});
    // Setting the collection to the value it already has still sends a new request, which is how a
    // label picks up changed texts. "About Vesk!" has 11 letters, so the expected width is 11 * 8
    // = 88.
    label->setTextCollection("mainMenu");
    frame();
    EXPECT_EQ(label->text(), "About Vesk!");
    EXPECT_EQ(group->actualWidth(), 88);
    group->dispose();
}

TEST_F(AutoLabelTest, AStretchingLayoutWrapsTheTextInsteadOfScalingIt) {
    auto group = std::make_shared<platform::LayoutGroup>();
    auto column = std::make_shared<platform::VerticalLayout>();
    column->setHorizontalAlign(platform::HorizontalAlign::JUSTIFY);
    group->setLayout(column);
    // The justified column passes its width of 40 on to the label, which takes it as a limit for
    // wrapping: five letters of 8 units to a line.
    group->setWidth(40);
    setIds("settings_btn_text");  // 11 letters: three lines of five, five and one
    group->addChild(label);
    stage->addChild(group);
    frame();
    // A layout sets the width of its children, and a label that answered by scaling would show
    // distorted letters, so the scale must stay at 1.
    EXPECT_EQ(label->scaleX(), 1.0);
    EXPECT_EQ(label->label()->maxWidth(), 40);
    EXPECT_EQ(label->actualHeight(), 3 * viewtest::FixedTextRenderer::LINE);
    EXPECT_EQ(group->actualHeight(), 3 * viewtest::FixedTextRenderer::LINE) << "the group grew with the wrapped text";
    group->dispose();
}

}  // namespace
}  // namespace vesk::app
