// The tab menu driven by taps: one panel at a time, the chat's unread mark, blocking, the chat line re-raised,
// and where the buttons and panels sit on tablet and phone stages.
#include <gtest/gtest.h>

#include "game/vo/ChatEntryVO.hpp"
#include "platform/display/Juggler.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/LogLineVO.hpp"
#include "screens/game/components/TabMenu.hpp"
#include "screens/game/components/TabMenuEvent.hpp"
#include "screens/game/components/TabMenuPanelEvent.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

// Each test puts a menu on the fixture's stage, taps its buttons and reads back the current panel,
// the panels' visible flags, the events raised or the positions. makeMenu gives the menu its panel
// container and message list before the menu goes on the stage, then runs a frame. The message
// list is one per test, so lines added to it remain for a later menu, while the container is
// replaced by each makeMenu call. Tests that loop over cases dispose of the old menu before
// building the next.
class TabMenuTest : public testing::GameScreenFixture {
protected:
    std::shared_ptr<TabMenu> makeMenu() {
        container = std::make_shared<foundation::ExtendedSprite>();
        stage->addChild(container);
        auto m = std::make_shared<TabMenu>();
        m->setPanelContainer(container);
        m->setMessageList(messages);
        stage->addChild(m);
        frame();
        return m;
    }
    // Letters other than l and c give the info button, so a mistyped letter in a tap string
    // presses info rather than failing.
    platform::Button& button(TabMenu& m, char which) {
        if (which == 'l') return *m.logButton();
        if (which == 'c') return *m.inboxButton();
        return *m.infoButton();
    }
    static std::string openName(const TabMenu& m) { return m.currentPanel() ? m.currentPanel()->name() : "none"; }
    // Counts the visible flags themselves and does not ask currentPanel, so a panel left showing
    // after a switch is caught even when the menu names the right one.
    static int visiblePanels(const TabMenu& m) {
        return int(m.logPanel()->visible()) + int(m.inboxPanel()->visible()) + int(m.infoPanel()->visible());
    }

    std::shared_ptr<foundation::ExtendedSprite> container;
    std::shared_ptr<InboxTabPanel::MessageList> messages = std::make_shared<InboxTabPanel::MessageList>();
};

TEST_F(TabMenuTest, TheButtonsOpenCloseAndSwitchOnePanelAtATime) {
    // For "lic" the log opens, info takes its place, then the chat takes info's place: INBOX_PANEL
    // is open and one panel is visible. A doubled letter closes what it opened.
    const struct {
        const char* taps;  // l log, c chat, i info
        const char* open;
    } cases[] = {{"l", "LOG_PANEL"}, {"ll", "none"}, {"li", "INFO_PANEL"}, {"lic", "INBOX_PANEL"},
                 {"cc", "none"}, {"icl", "LOG_PANEL"}, {"ii", "none"}};
    for (const auto& c : cases) {
        auto m = makeMenu();
        for (const char* t = c.taps; *t; ++t) tap(button(*m, *t));
        EXPECT_EQ(openName(*m), c.open) << c.taps;
        EXPECT_EQ(visiblePanels(*m), std::string(c.open) == "none" ? 0 : 1) << c.taps;
        // Panels switch at once: nothing is left sliding on a closed one.
        for (const TabPanel* p : {static_cast<TabPanel*>(m->logPanel().get()), static_cast<TabPanel*>(m->inboxPanel().get()),
                                  static_cast<TabPanel*>(m->infoPanel().get())}) {
            EXPECT_FALSE(platform::Juggler::main().containsTweens(p)) << c.taps;
        }
        // The next case must start with no panel open, so this menu leaves the stage before
        // another is built.
        m->removeFromParent();
        m->dispose();
    }
}

TEST_F(TabMenuTest, PanelsOpenByIdAndAnUnknownIdMeansTheLog) {
    auto m = makeMenu();
    m->showPanelByID(TabMenu::INFO_PANEL);
    EXPECT_EQ(openName(*m), "INFO_PANEL");
    m->showPanelByID(TabMenu::INFO_PANEL);
    EXPECT_EQ(openName(*m), "none") << "the open panel's id closes it";
    // Nothing is open at this point, so the log seen next was opened by the unknown id and was not
    // simply left over.
    m->showPanelByID("NO_SUCH_PANEL");
    EXPECT_EQ(openName(*m), "LOG_PANEL");
    m->closeCurrentPanel();
    EXPECT_EQ(visiblePanels(*m), 0);
}

TEST_F(TabMenuTest, BlockingDisablesTheButtonsAndLeavesAnOpenPanelOpen) {
    auto m = makeMenu();
    tap(*m->logButton());
    m->setBlocked(true);
    // Unblocked, this tap would close the log and the next would switch to info. The log still
    // being open shows that neither got through.
    tap(*m->logButton());
    tap(*m->infoButton());
    EXPECT_EQ(openName(*m), "LOG_PANEL");
    EXPECT_FALSE(m->inboxButton()->isEnabled());
    m->setBlocked(false);
    tap(*m->infoButton());
    EXPECT_EQ(openName(*m), "INFO_PANEL");

    // A flag set before the menu is built holds for the new buttons.
    auto early = std::make_shared<TabMenu>();
    // The container comes from the makeMenu call at the top of this test; without that call it
    // would be null here.
    early->setPanelContainer(container);
    early->setBlocked(true);
    onStage(early);
    EXPECT_FALSE(early->logButton()->isEnabled());
}

TEST_F(TabMenuTest, TheUnreadMarkShowsForALineWhileTheChatIsClosedAndGoesWhenItOpens) {
    auto m = makeMenu();
    auto& mark = *m->inboxButton();
    ASSERT_TRUE(mark.alertIcon()) << "the theme gives the button its mark";
    EXPECT_FALSE(mark.isMessageIconShown());
    // The mark's right edge stays at least 7 points inside the button's right edge.
    EXPECT_LE(mark.alertIcon()->x() + mark.alertIcon()->width(), mark.actualWidth() - 7);

    tap(*m->logButton());
    // The lines arrive while the log is open, so the chat is closed. There are many of them so
    // that the end of the list is a different place from its top; otherwise the scroll check below
    // would pass without any scrolling.
    for (int i = 0; i < 40; ++i) messages->addItem(std::make_shared<vesk::game::ChatEntryVO>("Anna", std::to_string(i)));
    m->showInboxIcon();
    EXPECT_TRUE(mark.isMessageIconShown());
    tap(mark);
    EXPECT_FALSE(mark.isMessageIconShown()) << "opening the chat hides the mark";
    const auto& list = *m->inboxPanel()->list();
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition());

    messages->addItem(std::make_shared<vesk::game::ChatEntryVO>("Bruno", "while open"));
    // The same call that raised the mark before now meets an open chat, where its visible effect
    // is the scroll to the new line.
    m->showInboxIcon();
    EXPECT_FALSE(mark.isMessageIconShown()) << "no mark while the chat is open";
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), list.maxVerticalScrollPosition()) << "but the list scrolls";
    // A mark request made while the chat was open must not be kept and shown once it closes.
    tap(mark);
    EXPECT_FALSE(mark.isMessageIconShown()) << "closing the chat shows no mark";
}

TEST_F(TabMenuTest, ALineTypedInTheChatIsRaisedByTheMenuAndTheHelpRequestToo) {
    auto m = makeMenu();
    std::vector<std::string> raised;
    m->addEventListener(TabMenuEvent::ADD_MESSAGE, "add", [&](platform::Event& e) { raised.push_back(e.dataAs<std::string>()); });
    int help = 0;
    m->addEventListener(TabMenuPanelEvent::INFO_PANEL_SHOW_HELP, "help", [&](platform::Event&) { ++help; });
    tap(*m->inboxButton());
    // The chat was opened just now; a frame passes before its input and send button are used.
    frame();
    auto& input = *m->inboxPanel()->input();
    tap(input);
    input.insertText("Sveiki!");
    tap(*m->inboxPanel()->sendButton());
    // Comparing the whole vector checks the text and also that the event came exactly once.
    EXPECT_EQ(raised, std::vector<std::string>{"Sveiki!"});
    EXPECT_EQ(messages->length(), 0u) << "the menu does not add the line itself";
    tap(*m->infoButton());
    frame();
    tap(*m->infoPanel()->helpButton());
    EXPECT_EQ(help, 1);
}

TEST_F(TabMenuTest, SettingTheRoundCountEmptiesTheLogAndTheSignsStartAgain) {
    auto m = makeMenu();
    m->addLogMessage("one");
    m->addLogMessage("two");
    // The two lines before took the spade and the heart. If the sign count went on after the
    // clearing, "three" would get the club; the spade shows that it began again.
    m->setPlayedRounds(3);
    EXPECT_EQ(m->logPanel()->lines()->length(), 0u);
    EXPECT_EQ(m->infoPanel()->roundsRow()->valueText()->text(), "3");
    m->addLogMessage("three");
    EXPECT_EQ(m->logPanel()->lines()->itemAs<LogLinePtr>(0)->icon, GamePictures::texture("log_sign_spade"));
}

TEST_F(TabMenuTest, ButtonsAndPanelsSitByTheStageOnTabletAndPhone) {
    const struct {
        double w, h;
        bool phone;
    } stages[] = {{480, 320, false}, {568, 320, true}, {1280, 720, false}, {800, 480, true}};
    for (const auto& s : stages) {
        // The stage is set before the menu is built, so the first layout already uses these sizes.
        useStage(s.w, s.h, s.phone);
        auto m = makeMenu();
        frame();
        const auto& log = *m->logButton();
        const auto& chat = *m->inboxButton();
        const auto& info = *m->infoButton();
        // On the 480 x 320 stage the log button's top is at 160 + 10 = 170. The chat and info
        // buttons follow below, each 2 points under the one before.
        EXPECT_DOUBLE_EQ(log.y(), std::floor(s.h / 2) + 10) << s.w;
        EXPECT_DOUBLE_EQ(chat.y(), log.y() + log.actualHeight() + 2);
        EXPECT_DOUBLE_EQ(info.y(), chat.y() + chat.actualHeight() + 2);
        const double infoBottom = info.y() + info.actualHeight();
        for (TabPanel* p : {static_cast<TabPanel*>(m->logPanel().get()), static_cast<TabPanel*>(m->inboxPanel().get()),
                            static_cast<TabPanel*>(m->infoPanel().get())}) {
            ASSERT_TRUE(p->isFinalized()) << p->name();
            EXPECT_DOUBLE_EQ(p->x(), info.actualWidth()) << p->name();
            EXPECT_DOUBLE_EQ(p->marginLeft(), log.actualWidth() + 1);
            // A panel whose bottom is level with the info button's bottom has its top at
            // infoBottom - panelHeight. That place is used only when the top is then more than 5
            // points down the stage; a taller panel is centred on the stage's height instead.
            if (p->panelHeight() < infoBottom - 5) {
                EXPECT_DOUBLE_EQ(p->y() + p->panelHeight(), infoBottom) << s.w << " " << p->name();
            } else {
                EXPECT_DOUBLE_EQ(p->y(), std::floor(s.h / 2) - std::floor(p->panelHeight() / 2)) << s.w << " " << p->name();
            }
            EXPECT_GE(p->y(), 0) << s.w << " " << p->name() << ": no panel leaves the stage";
            EXPECT_LE(p->y() + p->panelHeight(), s.h) << s.w << " " << p->name();
        }
        if (s.phone) {
            // With a panel 310 high on the 320 stage, centring gives 160 - 155 = 5.
            EXPECT_DOUBLE_EQ(m->logPanel()->y(), 5) << "a phone panel is centred, 5 points from the top";
        }
        // Each pointer points at the middle of its own button.
        const std::pair<TabPanel*, const platform::Button*> pairs[] = {
            {m->logPanel().get(), &log}, {m->inboxPanel().get(), &chat}, {m->infoPanel().get(), &info}};
        for (const auto& [panel, b] : pairs) {
            const auto& pointer = *panel->pointer();
            // The left side is a stage position and the right side is the button's own y, so the
            // two agree only while the menu sits at the top of the stage.
            EXPECT_DOUBLE_EQ(pointer.localToGlobal({0, 0}).y + std::floor(pointer.height() / 2),
                             b->y() + std::floor(b->actualHeight() / 2)) << panel->name();
        }
        m->removeFromParent();
        m->dispose();
        // makeMenu adds the container to the stage beside the menu, so removing the menu does not
        // take it away.
        container->removeFromParent();
    }
}

}  // namespace
}  // namespace vesk::screens::game
