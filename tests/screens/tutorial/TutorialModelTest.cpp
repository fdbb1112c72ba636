/*
 * Checks TutorialModel on its own, without a stage: looking up a played card by seat, and what
 * clear() empties and what it keeps. The second test first fills the lists and sets the round and
 * state, because a check on a fresh model would pass even if clear() did nothing.
 */
#include "screens/tutorial/TutorialModel.hpp"

#include <gtest/gtest.h>

#include "game/domain/PlayerPositions.hpp"

namespace vesk::screens::tutorial {
namespace {

TEST(TutorialModelTest, ThePlayedCardOfASeatIsFoundOnlyOnceItWasPlayed) {
    TutorialModel model;
    auto seven = std::make_shared<game::CardVO>("7_diamond", "diamond", "7");
    EXPECT_EQ(model.getPlayedCardByUserPosition(game::PlayerPositions::FIRST), nullptr);
    model.playCard(game::PlayerPositions::SECOND, seven);
    EXPECT_EQ(model.getPlayedCardByUserPosition(game::PlayerPositions::SECOND), seven);
    // A card is on the table by now, yet the first seat still gets null: the lookup goes by seat
    // and not by order of play.
    EXPECT_EQ(model.getPlayedCardByUserPosition(game::PlayerPositions::FIRST), nullptr);
}

TEST(TutorialModelTest, ClearingLeavesTheGameRecordReadyForTheNextOpening) {
    TutorialModel model;
    auto card = std::make_shared<game::CardVO>("ace_club", "club", "ace");
    model.gameInfo()->addUser(std::make_shared<game::UserVO>("p1", "Player 1"));
    model.messageList()->addItem(std::make_shared<game::ChatEntryVO>("admin", "hello"));
    // The accessors hand out the model's own lists, so pushing here changes the model itself.
    model.currentHandCards().push_back(card);
    model.tableCards().push_back(card);
    model.digingCardList().push_back(card);
    model.playCard(game::PlayerPositions::FIRST, card);
    model.setCurrentRound(std::make_shared<game::RoundVO>());
    model.setCurrentState("GameState.PLAYING");

    model.clear();

    EXPECT_EQ(model.gameInfo()->userList()->size(), 0u);
    // The record survives with its id and both flags set; just its users are gone.
    EXPECT_EQ(model.gameInfo()->id(), "tutorial_game");
    EXPECT_TRUE(model.gameInfo()->mazaVesk());
    EXPECT_TRUE(model.gameInfo()->galds());
    EXPECT_EQ(model.messageList()->length(), 0u);
    EXPECT_TRUE(model.currentHandCards().empty());
    EXPECT_TRUE(model.tableCards().empty());
    EXPECT_TRUE(model.digingCardList().empty());
    EXPECT_TRUE(model.currentCardsInPlay().empty());
    EXPECT_EQ(model.currentRound(), nullptr);
    EXPECT_EQ(model.currentState(), "");
}

}  // namespace
}  // namespace vesk::screens::tutorial
