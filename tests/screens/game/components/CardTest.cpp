/*
 * Checks a single playing card: the face it takes from its data, the shade shown while it is
 * blocked, its zoom between hand scale and full size, and the state clean() leaves behind. Cards
 * are put in the hand where a test needs them on the stage, and frame() advances their zoom. The
 * hand scale is a static value shared by all cards, which a card reads when it gets data or zooms
 * out.
 */
#include "screens/game/components/Card.hpp"

#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

class CardTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        useThemedAppContent();
    }
};

TEST_F(CardTest, DataShowsTheFaceAtHandScaleAndReusesTheSkinImage) {
    auto card = std::make_shared<Card>();
    hand->addChild(card);
    auto first = cardVO("ace_club", 0xFF112233);
    card->setData(first);
    auto* skin = card->defaultSkin().get();
    ASSERT_NE(skin, nullptr);
    EXPECT_DOUBLE_EQ(card->scaleX(), 0.5);
    // The full face is 120 by 168, so hand scale 0.5 gives 60 by 84.
    EXPECT_DOUBLE_EQ(card->cardWidth(), 60.0);
    EXPECT_DOUBLE_EQ(card->cardHeight(), 84.0);

    auto second = cardVO("9_heart", 0xFF445566);
    card->setData(second);
    // The image object stays the same and only its texture changes.
    EXPECT_EQ(card->defaultSkin().get(), skin);
    EXPECT_EQ(dynamic_cast<platform::Image*>(skin)->texture(), second->img());
}

TEST_F(CardTest, ThemeGivesTheShadeNotTheButtonLookAndBlockingShowsIt) {
    auto card = makeCard("king_spade");
    hand->addChild(card);
    card->validate();
    ASSERT_NE(card->shadow(), nullptr) << "the card's own provider gives it the shade";
    EXPECT_FALSE(card->shadow()->visible());
    // The shade has to be the last child, or the face would be drawn over it.
    EXPECT_EQ(card->getChildIndex(card->shadow().get()), card->numChildren() - 1);

    card->setBlocked(true);
    EXPECT_TRUE(card->shadow()->visible());
    EXPECT_FALSE(card->isEnabled());
    card->setBlocked(false);
    EXPECT_FALSE(card->shadow()->visible());

    // A new face keeps the shade on top.
    card->setData(cardVO("queen_spade"));
    EXPECT_EQ(card->getChildIndex(card->shadow().get()), card->numChildren() - 1);
}

TEST_F(CardTest, ZoomOutAtOnceDuringAZoomInLeavesTheHandScale) {
    auto card = makeCard("10_diamond");
    hand->addChild(card);
    card->zoomIn();
    frame(200);
    EXPECT_GT(card->scaleX(), 0.5);
    card->zoomOut(false);
    EXPECT_DOUBLE_EQ(card->scaleX(), 0.5);
    // Gives a zoom-in that is still running time to finish; if zoomOut(false) had not stopped it,
    // the scale would climb back to 1.0.
    frame(1000);
    EXPECT_DOUBLE_EQ(card->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(card->scaleY(), 0.5);

    card->zoomIn();
    frame(400);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1.0);
}

TEST_F(CardTest, HandScaleChangedAppliesToLaterDataAndZoomOut) {
    auto before = makeCard("7_diamond");
    Card::HAND_CARD_SCALE = 0.7;
    // Changing the static value does not touch cards already showing; this one keeps 0.5 until its
    // next zoom out.
    EXPECT_DOUBLE_EQ(before->scaleX(), 0.5);
    before->zoomOut(false);
    EXPECT_DOUBLE_EQ(before->scaleX(), 0.7);
    auto after = makeCard("8_diamond");
    EXPECT_DOUBLE_EQ(after->scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(after->cardWidth(), 84.0);
}

TEST_F(CardTest, CleanLeavesACardReadyForItsNextLending) {
    auto card = makeCard("jack_heart");
    hand->addChild(card);
    card->validate();
    card->setPosition(40, 50);
    card->alignPivot(120, 168);
    card->setBlocked(true);
    card->zoomIn();
    frame(100);
    int heard = 0;
    card->addEventListener("custom", "count", [&heard](platform::Event&) { ++heard; });

    card->clean();
    frame(1000);
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(card->data(), nullptr);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1.0);
    // A cleaned card is fully transparent, so its next user has to set the alpha before it can be
    // seen.
    EXPECT_DOUBLE_EQ(card->alpha(), 0.0);
    EXPECT_TRUE(card->visible());
    EXPECT_FALSE(card->blocked());
    EXPECT_FALSE(card->shadow()->visible());
    EXPECT_EQ(card->x(), 0.0);
    EXPECT_EQ(card->y(), 0.0);
    // Unlike position and scale, the pivot survives clean(), so the next user has to set the one
    // it needs.
    EXPECT_DOUBLE_EQ(card->pivotX(), 120.0);
    card->dispatchEventWith("custom");
    // The listener was added before clean(), which removes it, so an old user hears nothing of the
    // card's next use.
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace vesk::screens::game
