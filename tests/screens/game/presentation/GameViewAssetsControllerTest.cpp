/*
 * Checks the lending pools of the game screen: a controller that hands out cards and drag
 * behaviours, ten of each, and takes them back. A test borrows through the get methods, gives back
 * single objects or everything at once through reset, and reads the lent lists to see what is
 * still out. Identity matters throughout, since the same objects must come round again, stripped
 * of what their last borrower did to them. The fixture resets the controller after each test,
 * ahead of the base fixture's teardown.
 */
#include "screens/game/presentation/GameViewAssetsController.hpp"

#include <set>

#include "screens/game/presentation/GameViewAssetsModel.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

class GameViewAssetsControllerTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        pools = service<GameViewAssetsController>(GameViewAssetsController::ID);
        ASSERT_NE(pools, nullptr) << "the screens layer provides the pools' registry rows";
        ASSERT_NE(service<GameViewAssetsModel>(GameViewAssetsModel::ID), nullptr);
    }
    void TearDown() override {
        pools->reset();
        GameScreenFixture::TearDown();
    }
    std::shared_ptr<GameViewAssetsController> pools;
};

TEST_F(GameViewAssetsControllerTest, TenOfEachAreLentThenNothingAndTheyAreAlwaysTheSameTen) {
    std::set<const Card*> cards;
    std::set<const DragDropBehaviour*> behaviours;
    for (int i = 0; i < 10; ++i) {
        auto c = pools->getCard();
        auto b = pools->getDragDropBehaviour();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->blocked()) << "lent blocked until its borrower unblocks it";
        cards.insert(c.get());
        behaviours.insert(b.get());
    }
    ::testing::internal::CaptureStderr();
    // The eleventh request of each kind yields null and a line on stderr; the lent list must stay
    // at ten, without a null entry.
    EXPECT_EQ(pools->getCard(), nullptr);
    EXPECT_EQ(pools->getDragDropBehaviour(), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no hand card left"), std::string::npos) << said;
    EXPECT_NE(said.find("no drag behaviour left"), std::string::npos) << said;
    EXPECT_EQ(pools->cardList().size(), 10u);

    pools->reset();
    EXPECT_TRUE(pools->cardList().empty());
    EXPECT_TRUE(pools->dragDropBehaviouList().empty());
    for (int i = 0; i < 10; ++i) {
        // Order is left open here; only membership counts. A null from a pool that was not
        // refilled fails too, as no null was put in the sets.
        EXPECT_TRUE(cards.count(pools->getCard().get()));
        EXPECT_TRUE(behaviours.count(pools->getDragDropBehaviour().get()));
    }
}

TEST_F(GameViewAssetsControllerTest, ACardGivenBackTwiceIsLentOnce) {
    auto a = pools->getCard();
    auto b = pools->getCard();
    pools->returnCard(a);
    pools->returnCard(a);
    EXPECT_EQ(pools->cardList().size(), 1u);
    auto next = pools->getCard();
    auto after = pools->getCard();
    EXPECT_EQ(next, a) << "last in, first out";
    // Had the second return pushed the card again, the pool would end in a, a and both requests
    // would yield the same card.
    EXPECT_NE(after, a) << "a second giving back must not put it in the pool twice";

    auto behaviour = pools->getDragDropBehaviour();
    pools->returnDragDropBehaviour(behaviour);
    pools->returnDragDropBehaviour(behaviour);
    EXPECT_EQ(pools->getDragDropBehaviour(), behaviour);
    EXPECT_NE(pools->getDragDropBehaviour(), behaviour);
}

TEST_F(GameViewAssetsControllerTest, GivenBackByTheLentListsOwnElementTheRightOneGoesBack) {
    auto first = pools->getCard();
    auto second = pools->getCard();
    auto b1 = pools->getDragDropBehaviour();
    auto b2 = pools->getDragDropBehaviour();
    // A caller walking the lent list hands in a reference to the element that the erase shifts.
    pools->returnCard(pools->cardList().front());
    pools->returnDragDropBehaviour(pools->dragDropBehaviouList().front());
    ASSERT_EQ(pools->cardList().size(), 1u);
    EXPECT_EQ(pools->cardList().front(), second);
    // The lent list was first, second. Once the front is erased, the slot the argument refers to
    // holds second, so a return that read its argument after erasing would pool a card that is
    // still lent.
    EXPECT_EQ(pools->getCard(), first) << "the card given back is the one lent next";
    EXPECT_EQ(pools->getDragDropBehaviour(), b1);
    EXPECT_NE(b2, nullptr);
}

TEST_F(GameViewAssetsControllerTest, APooledCardComesBackClean) {
    auto card = pools->getCard();
    card->setData(cardVO("ace_heart"));
    card->setAlpha(1.0);
    card->setPosition(100, 200);
    card->setBlocked(true);
    hand->addChild(card);
    card->zoomIn();
    frame(100);

    pools->reset();
    auto again = pools->getCard();
    ASSERT_EQ(again, card);
    // Time runs on after the reset so that a zoom still animating would show up in the scale
    // checked below.
    frame(1000);
    EXPECT_EQ(again->data(), nullptr);
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_DOUBLE_EQ(again->scaleX(), 1.0);
    EXPECT_FALSE(again->blocked());
    EXPECT_EQ(again->x(), 0.0);
    EXPECT_EQ(again->y(), 0.0);
    // A pooled card is fully transparent, so a borrower has to set the alpha to show it, as this
    // test did with 1.0.
    EXPECT_DOUBLE_EQ(again->alpha(), 0.0);
}

TEST_F(GameViewAssetsControllerTest, AReturnedBehaviourHasNoOwnerTargetsOrListeners) {
    auto behaviour = pools->getDragDropBehaviour();
    auto card = pools->getCard();
    behaviour->addOwner(card);
    behaviour->dispatcher()->add("x", [](const std::string&, platform::Object*, const platform::Data&) {});
    pools->returnDragDropBehaviour(behaviour);
    EXPECT_EQ(behaviour->owner(), nullptr);
    EXPECT_EQ(behaviour->dispatcher()->numListeners(), 0u);
    EXPECT_TRUE(pools->dragDropBehaviouList().empty());
}

}  // namespace
}  // namespace vesk::screens::game
