/*
 * Checks how the box keeps two separate records of a card: its own list, which decides whether it
 * is full and whether the buttons show, and the display container, which decides what is drawn.
 * The fixture puts one box and three hand cards on the view, and each test moves cards through the
 * box and reads back positions, visibility and both records. Taps on the two buttons arrive as
 * events and are collected in heard. Putting cards back takes two calls in order: out of the
 * container first, then out of the list.
 */
#include "screens/game/components/Chest.hpp"

#include <cmath>

#include "screens/game/components/ChestEvent.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

class ChestTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        useThemedAppContent();
        chest = std::make_shared<Chest>();
        chest->setPosition(200, 150);
        view->addChild(chest);
        chest->addEventListener(ChestEvent::CONFIRM, "c", [this](platform::Event&) { heard.push_back("confirm"); });
        chest->addEventListener(ChestEvent::RESET, "r", [this](platform::Event&) { heard.push_back("reset"); });
        // The cards start as children of the hand with a bottom-left pivot, so the box has to take
        // over cards laid out for another parent. A refused card can then be recognised by its
        // parent, which is still the hand.
        for (const char* id : {"ace_heart", "9_club", "king_spade"}) {
            auto card = makeCard(id);
            card->alignPivot(0, testing::FACE_HEIGHT);  // as in the hand: bottom-left
            hand->addChild(card);
            cards.push_back(card);
        }
        frame(0);
    }

    bool buttonsShown() const { return chest->confirmButton()->visible() && chest->cancelButton()->visible(); }

    std::shared_ptr<Chest> chest;
    std::vector<std::shared_ptr<Card>> cards;
    std::vector<std::string> heard;
};

TEST_F(ChestTest, BuildsWithButtonsAboveTheBoxAndTheFrontBelowIt) {
    auto* open = chest->openBox();
    auto* front = chest->front();
    EXPECT_EQ(chest->confirmButton()->y(), 0.0);
    EXPECT_EQ(open->y(), chest->confirmButton()->height() + 4);
    EXPECT_EQ(front->y(), open->y() + open->height());
    // The lid reaches 3 points over the front's top edge: with the front at y 100 and a lid 40
    // high, the lid starts at 63 and ends at 103.
    EXPECT_EQ(chest->lid()->y(), front->y() - chest->lid()->height() + 3);
    EXPECT_EQ(chest->cancelButton()->x() - chest->confirmButton()->x() - chest->confirmButton()->width(), 16.0);
    EXPECT_EQ(chest->w(), front->width());
    EXPECT_EQ(chest->h(), front->y() + front->height());
    EXPECT_TRUE(chest->lid()->visible());
    EXPECT_FALSE(open->visible());
    EXPECT_EQ(chest->dragDropTargetID(), "chest");
}

TEST_F(ChestTest, TakesTwoCardsRefusesAThirdAndOffersItsButtonsWhenFull) {
    chest->open();
    EXPECT_TRUE(chest->addCard(cards[0]));
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(chest->addCard(cards[1]));
    EXPECT_TRUE(chest->isFull());
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(chest->addCard(cards[2])) << "two cards are buried, not three";
    EXPECT_EQ(cards[2]->parent(), hand.get());
    EXPECT_EQ(chest->cards().size(), 2u);
    // The front covers the cards' lower halves: it is the top of the box.
    auto* front = chest->front();
    EXPECT_GT(chest->getChildIndex(front), chest->getChildIndex(chest->cardContainer()));

    // Equal gaps at both sides and between the two cards, their middles on the front's top edge.
    const double cardW = cards[0]->width();
    // Both truncations matter for the exact comparison below. With a front 200 wide and cards 70.5
    // wide, 200 - 141 leaves 59, a third of it is 19.67 and the gap becomes 19; the cards then
    // stand at 19 and 108.5.
    const double gap = std::trunc((front->width() - std::trunc(2 * cardW)) / 3);
    EXPECT_EQ(cards[0]->x(), gap);
    EXPECT_EQ(cards[1]->x(), 2 * gap + cardW);
    // Bounds in the box's own space can be compared with the front's y whatever the card's pivot
    // or the container's offset.
    const platform::Rectangle r = cards[0]->getBounds(chest.get());
    EXPECT_NEAR(r.y + r.height / 2, front->y(), 1.0);
}

TEST_F(ChestTest, TakingOutOneCardKeepsTheOtherAndTheNextCardLaysBothOutAgain) {
    // The box is never opened in this test: filling it, and offering the buttons, depends on the
    // number of cards and not on the lid.
    chest->addCard(cards[0]);
    chest->addCard(cards[1]);
    const double secondX = cards[1]->x();
    chest->removeCard(cards[0]);
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(cards[0]->parent(), nullptr);
    EXPECT_EQ(cards[1]->x(), secondX);
    // Solves the second slot, 2 * gap + card width, for the gap: with 108.5 and a card of 70.5
    // this gives 19, the first slot.
    const double firstX = (secondX - cards[1]->width()) / 2;  // one gap from the left edge
    chest->addCard(cards[2]);
    EXPECT_EQ(cards[1]->x(), firstX) << "the remaining card moves to the first slot";
    EXPECT_EQ(cards[2]->x(), secondX);

    // A card that is not in the box changes nothing but the buttons.
    chest->removeCard(cards[0]);
    EXPECT_EQ(chest->cards().size(), 2u);
    EXPECT_TRUE(buttonsShown());
}

TEST_F(ChestTest, ConfirmAndResetHideTheButtonsAndReport) {
    chest->open();
    chest->addCard(cards[0]);
    chest->addCard(cards[1]);
    tap(*chest->confirmButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"confirm"}));
    EXPECT_FALSE(buttonsShown());

    // The cards go back to the hand: out of the container first, then forgotten.
    chest->removeCard(cards[1]);
    chest->addCard(cards[1]);
    tap(*chest->cancelButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"confirm", "reset"}));
    // This call touches the container alone, so the box still answers that it holds the ace until
    // removeAllCards clears the list.
    for (int i = 0; i < 2; ++i) chest->removeCardFromContainer(cards[i]);
    EXPECT_TRUE(chest->isCardInChest("ace_heart"));
    chest->removeAllCards();
    EXPECT_FALSE(chest->isCardInChest("ace_heart"));
    EXPECT_EQ(chest->cardContainer()->numChildren(), 0);
}

TEST_F(ChestTest, RemovingAllCardsAloneLeavesThemShown) {
    chest->addCard(cards[0]);
    chest->addCard(cards[1]);
    // Clears the list and the buttons but leaves the children in place, so a caller that wants the
    // cards gone must also take them out of the container.
    chest->removeAllCards();
    EXPECT_FALSE(chest->isFull());
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(cards[0]->parent(), chest->cardContainer());
    EXPECT_TRUE(cards[0]->visible());
}

TEST_F(ChestTest, OpeningAndClosingAreEachDoneOnce) {
    chest->close();  // closed already: nothing
    EXPECT_TRUE(chest->lid()->visible());
    chest->open();
    chest->addCard(cards[0]);
    // A second open with a card already inside must leave the box as it is.
    chest->open();
    EXPECT_FALSE(chest->lid()->visible());
    EXPECT_TRUE(chest->openBox()->visible());
    chest->close();
    EXPECT_TRUE(chest->lid()->visible());
    EXPECT_FALSE(chest->openBox()->visible());
    EXPECT_FALSE(cards[0]->visible());
    EXPECT_TRUE(chest->isCardInChest("ace_heart")) << "closed cards are still listed";
    // The lid has to be the last child, or the box's other parts would be drawn over it.
    EXPECT_EQ(chest->getChildIndex(chest->lid()), chest->numChildren() - 1);
}

// The cards outlive the box, because the fixture still holds them. Disposing the box must
// therefore detach them and empty its list without disposing them as it would ordinary children.
TEST_F(ChestTest, ADisposedBoxLeavesItsPooledCardsUsable) {
    chest->addCard(cards[0]);
    chest->removeFromParent();
    chest->dispose();
    EXPECT_FALSE(cards[0]->disposed());
    EXPECT_EQ(cards[0]->parent(), nullptr);
    EXPECT_TRUE(chest->cards().empty());
}

TEST_F(ChestTest, TheHighlightShowsOnlyWhenAskedFor) {
    EXPECT_FALSE(chest->highlight()->visible());
    chest->showHighlight();
    EXPECT_TRUE(chest->highlight()->visible());
    chest->hideHighlight();
    EXPECT_FALSE(chest->highlight()->visible());
}

}  // namespace
}  // namespace vesk::screens::game
