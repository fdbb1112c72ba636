#pragma once

#include <memory>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/Screen.hpp"
#include "screens/game/IGameView.hpp"

namespace vesk::app {
class AssetsController;
}
namespace vesk::game {
class PlayerController;
}

namespace vesk::screens::game {

// The base of the game and tutorial views: a screen of the navigator that builds every part of the table and
// the panels in one fixed order when it first reaches the stage, places them, and then hands itself on
// (`ready()`); it holds no game logic. The hooks run in the order inject, addParts, initData, moveParts, ready;
// `activateView()` runs once the navigator's push transition onto this screen has ended.
class GameViewBase : public platform::Screen, public IGameView {
public:
    // Points between the parts and the stage's edges.
    static constexpr double MARGIN = 5;
    // The shade's opacity.
    static constexpr double SHADE_ALPHA = 0.4;

    GameViewBase();

    // --- IGameView ------------------------------------------------------------------------------------------
    std::shared_ptr<platform::DisplayObjectContainer> viewRoot() override;
    std::shared_ptr<foundation::ExtendedSprite> cardHand() const override { return cardHand_; }
    std::shared_ptr<Desk> cardTable() const override { return cardTable_; }
    std::shared_ptr<TableDropTarget> tableTarget() const override { return tableTarget_; }
    std::shared_ptr<IDecisionPopup> decisionPopup() const override { return decisionPopup_; }
    std::shared_ptr<info::MiniRulesPopup> miniRulesPopup() const override { return miniRulesPopup_; }
    std::shared_ptr<IRoundEndPopup> roundEndPopup() const override { return roundEndPopup_; }
    void setRoundEndPopup(std::shared_ptr<IRoundEndPopup> popup) override { roundEndPopup_ = std::move(popup); }
    std::shared_ptr<IRoundEndPopup> createRoundEndPopup() override { return makeRoundEndPopup(); }
    std::shared_ptr<IScoreSheet> pointBox() const override { return pointBox_; }
    std::shared_ptr<IGameMenuPart> gameMenu() const override { return gameMenu_; }
    std::shared_ptr<TabMenu> tabMenu() const override { return tabMenu_; }
    std::shared_ptr<Chest> diggingBox() const override { return diggingBox_; }
    std::shared_ptr<MovementIndicator> movementIndicator() const override { return movementIndicator_; }
    std::shared_ptr<platform::DisplayObject> shadow() const override { return shadow_; }
    std::shared_ptr<IAdvertisement> localAdvertisiment() const override { return localAdvertisiment_; }

    // Whether the build sequence has run and whether activateView has.
    bool built() const { return built_; }
    bool activated() const { return activated_; }

    // Releases every part it made, once each; a dialog that was disposed already is only dropped.
    void dispose() override;

protected:
    // --- Hooks, in the order of the build -------------------------------------------------------------------
    virtual void activateView() {}
    virtual void ready() {}
    virtual void inject();
    virtual void addParts();
    virtual void moveParts();
    virtual void initData() {}

    // --- Makers of the parts that come through an interface -------------------------------------------------
    // Each gives a new part: the bidding dialog, a round-result dialog, the score sheet, the game menu and the
    // advertisement container.
    virtual std::shared_ptr<IDecisionPopup> makeDecisionPopup();
    virtual std::shared_ptr<IRoundEndPopup> makeRoundEndPopup();
    virtual std::shared_ptr<IScoreSheet> makePointBox();
    virtual std::shared_ptr<IGameMenuPart> makeGameMenu();
    virtual std::shared_ptr<IAdvertisement> makeAdvertisement();

    // Runs the build sequence now (once); the view does so itself when it first reaches the stage.
    void build();
    // Runs activateView once.
    void activateOnce();

    std::shared_ptr<platform::DisplayObject> bg;
    std::shared_ptr<foundation::ExtendedSprite> tabPanelConatainer;
    std::shared_ptr<app::AssetsController> assetsController;
    std::shared_ptr<vesk::game::PlayerController> playerController;

private:
    void onAddedToStage(platform::Event& event);
    void onNavigatorTransition(platform::Event& event);

    std::shared_ptr<foundation::ExtendedSprite> cardHand_;
    std::shared_ptr<Desk> cardTable_;
    std::shared_ptr<TableDropTarget> tableTarget_;
    std::shared_ptr<IDecisionPopup> decisionPopup_;
    std::shared_ptr<info::MiniRulesPopup> miniRulesPopup_;
    std::shared_ptr<IRoundEndPopup> roundEndPopup_;
    std::shared_ptr<IScoreSheet> pointBox_;
    std::shared_ptr<IGameMenuPart> gameMenu_;
    std::shared_ptr<TabMenu> tabMenu_;
    std::shared_ptr<Chest> diggingBox_;
    std::shared_ptr<MovementIndicator> movementIndicator_;
    std::shared_ptr<platform::Quad> shadow_;
    std::shared_ptr<IAdvertisement> localAdvertisiment_;
    // The navigator heard for the end of the push transition.
    std::weak_ptr<platform::DisplayObject> navigator_;
    bool built_ = false;
    bool activated_ = false;
};

}  // namespace vesk::screens::game
