/*
 * Runs a real AutoTextManager against a stub label over the main notification bus. The fixture
 * loads one text and one style rule, and the label then dispatches a request with itself as the
 * sender. The manager answers inside that dispatch by calling the label's setters, so a test can
 * read the result on the next line. A manager has to be alive at the moment of the request.
 */
#include "app/text/AutoTextManager.hpp"

#include <gtest/gtest.h>

#include "app/domain/TextEvent.hpp"
#include "app/support/ShellFixture.hpp"
#include "app/text/IAutoText.hpp"
#include "app/parser/StylesheetHelper.hpp"
#include "foundation/displaylist/Notification.hpp"

namespace vesk::app {
namespace {

// The request side of a label, without its display part: holds what the manager answers.
class RequestingLabel : public platform::Object, public IAutoText {
public:
    const std::shared_ptr<platform::Label>& label() const override { return label_; }
    const std::string& textID() const override { return textID_; }
    void setTextID(const std::string& id) override { textID_ = id; }
    const std::string& style() const override { return style_; }
    void setStyle(const std::string& id) override { style_ = id; }
    const std::string& textCollection() const override { return collection_; }
    void setTextCollection(const std::string& id) override { collection_ = id; }
    // The block flag is not stored: the label reports itself unblocked whatever is set.
    bool textBlocked() const override { return false; }
    void setTextBlocked(bool) override {}
    const std::string& verticalAligment() const override { return alignment_; }
    void setVerticalAligment(const std::string& a) override { alignment_ = a; }
    std::string text() const override { return text_; }
    void setText(const std::string& t) override { text_ = t; }
    std::shared_ptr<const platform::TextFormat> styleFormat() const override { return format_; }
    void setStyleFormat(std::shared_ptr<const platform::TextFormat> f) override { format_ = std::move(f); }
    bool isReady() const override { return false; }

    // Sends a request on the bus as a label does.
    void ask(const std::string& id) { foundation::Notification::mainNotification()->dispatch(id, this); }

private:
    // Stays null here, so an answer can only arrive through the interface's setters and is read
    // back from text_ and format_.
    std::shared_ptr<platform::Label> label_;
    std::string textID_, style_, collection_, alignment_, text_;
    std::shared_ptr<const platform::TextFormat> format_;
};

class AutoTextManagerTest : public testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        language()->addTextList("mainMenu", {std::make_shared<TextItem>("about_btn_text", "About")});
        // The rule's name is in mixed case and its font list has quotes and a space after the
        // comma; the format test relies on both.
        style()->addCssStyleList(StylesheetHelper::parseStringToStyleList(
            ".popupTitle { color: #F3DD84; font-family: \"Amarante\", \"PT Serif\"; font-size: 18; }"));
        label = std::make_shared<RequestingLabel>();
    }

    std::shared_ptr<RequestingLabel> label;
};

// An id found in its collection gives its text. A missing id and a missing collection both give
// "id@collection", as in "rules_btn_text@mainMenu".
TEST_F(AutoTextManagerTest, AnswersTextRequestsWithTheTextOrTheIdsFallback) {
    auto manager = std::make_shared<AutoTextManager>();
    const struct {
        const char* text;
        const char* collection;
        const char* shown;
    } cases[] = {{"about_btn_text", "mainMenu", "About"},
                 {"rules_btn_text", "mainMenu", "rules_btn_text@mainMenu"},
                 {"about_btn_text", "general", "about_btn_text@general"}};
    // One label and one manager serve all the cases, so an answer has to replace the text left by
    // the case before.
    for (const auto& c : cases) {
        label->setTextID(c.text);
        label->setTextCollection(c.collection);
        label->ask(TextEvent::GET_NEW_TEXT);
        EXPECT_EQ(label->text(), c.shown);
    }
}

TEST_F(AutoTextManagerTest, AnswersFormatRequestsAndKeepsTheFormatForAnUnknownStyle) {
    auto manager = std::make_shared<AutoTextManager>();
    // Finds the rule written as ".popupTitle", so style names match without regard to case.
    label->setStyle("POPUPTITLE");
    label->ask(TextEvent::GET_NEW_CSS_STYLE);
    ASSERT_NE(label->styleFormat(), nullptr);
    EXPECT_EQ(label->styleFormat()->font, "Amarante,PT Serif");
    EXPECT_DOUBLE_EQ(label->styleFormat()->size, 18);
    EXPECT_EQ(label->styleFormat()->color, 0xF3DD84u);

    // Holds the pointer, so the last check shows that the very same format object stays in place,
    // not merely an equal one.
    const auto kept = label->styleFormat();
    label->setStyle("noSuchStyle");
    label->ask(TextEvent::GET_NEW_CSS_STYLE);
    EXPECT_EQ(label->styleFormat(), kept);
}

TEST_F(AutoTextManagerTest, RequestsBeforeOrAfterTheManagerAreLost) {
    label->setTextID("about_btn_text");
    label->setTextCollection("mainMenu");
    label->ask(TextEvent::GET_NEW_TEXT);
    EXPECT_EQ(label->text(), "") << "no manager yet";

    auto manager = std::make_shared<AutoTextManager>();
    // The id and collection could be resolved by now, so the empty text also shows that the
    // earlier request was not kept and answered late.
    label->ask(TextEvent::READY);
    EXPECT_EQ(label->text(), "") << "other ids are ignored";
    // The test still owns the manager after this call, so the silence that follows comes from
    // destroy() and not from the destructor.
    manager->destroy();
    label->ask(TextEvent::GET_NEW_TEXT);
    EXPECT_EQ(label->text(), "");

    auto second = std::make_shared<AutoTextManager>();
    second.reset();  // a manager that goes without destroy leaves the bus too
    label->ask(TextEvent::GET_NEW_TEXT);
    EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace vesk::app
