// The side panels of the game screen driven as a user meets them: sizes on tablet and phone stages, the pointer,
// the log's suit signs and rows, the chat's typing and sending, and the info panel's clock and contract.
#include <gtest/gtest.h>

#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "game/vo/ChatEntryVO.hpp"
#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/InboxTabPanel.hpp"
#include "screens/game/components/InfoTabPanel.hpp"
#include "screens/game/components/ListInboxRenderer.hpp"
#include "screens/game/components/ListLogRenderer.hpp"
#include "screens/game/components/LogLineVO.hpp"
#include "screens/game/components/LogTabPanel.hpp"
#include "screens/game/components/TabMenuPanelEvent.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

// These tests put single panels on the stage without a menu, so the left margin that the menu
// would give comes from the panel helper. They drive a panel through its setters, taps and key
// input, then read its parts, its data collection or the events it raised. Layout tests choose the
// stage or language before building the panel. Where a new text or row must be measured, the test
// first runs a frame, validates the row or calls a method that has to bring the layout up to date
// itself.
class TabPanelsTest : public testing::GameScreenFixture {
protected:
    template <class Panel>
    std::shared_ptr<Panel> panel(double marginLeft = 41) {
        // The margin is set before the panel goes on the stage, so that its first layout already
        // counts it; a phone panel's width depends on it.
        auto p = std::make_shared<Panel>();
        p->setMarginLeft(marginLeft);
        return onStage(p);
    }
};

using MessageList = InboxTabPanel::MessageList;

// Builds a collection in the order given, from pairs of nick and message. The nick may be empty.
std::shared_ptr<MessageList> chat(std::initializer_list<std::pair<const char*, const char*>> lines) {
    auto list = std::make_shared<MessageList>();
    for (const auto& [nick, msg] : lines) list->addItem(std::make_shared<vesk::game::ChatEntryVO>(nick, msg));
    return list;
}

TEST_F(TabPanelsTest, PanelsTakeTheirSizeFromTheStageAndThePhoneFlags) {
    const struct {
        double w, h;
        bool phone;
        double panelW, panelH;
    } cases[] = {{480, 320, false, 288, 132}, {568, 320, true, 517, 310}, {1280, 720, false, 768, 132}};
    for (const auto& c : cases) {
        useStage(c.w, c.h, c.phone);
        auto log = panel<LogTabPanel>();
        auto inbox = panel<InboxTabPanel>();
        for (TabPanel* p : {static_cast<TabPanel*>(log.get()), static_cast<TabPanel*>(inbox.get())}) {
            ASSERT_TRUE(p->isFinalized());
            EXPECT_DOUBLE_EQ(p->panelWidth(), c.panelW) << c.w;
            EXPECT_DOUBLE_EQ(p->panelHeight(), c.panelH) << c.w;
            // Both pictures are read through pointers below, so a missing one has to end the test
            // here.
            ASSERT_TRUE(p->bg() && p->pointer());
            EXPECT_DOUBLE_EQ(p->contentBgMargin(), 15);
            EXPECT_DOUBLE_EQ(p->bg()->x(), p->pointer()->width()) << "the body starts right of the pointer";
            // The panel's width includes the pointer: pointer and body together make up panelW.
            EXPECT_DOUBLE_EQ(p->bg()->width(), c.panelW - p->pointer()->width());
            EXPECT_DOUBLE_EQ(p->bg()->height(), c.panelH);
        }
        // The chat's input row closes the content area at its bottom.
        const auto& input = *inbox->input();
        EXPECT_DOUBLE_EQ(input.y() + input.actualHeight(), inbox->contentY() + inbox->contentHeight());
        // The send button ends where the content area ends on the right, as the input row does at
        // the bottom.
        EXPECT_DOUBLE_EQ(inbox->sendButton()->x() + inbox->sendButton()->actualWidth(),
                         inbox->contentX() + inbox->contentWidth());
    }
}

TEST_F(TabPanelsTest, ThePointerPointsAtAStagePointWhereverThePanelIs) {
    auto log = panel<LogTabPanel>();
    log->setPosition(40, 37);
    // The point is in stage coordinates while the panel is 37 down, so inside the panel the
    // pointer's top must be 200 - 37 less half its height. Taking 200 as the panel's own y would
    // put it 37 too low.
    log->positionPointer({0, 200});
    const auto& pointer = *log->pointer();
    EXPECT_DOUBLE_EQ(pointer.localToGlobal({0, 0}).y + std::floor(pointer.height() / 2), 200);
    // The point's x of 0 lies 40 left of the moved panel, and the pointer must not follow it
    // there.
    EXPECT_DOUBLE_EQ(pointer.x(), 0) << "only its height changes";
}

TEST_F(TabPanelsTest, LogLinesGetTheSuitSignsInTurnAndAClearStartsAgainAtTheSpade) {
    auto log = panel<LogTabPanel>();
    const auto sign = [&](std::size_t i) { return log->lines()->itemAs<LogLinePtr>(i)->icon; };
    // Clearing first also checks that an empty clear does not move the sign count: the first line
    // added next still gets the spade.
    log->clearLog();
    EXPECT_EQ(log->lines()->length(), 0u) << "clearing an empty log leaves it empty";
    // Five lines for four signs, so the fifth shows the turn going round to the spade.
    for (int i = 0; i < 5; ++i) log->addLogMessage("line " + std::to_string(i));
    const char* expected[] = {"log_sign_spade", "log_sign_heart", "log_sign_club", "log_sign_diamond", "log_sign_spade"};
    for (std::size_t i = 0; i < 5; ++i) {
        // Without this, a null icon would equal a null texture and the comparison below could pass
        // with no picture at all.
        ASSERT_TRUE(sign(i)) << expected[i];
        EXPECT_EQ(sign(i), GamePictures::texture(expected[i])) << i;
    }
    // This line takes the heart, so without a restart the line after the clear would get the club.
    log->addLogMessage("sixth");
    log->clearLog();
    log->addLogMessage("after the clear");
    ASSERT_EQ(log->lines()->length(), 1u);
    EXPECT_EQ(sign(0), GamePictures::texture("log_sign_spade"));
}

TEST_F(TabPanelsTest, ALogRowFollowsItsTextAndTheIconIsCentredOnIt) {
    auto log = panel<LogTabPanel>();
    log->addLogMessage(std::string(200, 'x'));  // wraps into several lines at the row's width
    log->addLogMessage("short");
    frame();
    auto* row = dynamic_cast<ListLogRenderer*>(log->list()->itemToItemRenderer(0));
    ASSERT_NE(row, nullptr);
    const double iconW = row->icon()->width();
    const double textHeight = row->text()->label()->actualHeight();
    // A one-line label in the list's text style gives the height to measure the wrapped text and
    // the short row against.
    auto oneLine = FixedLabel::make("inboxListMessage", 0, "x");
    ASSERT_GE(textHeight, 3 * FixedLabel::height(*oneLine)) << "the long line wraps";
    EXPECT_DOUBLE_EQ(row->actualHeight(), textHeight + 10);
    // The row has 5 points, the icon, 5 points, then the text. As the text starts at 10 + iconW
    // and is this wide, its box ends exactly at the row's right edge.
    EXPECT_DOUBLE_EQ(row->text()->w(), row->actualWidth() - (5 + iconW + 5));
    EXPECT_DOUBLE_EQ(row->text()->x(), 10 + iconW);
    EXPECT_LE(row->text()->x() + row->text()->label()->actualWidth(), row->actualWidth()) << "no text past the row";
    // The icon is centred in the row less 5 points above and below. In a row 60 high, an icon 14
    // high would sit at 5 + 25 - 7 = 23.
    EXPECT_DOUBLE_EQ(row->icon()->y(), 5 + std::floor((row->actualHeight() - 10) / 2) - std::floor(row->icon()->height() / 2));

    // A reused row shows a short record at the short record's height.
    row->setData(log->lines()->getItemAt(1));
    // Lays the row out now instead of at the next frame, so the height read below belongs to the
    // short record.
    row->validate();
    EXPECT_DOUBLE_EQ(row->actualHeight(), FixedLabel::height(*oneLine) + 10);
    EXPECT_EQ(row->text()->text(), "short");
}

TEST_F(TabPanelsTest, TypingEnablesSendAndSendingRaisesTheTextOnceAndEmptiesTheInput) {
    auto inbox = panel<InboxTabPanel>();
    std::vector<std::string> sent;
    inbox->addEventListener(TabMenuPanelEvent::INBOX_PANEL_SEND, "sent",
                            [&](platform::Event& e) { sent.push_back(e.dataAs<std::string>()); });
    auto& input = *inbox->input();
    auto& send = *inbox->sendButton();
    EXPECT_FALSE(send.isEnabled()) << "disabled at start";
    tap(input);
    input.insertText("h");
    EXPECT_TRUE(send.isEnabled());
    // Removes the only letter, so the input is empty again and the button must follow it back to
    // disabled.
    input.handleKey(platform::FocusManager::Key::BACKSPACE);
    EXPECT_FALSE(send.isEnabled());
    input.insertText("  ");
    EXPECT_TRUE(send.isEnabled()) << "blanks count as text";
    // Goes in after the two blanks already typed, which is why the sent text begins with them.
    input.insertText("<b>hi</b> & bye");
    frame();
    tap(send);
    // The first tap emptied the input and disabled the button, so this one must raise nothing; a
    // second entry in sent would show that it did.
    tap(send);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "  <b>hi</b> & bye") << "sent as typed, not trimmed";
    EXPECT_EQ(input.text(), "");
    EXPECT_FALSE(send.isEnabled());
}

TEST_F(TabPanelsTest, TheChatListFollowsItsCollectionAndShowsOtherSeatsTextsPlainAndWrapped) {
    auto inbox = panel<InboxTabPanel>();
    auto first = chat({{"Anna", "hello"}});
    inbox->setMsgList(first);
    frame();
    ASSERT_EQ(inbox->list()->dataProvider()->length(), 1u);

    // One long word without a space, so it stays inside the row only if the label can break within
    // a word.
    const std::string longNick(120, 'N');
    first->addItem(std::make_shared<vesk::game::ChatEntryVO>(longNick, "<i>not markup</i>"));
    frame();
    ASSERT_EQ(inbox->list()->dataProvider()->length(), 2u) << "a line added to the collection shows";
    auto* row = dynamic_cast<ListInboxRenderer*>(inbox->list()->itemToItemRenderer(1));
    // The cast gives null both when the row has no renderer and when the renderer is of another
    // type; either ends the test before the row is read.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->message()->text(), "<i>not markup</i>");
    EXPECT_LE(row->nick()->label()->actualWidth(), row->actualWidth() - 10) << "a long nick wraps inside the row";
    auto oneLine = FixedLabel::make("inboxListNick", 0, "N");
    EXPECT_GT(row->nick()->label()->actualHeight(), FixedLabel::height(*oneLine));
    EXPECT_DOUBLE_EQ(row->message()->y(), 5 + row->nick()->label()->actualHeight());
    // From top to bottom the row is 5 points, the nick, the message and 5 points, so its height
    // grows with both texts.
    EXPECT_DOUBLE_EQ(row->actualHeight(), row->message()->y() + row->message()->label()->actualHeight() + 5);
    EXPECT_DOUBLE_EQ(row->actualWidth(), inbox->list()->actualWidth());

    auto second = chat({{"Bruno", "one"}, {"Cita", "two"}, {"", "three"}});
    inbox->setMsgList(second);
    frame();
    ASSERT_EQ(inbox->list()->dataProvider()->length(), 3u) << "a new collection shows at once";
    // Goes into the collection that was replaced; a panel still listening to it could show a
    // fourth line.
    first->addItem(std::make_shared<vesk::game::ChatEntryVO>("Anna", "late"));
    EXPECT_EQ(inbox->list()->dataProvider()->length(), 3u) << "the old collection is no longer followed";
    auto* empty = dynamic_cast<ListInboxRenderer*>(inbox->list()->itemToItemRenderer(2));
    ASSERT_NE(empty, nullptr);
    EXPECT_DOUBLE_EQ(empty->message()->y(), 5) << "an empty nick takes no line";
}

TEST_F(TabPanelsTest, ScrollingToTheEndBringsTheLastLineIntoViewAndLeavesAShortListAtTheTop) {
    auto inbox = panel<InboxTabPanel>();
    auto list = chat({{"Anna", "one"}});
    inbox->setMsgList(list);
    // With one line there is nothing to scroll, and the position has to stay at 0.
    inbox->scrollToEnd();
    EXPECT_DOUBLE_EQ(inbox->list()->verticalScrollPosition(), 0);
    for (int i = 0; i < 30; ++i) list->addItem(std::make_shared<vesk::game::ChatEntryVO>("Bruno", std::to_string(i)));
    // No frame runs between adding the lines and this call, so it must reckon with the new rows
    // itself and not with the end known from the last layout.
    inbox->scrollToEnd();
    EXPECT_GT(inbox->list()->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(inbox->list()->verticalScrollPosition(), inbox->list()->maxVerticalScrollPosition());
    // One line plus thirty makes 31, so index 30 is the last.
    EXPECT_NE(inbox->list()->itemToItemRenderer(30), nullptr);
}

TEST_F(TabPanelsTest, TheInfoPanelClockCountsFromItsLayout) {
    auto info = panel<InfoTabPanel>();
    frame();
    ASSERT_TRUE(info->isFinalized());
    const auto time = info->gameTimeRow()->valueText();
    // Before the first tick the text has three digits for the hours; from the first second on it
    // has two.
    EXPECT_EQ(time->text(), "000:00:00");
    const struct {
        double seconds;
        const char* shown;
    } steps[] = {{1, "00:00:01"}, {2, "00:00:02"}};
    double passed = 0;
    for (const auto& s : steps) {
        // Advances by the difference only, in milliseconds: the second step moves (2 - 1) * 1000,
        // not another two seconds.
        platform::Clock::main().advance((s.seconds - passed) * 1000.0);
        passed = s.seconds;
        EXPECT_EQ(time->text(), s.shown);
    }
    // A disposed panel's clock stops: nothing fires into it.
    info->removeFromParent();
    info->dispose();
    // There is no check after this; the test passes if five more seconds can go by without trouble
    // once the panel is gone.
    platform::Clock::main().advance(5000);
}

TEST_F(TabPanelsTest, TheContractShowsNothingBeforeTheFirstRoundAndIsFetchedAgainEachTime) {
    auto info = panel<InfoTabPanel>();
    frame();
    const auto& value = *info->contractRow()->valueText();
    EXPECT_EQ(value.text(), "");
    const struct {
        const char* type;
        const char* id;
    } cases[] = {{"standard", "normal_text"}, {"vesk", "vesk_text"}, {"maza_vesk", "maza_vesk_text"},
                 {"galds", "galds_text"}, {"unknown", "normal_text"}};
    for (const auto& c : cases) {
        info->setGameType(c.type);
        frame();
        EXPECT_EQ(value.text(), text(c.id, "info_panel")) << c.type;
        // Two missing texts would compare equal above, so the shown one must also have content.
        EXPECT_FALSE(value.text().empty()) << c.type;
    }
    // The same id again reads the text again.
    language()->addTextList("info_panel", {std::make_shared<app::TextItem>("galds_text", "Galds!")});
    info->setGameType("galds");
    frame();
    EXPECT_EQ(value.text(), "Galds!");

    info->setPlayedRounds(12);
    EXPECT_EQ(info->roundsRow()->valueText()->text(), "12");
}

TEST_F(TabPanelsTest, TheInfoPanelLinesItsValuesUpAndEndsAtItsBottomSeparator) {
    for (const auto* code : {"en", "lv", "de", "ru"}) {
        // The row labels have other widths in each language, so the language is set before the
        // panel is built and measured.
        useLanguage(code);
        auto info = panel<InfoTabPanel>();
        frame();
        ASSERT_TRUE(info->isFinalized()) << code;
        // The widest label is known only after all three rows are measured, hence two passes. With
        // labels 60, 80 and 70 wide, all the values would start at 90.
        double widest = 0;
        for (const auto& row : {info->gameTimeRow(), info->contractRow(), info->roundsRow()}) {
            widest = std::max(widest, row->typeText()->label()->actualWidth());
        }
        for (const auto& row : {info->gameTimeRow(), info->contractRow(), info->roundsRow()}) {
            EXPECT_DOUBLE_EQ(row->valueText()->x(), widest + 10) << code << ": the values start at one x";
        }
        const auto& bottom = *info->bottomSeparator();
        EXPECT_DOUBLE_EQ(info->contentHeight(), bottom.y() + bottom.height()) << code;
        EXPECT_DOUBLE_EQ(info->panelHeight(), info->contentHeight() + 10);
        // 640 stands for the stage's width here, so the fixed part is 384 + 10 + 15 = 409, to
        // which contentX is added.
        EXPECT_DOUBLE_EQ(info->panelWidth(), 0.6 * 640 + 10 + info->contentX() + 15);
        // contentX is left out of this sum, unlike the one for the chat's send button: the help
        // button's x counts from the content area's left edge.
        EXPECT_DOUBLE_EQ(info->helpButton()->x() + info->helpButton()->actualWidth(), info->contentWidth() - 5);
        info->removeFromParent();
        info->dispose();
    }
}

TEST_F(TabPanelsTest, TheHelpButtonAsksForHelpUnlessBlocked) {
    auto info = panel<InfoTabPanel>();
    frame();
    int asked = 0;
    info->addEventListener(TabMenuPanelEvent::INFO_PANEL_SHOW_HELP, "help", [&](platform::Event&) { ++asked; });
    tap(*info->helpButton());
    EXPECT_EQ(asked, 1);
    info->blockHelpButton();
    // The count staying at 1 shows that the blocked button raised nothing, and the 2 at the end
    // that this tap was not saved up for the unblocking.
    tap(*info->helpButton());
    EXPECT_EQ(asked, 1);
    info->unblockHelpButton();
    tap(*info->helpButton());
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace vesk::screens::game
