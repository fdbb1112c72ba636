// The table's parts laid out as the game screen shows them, drawn with the app's real pictures, deck, texts and
// fonts on the offscreen renderer at 1280 x 720 and, as a phone, at 800 x 480: a full hand, a trick on the table,
// the three plates with nicks, the declarer's crown and the turn highlight, the arrow with its text and the open
// box with two cards. Regions are checked one by one; the frames are saved under the build's screenshots/ in each
// of the four languages for people to look at.
#include <cmath>

#include "app/domain/AppConstants.hpp"
#include "app/view/Background.hpp"
#include "screens/game/components/Chest.hpp"
#include "screens/game/components/Desk.hpp"
#include "screens/game/components/MovementIndicator.hpp"
#include "screens/support/DrawnScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::Screen;

class TableScreenshotTest : public testing::DrawnScreenFixture {
protected:
    void TearDown() override {
        game::Card::HAND_CARD_SCALE = 0.5;
        DrawnScreenFixture::TearDown();
    }

    std::shared_ptr<game::Card> handCard(const std::string& id) {
        auto card = std::make_shared<game::Card>();
        auto vo = std::make_shared<vesk::game::CardVO>(id);
        vo->setImg(assets->getTexture(id));
        card->setData(vo);
        card->setName(id);
        card->setAlpha(1.0);
        return card;
    }

    static bool paper(std::uint32_t c) { return ch(c, 16) > 220 && ch(c, 8) > 210 && ch(c, 0) > 190; }
    static bool blueish(std::uint32_t c) { return ch(c, 0) > ch(c, 16) + 30 && ch(c, 0) > ch(c, 8); }
    static bool goldish(std::uint32_t c) { return ch(c, 16) > 150 && ch(c, 8) > 120 && ch(c, 0) < 120; }
};

TEST_P(TableScreenshotTest, TheLaidOutTableInEveryLanguage) {
    const double w = app::AppConstants::stageWidth(), h = app::AppConstants::stageHeight();
    const bool phone = GetParam().phone;
    if (phone) game::Card::HAND_CARD_SCALE = 0.7;
    const double offset = phone ? 0.5 : 0.75;
    auto background =
        std::make_shared<app::Background>(assets->getTexture("bg_2x_left"), assets->getTexture("bg_2x_right"));
    stage->addChildAt(background, 0);

    for (const std::string code : {"lv", "en", "de", "ru"}) {
        SCOPED_TRACE(code);
        // A language change builds the screen anew, as the app does.
        useLanguage(code);
        view = std::make_shared<foundation::ExtendedSprite>();
        stage->addChild(view);
        hand = std::make_shared<foundation::ExtendedSprite>();

        // The table in the upper right corner with the arrow centred on it; two cards of the trick played, the
        // user's turn.
        auto desk = std::make_shared<Desk>();
        desk->setPosition(w - 178 - 8, 6);
        view->addChild(desk);
        auto arrow = std::make_shared<MovementIndicator>();
        view->addChild(arrow);
        arrow->setPosition(desk->x() + std::floor((desk->w() - arrow->w()) / 2),
                           desk->y() + std::floor((desk->h() - arrow->h()) / 2));
        // A ten-letter nick on the arrow's longest text.
        const char* nicks[3] = {"Anna", "Aleksandrs", "Ilze"};
        for (unsigned i = 0; i < 3; ++i) desk->addPlayer(nicks[i], i);
        desk->setPlayerRole("lielais", 1);
        desk->addCard(assets->getTexture("queen_club"), 0);
        desk->addCard(assets->getTexture("ace_heart"), 1);
        desk->setCurrentPlayer(2);
        arrow->rotateTo(180);
        arrow->showText("user_takes_cards", nicks[1]);

        // The hand: ten cards, the rightmost one's right edge 5 points from the stage's edge.
        view->addChild(hand);
        const char* ids[10] = {"queen_diamond", "jack_heart", "jack_diamond", "ace_diamond", "10_club",
                               "king_club", "9_spade", "ace_spade", "king_heart", "9_heart"};
        std::vector<std::shared_ptr<game::Card>> cards;
        double x = w - 5;
        for (int i = 9; i >= 0; --i) {
            auto card = handCard(ids[i]);
            const double cw = card->cardWidth(), chh = card->cardHeight();
            card->setPivotX(i == 9 ? cw / card->scaleX() : 0);
            card->setPivotY(chh / card->scaleY());
            card->setY(phone ? h + std::floor(chh / 2) : h);
            hand->addChildAt(card, 0);
            card->setX(x);
            if (i == 9) x -= cw;
            x -= cw * offset;
            cards.insert(cards.begin(), card);
        }
        EXPECT_GE(cards.front()->getBounds(nullptr).x, 0.0) << "ten cards fit the hand";

        // The box, open, with the two cards to bury, left of the table.
        auto chest = std::make_shared<Chest>();
        view->addChild(chest);
        chest->setPosition(std::floor((desk->x() - chest->w()) / 2), phone ? 20 : 60);
        chest->open();
        for (const char* id : {"king_diamond", "7_diamond"}) chest->addCard(handCard(id));

        frame(500);
        frame(1200);  // the ring half grown
        draw();
        ASSERT_TRUE(app->window().renderer().saveScreenshot(shotName("table", code)));

        // The played cards lie on their plates, faces up; the own seat's plate shows its turn ring.
        for (unsigned i = 0; i < 2; ++i) {
            const auto r = desk->seatCard(i)->getBounds(nullptr);
            EXPECT_TRUE(paper(at(r.x + r.width - 4, r.y + r.height / 2 + 12))) << "played card " << i;
        }
        const auto* own = desk->plate(2);
        const double ownX = desk->x() + own->x(), ownY = desk->y() + own->y();
        const auto ring = at(ownX + own->w() / 2 + 16, ownY + own->headerMargin() + 34);
        EXPECT_TRUE(blueish(ring)) << std::hex << ring;
        // The own seat's name plate is marked, the others are not.
        EXPECT_TRUE(blueish(at(ownX + 3, ownY + own->h() - 4))) << std::hex << at(ownX + 3, ownY + own->h() - 4);
        const auto* next = desk->plate(0);
        EXPECT_FALSE(blueish(at(desk->x() + next->x() + 3, desk->y() + next->y() + next->h() - 4)));
        // The declarer's crown over plate 1.
        const auto* declarer = desk->plate(1);
        const auto crown = at(desk->x() + declarer->x() + declarer->w() / 2, desk->y() + declarer->y() + 15);
        EXPECT_TRUE(goldish(crown)) << std::hex << crown;
        // The shield in the middle of the table.
        EXPECT_TRUE(paper(at(arrow->x() + 8, arrow->y() + arrow->h() / 2)));
        // The hand's rightmost card ends 5 points from the edge.
        const auto last = cards.back()->getBounds(nullptr);
        EXPECT_NEAR(last.x + last.width, w - 5, 0.01);
        EXPECT_TRUE(paper(at(last.x + last.width - 4, h - 3)));
        EXPECT_TRUE(baize(at(w - 2, h - 3)));
        // The box's front holds the cards' lower halves; their tops show above it.
        ASSERT_EQ(chest->cards().size(), 2u);
        const auto boxCard = chest->cards().front()->getBounds(nullptr);
        EXPECT_TRUE(paper(at(boxCard.x + boxCard.width / 2, boxCard.y + 6)));
        EXPECT_FALSE(paper(at(boxCard.x + boxCard.width / 2, boxCard.y + boxCard.height - 4)));

        for (auto& card : cards) card->dispose();
        view->dispose();
        stage->removeChild(view.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TableScreenshotTest,
                         ::testing::Values(Screen{1280, 720, false}, Screen{800, 480, true}), testing::screenName);

}  // namespace
}  // namespace vesk::screens::game
