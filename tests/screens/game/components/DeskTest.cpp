/*
 * Follows a trick across the table: three faces are laid on three plates, gathered in a fan on the
 * winner's plate, reported by CARD_MOVE_READY and cleared away again. Seats are addressed by index
 * 0 to 2, and the tests also pass larger indexes to see that the table copes with them. The
 * fixture counts the ready events, since the end of a gathering must be reported once, later than
 * the call, and not at all after disposal. The other tests cover the press zoom, the crown and the
 * pulsing ring of the marked seat.
 */
#include "screens/game/components/Desk.hpp"

#include <cmath>

#include "screens/game/components/DeskEvent.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

class DeskTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        useThemedAppContent();
        desk = std::make_shared<Desk>();
        desk->setPosition(300, 5);
        view->addChild(desk);
        desk->addEventListener(DeskEvent::CARD_MOVE_READY, "count", [this](platform::Event&) { ++ready; });
        for (unsigned i = 0; i < 3; ++i) faces[i] = cardVO("face" + std::to_string(i))->img();
    }

    void playTrick() {
        for (unsigned i = 0; i < 3; ++i) desk->addCard(faces[i], i);
    }

    std::shared_ptr<Desk> desk;
    std::shared_ptr<platform::Texture> faces[3];
    int ready = 0;
};

TEST_F(DeskTest, BuildsThreePlatesInATriangleWithHiddenCards) {
    EXPECT_EQ(desk->w(), 178.0);
    EXPECT_EQ(desk->h(), 214.0);
    // Places 0 and 1 are the upper left and upper right plates; place 2 is below them, its x
    // halfway between theirs.
    const platform::Point at[3] = {{0, 0}, {120, 0}, {60, 107}};
    for (unsigned i = 0; i < 3; ++i) {
        ASSERT_NE(desk->plate(i), nullptr);
        EXPECT_EQ(desk->plate(i)->x(), at[i].x);
        EXPECT_EQ(desk->plate(i)->y(), at[i].y);
        EXPECT_FALSE(desk->seatCard(i)->visible());
        EXPECT_EQ(desk->seatCard(i)->y(), at[i].y + desk->plate(i)->headerMargin());
    }
    EXPECT_EQ(desk->tableItemWidth, static_cast<unsigned>(desk->plate(2)->w()));
    EXPECT_EQ(desk->plate(3), nullptr);
    EXPECT_FALSE(desk->highlight()->visible());
}

TEST_F(DeskTest, APlayedCardIsScaledToThePlateAndANullFaceHidesOnlyItsPlace) {
    playTrick();
    EXPECT_NEAR(desk->cardWidth(), desk->tableItemWidth, 1e-9);
    // The height follows the width so that the face keeps its proportions: a face of 116 x 160 on
    // a plate 58 wide becomes 58 x 80.
    EXPECT_NEAR(desk->cardHeight(), testing::FACE_HEIGHT * desk->tableItemWidth / testing::FACE_WIDTH, 1e-9);
    desk->addCard(nullptr, 1);
    EXPECT_TRUE(desk->seatCard(0)->visible());
    EXPECT_FALSE(desk->seatCard(1)->visible());
    EXPECT_TRUE(desk->seatCard(2)->visible());
    desk->addCard(faces[0], 7);  // no such place: nothing changes
}

// One place and the corner that stays fixed during the zoom. A false flag means the opposite edge
// stays, so {1, false, true} keeps the right and top edges and the card grows left and down.
struct ZoomCase {
    unsigned place;
    // Which edges stay while the card is enlarged.
    bool leftStays, topStays;
};

class DeskZoomTest : public DeskTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(DeskZoomTest, APressedCardGrowsTowardsTheInsideAndComesBack) {
    playTrick();
    const auto c = GetParam();
    auto* card = desk->seatCard(c.place);
    const platform::Rectangle before = card->getBounds(nullptr);
    const auto p = centreOf(*card);
    // No frame runs between the press and the next measurement: the zoom is applied at once,
    // without a tween.
    down(p.x, p.y);
    const platform::Rectangle big = card->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(big.width, testing::FACE_WIDTH);
    EXPECT_EQ(card->parent()->getChildIndex(card), 2) << "on top while pressed";
    if (c.leftStays) {
        EXPECT_DOUBLE_EQ(big.x, before.x);
    } else {
        EXPECT_DOUBLE_EQ(big.right(), before.right());
    }
    if (c.topStays) {
        EXPECT_DOUBLE_EQ(big.y, before.y);
    } else {
        EXPECT_NEAR(big.bottom(), before.bottom(), 1e-9);
    }
    up(p.x, p.y);
    const platform::Rectangle after = card->getBounds(nullptr);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_NEAR(after.width, before.width, 1e-9);
    // The raised card must return to its own index, or the stacking order of the three would
    // depend on which was pressed last.
    EXPECT_EQ(card->parent()->getChildIndex(card), static_cast<int>(c.place));
}

INSTANTIATE_TEST_SUITE_P(Places, DeskZoomTest,
                         ::testing::Values(ZoomCase{0, true, true}, ZoomCase{1, false, true},
                                           ZoomCase{2, true, false}));

TEST_F(DeskTest, ATrickOfThreeFliesToItsWinnersPlateAndThenReportsItsEnd) {
    playTrick();
    desk->moveCardsToPosition(1);
    // Cards in flight do not react to presses, which would move them while the tween does; they
    // are enabled again on arrival.
    EXPECT_FALSE(desk->seatCard(0)->isEnabled());
    frame(590);
    EXPECT_EQ(ready, 0);
    frame(10);
    EXPECT_EQ(ready, 1);
    const auto* winner = desk->plate(1);
    // Neighbouring cards stand a fifth of a card apart, cut to whole points. For a plate at x 120
    // with plate and card 58 wide, the spacing is 11, the fan is 80 wide and starts at 120 + 29 -
    // 40 = 109, so the cards stand at 109, 120 and 131.
    const double spacing = std::trunc(desk->cardWidth() * 0.2);
    const double first = std::trunc(winner->x() + std::floor(winner->w() / 2) -
                                    std::floor((2 * spacing + desk->cardWidth()) / 2));
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(desk->seatCard(i)->x(), first + spacing * i);
        EXPECT_DOUBLE_EQ(desk->seatCard(i)->y(), winner->y() + winner->headerMargin());
        EXPECT_TRUE(desk->seatCard(i)->isEnabled());
    }
    EXPECT_EQ(desk->currentCompletePosition(), 1);

    // Gathered to place 1, a pressed card zooms by that plate and comes down on its x.
    auto* card = desk->seatCard(0);
    // The lowest card of the fan shows only its left strip.
    const platform::Rectangle r = card->getBounds(nullptr);
    // A press in the middle would hit a card lying above this one, so the point is 3 from the left
    // edge, inside the uncovered strip.
    const platform::Point p{r.x + 3, r.y + r.height / 2};
    down(p.x, p.y);
    // The card of seat 0 now keeps its right edge, as place 1 does: with the plate at 120, a card
    // 58 wide and a face of 100, x becomes 78.
    EXPECT_DOUBLE_EQ(card->x(), winner->x() + desk->cardWidth() - testing::FACE_WIDTH);
    up(p.x, p.y);
    // The card comes down on the plate's x and not on its former place in the fan.
    EXPECT_DOUBLE_EQ(card->x(), winner->x());

    desk->cleanTable();
    // The value -1 stands for no gathering, so the next trick zooms by each card's own place
    // again.
    EXPECT_EQ(desk->currentCompletePosition(), -1);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_FALSE(desk->seatCard(i)->visible());
        EXPECT_EQ(desk->seatCard(i)->x(), desk->plate(i)->x());
    }
}

TEST_F(DeskTest, GatheringToAPlaceWithoutASeatStillLetsTheSeatGoOn) {
    playTrick();
    const double x = desk->seatCard(0)->x();
    ::testing::internal::CaptureStderr();
    // A place without a plate moves nothing and writes a message, but whoever waits for the ready
    // event must still get it. It comes with the next frame, so a caller is not called back in the
    // middle of its own call.
    desk->moveCardsToPosition(3);
    EXPECT_EQ(ready, 0) << "not from inside the call";
    frame(0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ready, 1);
    EXPECT_NE(said.find("table place 3"), std::string::npos) << said;
    EXPECT_EQ(desk->seatCard(0)->x(), x);
    EXPECT_EQ(desk->currentCompletePosition(), -1);
}

TEST_F(DeskTest, AGatheringOfADisposedTableReportsNothing) {
    playTrick();
    desk->moveCardsToPosition(0);
    // Leaves two reports outstanding, the one from the flight and the deferred one for the place
    // without a plate; disposal has to cancel both.
    desk->moveCardsToPosition(5);
    desk->removeFromParent();
    desk->dispose();
    frame(1000);
    EXPECT_EQ(ready, 0);
}

TEST_F(DeskTest, RolesShowTheCrownOnlyForTheDeclarer) {
    // The first role shows the crown, so the ones after it prove that any other role, known or
    // not, takes it away again.
    for (const char* role : {"lielais", "mazais", "", "galds"}) {
        desk->setPlayerRole(role, 1);
        EXPECT_EQ(desk->plate(1)->crown()->visible(), std::string(role) == "lielais") << role;
    }
    desk->setPlayerRole("lielais", 0);
    desk->removeCrown();
    EXPECT_FALSE(desk->plate(0)->crown()->visible());
}

TEST_F(DeskTest, MarkingASeatPulsesItsRingUntilUnmarked) {
    desk->setCurrentPlayer(2);
    auto& ring = desk->plate(2)->highlight()->ring();
    EXPECT_TRUE(desk->plate(2)->isItemSelected());
    EXPECT_FALSE(desk->plate(0)->isItemSelected());
    EXPECT_TRUE(desk->plate(2)->hint()->selectedBackground()->visible());
    frame(1000);
    EXPECT_GT(ring->scaleX(), 0.0);
    EXPECT_DOUBLE_EQ(ring->alpha(), 1.0) << "opaque for its first second";
    // Now 2500 ms after the marking: the ring has reached its full size and faded out completely.
    // By 3250 ms it is opaque again, already in its next pulse.
    frame(1500);
    EXPECT_DOUBLE_EQ(ring->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(ring->alpha(), 0.0);
    frame(750);
    EXPECT_DOUBLE_EQ(ring->alpha(), 1.0) << "the next pulse begins after its pause";
    frame(500);
    const double growing = ring->scaleX();
    EXPECT_GT(growing, 0.0);

    // Marking the same seat again is not ignored: the running pulse is dropped and the ring starts
    // from scale 0.
    desk->setCurrentPlayer(2);  // marked again: the pulse starts over
    EXPECT_DOUBLE_EQ(ring->scaleX(), 0.0);

    frame(1000);
    // There is no plate 3, so this call unmarks the current seat without marking another.
    desk->setCurrentPlayer(3);
    EXPECT_DOUBLE_EQ(ring->scaleX(), 0.0);
    EXPECT_FALSE(desk->plate(2)->isItemSelected());
    frame(10000);
    EXPECT_DOUBLE_EQ(ring->scaleX(), 0.0) << "no pulse after unmarking";
}

TEST_F(DeskTest, ANickSetBeforeThePlateIsBuiltIsShownOnceBuilt) {
    // The setters run before the hint has been added and its label is built, so the name and the
    // selection must be stored and applied later. The nick given to the desk below takes the other
    // path, to a label that exists.
    auto hint = std::make_shared<TableHint>();
    hint->setPlayerName("Ilze");
    hint->setIsItemSelected(true);
    view->addChild(hint);
    EXPECT_EQ(hint->label()->text(), "Ilze");
    EXPECT_EQ(hint->label()->style(), TableHint::SELECTED_STYLE);
    desk->addPlayer("Māra", 0);
    EXPECT_EQ(desk->plate(0)->hint()->label()->text(), "Māra");
}

}  // namespace
}  // namespace vesk::screens::game
