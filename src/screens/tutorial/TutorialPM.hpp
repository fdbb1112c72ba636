#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.hpp"
#include "screens/game/presentation/GamePMBase.hpp"
#include "screens/tutorial/ITutorialView.hpp"
#include "screens/tutorial/TutorialModel.hpp"

namespace vesk::app {
class LanguageController;
}

namespace vesk::screens::tutorial {

// Leads the user through nine steps over the scripted deal: each step puts its headline and text in the drawer,
// moves the cover's hole onto what it explains and sets the table up for it. The game actions of steps 6 to 8
// (a bid, a burial, a card played) move the walk on like Next does. No seat takes part: the presenter plays the
// script on the model's records itself.
class TutorialPM : public game::GamePMBase {
public:
    static inline const std::string ID = "TutorialPM.ID";  // registry id
    static constexpr unsigned TOTAL_STEPS = 9;
    // How long the drawer takes to fade out or in during a change of step, in seconds.
    static constexpr double FADE_SECONDS = 0.4;

    TutorialPM();

    void initInject() override;
    // Opens the presenter for a new tutorial view (its `ready`).
    void init(const std::shared_ptr<game::IGameView>& view) override;
    // The view's push transition has ended: nicks, deal, drawer open.
    void activate() override;
    // Returns every card to the pools, stops this presenter's tweens and empties the model.
    void clean() override;

    // --- State, for the view and checks ----------------------------------------------------------------------
    unsigned currentStep() const { return currentStep_; }
    // The id of the current step ("TutorialStep.INTRO" ...).
    const std::string& currentStepId() const;
    // True from a trigger until the new step's buttons are back.
    bool changing() const { return changing_; }
    const platform::Rectangle& coverInfo() const { return coverInfo_; }
    const std::shared_ptr<TutorialModel>& tutorialModel() const { return tutorialModel_; }
    const std::vector<std::string>& stepsOrder() const { return stepsOrder_; }

protected:
    // --- The base's hooks ------------------------------------------------------------------------------------
    double getMovementIndicatorAngleByPosition(const std::string& position) override;
    void onTabMenu(const std::string& id, const std::any& data) override;
    void initPointBox() override {}
    void onDecisionPopup(const std::string& bid) override;
    void sendCardToTable(const std::shared_ptr<game::Card>& card) override;
    void onCardSent(const std::shared_ptr<game::Card>& card) override;
    void onCardDropped(const std::shared_ptr<game::Card>& card) override;
    void enableControls() override;
    void disableControls() override;
    void startDigging() override;
    void onDiggingBoxConfirm() override;
    void onDiggingBoxHidden() override;
    void updateCardAvailibility() override;
    void playCard(const std::shared_ptr<game::Card>& card) override;
    void showDecisionPopup() override;
    void addPlayers() override;
    void deleteCard(const std::shared_ptr<game::Card>& card) override;
    std::string currentState() const override;
    void showTableCards() override;

private:
    std::shared_ptr<ITutorialView> tutorialView() const;

    // --- The walk ---------------------------------------------------------------------------------------------
    void onBootstrapNext(platform::Event& event);
    void onBootstrapBack(platform::Event& event);
    void onBootstrapEnd(platform::Event& event);
    void onCover(platform::Event& event);
    // A game action of `step` moves the walk on; one that comes at another step or during a change is ignored.
    bool acceptsGameTrigger(unsigned step) const;
    void stepForward();
    void changeStep();
    void onBootstrapHidden();
    void onStepChanged();
    void updateCoverSize(unsigned step);
    void setUpStep(unsigned step);
    void cleanStep(unsigned step);
    void updateBootstrapPosition(unsigned step);
    // Moves the bidding dialog out from under the drawer that step 6 opens beside it, and off the seats' name plates.
    void placeDecisionPopup();
    // Moves the burying chest out from under the drawer that step 7 opens beside it.
    void placeDiggingBox();
    void onExitButton();

    // --- The script -------------------------------------------------------------------------------------------
    void initModelData();
    void initPlayers();
    void initCards();
    void initMessages();
    void initPointBoxPoints();
    // Sorts records and controls into hand order.
    void sortHand();
    void addCards();
    void addCardsToHandFromTable(const TutorialModel::CardList& source);
    void removeHandCardsFromTable();
    void makeHandCardsVisisble();
    void diggCardsFromChest();
    void autoDiggCards();
    void hideDiggingBoxAuto();
    void autoPlayCard();
    void hideDecisionPopup();
    void cleanMessageBox();
    void setUpDigging();
    void cleanDigging();
    void setUpCardPlay();
    void cleanCardPlay();
    // Where a hand card rests, by the compact-height rule.
    double handY(const game::Card& card, double baseLine) const;
    std::string text(const std::string& textId, const std::string& collection) const;

    std::vector<std::string> stepsOrder_;
    std::vector<std::string> steps_;
    unsigned currentStep_ = 1;
    bool changing_ = false;
    platform::Rectangle coverInfo_;
    std::shared_ptr<TutorialModel> tutorialModel_;
    std::shared_ptr<app::LanguageController> languageController_;
};

}  // namespace vesk::screens::tutorial
