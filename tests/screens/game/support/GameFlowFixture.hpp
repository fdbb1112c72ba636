#pragma once

// A whole game screen on the manual clock: the real game view with its presentation model and the user's seat,
// the in-process transport with the two real computer players, the game list and the connection manager, and
// the screen navigator with its fades, as the app composes them. The bidding dialog, the round-result dialog,
// the score sheet, the game menu and the advertisement are plain stand-ins here that behave as their parts are
// described (the dialogs slide 0.6 s), until those parts are built.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/controller/ManagerController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/ViewList.hpp"
#include "bot/VeskBot.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/connection/LocalConnection.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/GameConnectionManager.hpp"
#include "game/manager/GameListManager.hpp"
#include "game/manager/GameListManagerEvent.hpp"
#include "game/parser/InitializeDeckCommand.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameController.hpp"
#include "game/service/PlayerController.hpp"
#include "game/utils/RoundUtils.hpp"
#include "platform/core/Random.hpp"
#include "platform/ui/FadeTransitions.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "screens/game/GameView.hpp"
#include "screens/game/presentation/GameViewPM.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::testing {

using game::Card;

// Calls on the manual clock that a stand-in part cancels when it goes.
class LaterTasks {
public:
    ~LaterTasks() { cancel(); }
    void later(double ms, std::function<void()> fn) {
        auto& clock = platform::Clock::main();
        std::erase_if(tasks_, [&](platform::Clock::TaskId t) { return !clock.isPending(t); });
        tasks_.push_back(clock.callLater(ms, std::move(fn)));
    }
    void cancel() {
        for (auto t : tasks_) platform::Clock::main().cancel(t);
        tasks_.clear();
    }

private:
    std::vector<platform::Clock::TaskId> tasks_;
};

// The bidding dialog: shown on showPopup, reports the chosen bid 0.6 s later, when it has slid out.
class StandInDecisionPopup : public foundation::ExtendedSprite, public game::IDecisionPopup {
public:
    platform::DisplayObject& display() override { return *this; }
    void init(const std::string& h, bool maza) override {
        hand = h;
        mazaVesk = maza;
        ++inits;
    }
    void update(const std::string& h) override { hand = h; }
    void showPopup() override { open = true; }
    void choose(const std::string& bid) {
        open = false;
        tasks_.later(600, [this, bid] { dispatchEventWith(game::GamePMBase::DECISION_POPUP_SELECTED, false, bid); });
    }
    void dispose() override {
        tasks_.cancel();
        ExtendedSprite::dispose();
    }

    std::string hand;
    bool mazaVesk = false;
    bool open = false;
    int inits = 0;

private:
    LaterTasks tasks_;
};

// What a round-result dialog read from the seat.
struct RoundRead {
    std::string contract;
    std::map<std::string, unsigned> tricks;
    std::map<std::string, int> cardPoints;
};

// The round-result dialog on the real frame: reads the round when given the seat; its close button slides it
// out, after which the pop-up manager removes and disposes it.
class StandInRoundEndPopup : public app::AbstractPopup, public game::IRoundEndPopup {
public:
    static inline int made = 0;
    static inline int disposedCount = 0;
    static inline std::vector<RoundRead> reads;

    StandInRoundEndPopup() {
        ++made;
        titleTextID = "round_end_title";
        titleTextCollection = "result";
    }
    app::AbstractPopup& frame() override { return *this; }
    void addGameManager(const std::shared_ptr<vesk::game::IGameManager>& seat) override {
        RoundRead read;
        if (auto round = seat ? seat->currentRound() : nullptr) {
            read.contract = round->type();
            for (const auto& position : {"PlayerPositions.FIRST", "PlayerPositions.SECOND", "PlayerPositions.THIRD"}) {
                read.tricks[position] = vesk::game::RoundUtils::getTrickCountByPlayerID(position, round.get());
                read.cardPoints[position] = vesk::game::RoundUtils::getPointsByPlayerID(position, round.get());
            }
        }
        reads.push_back(read);
    }
    void dispose() override {
        if (!disposed()) ++disposedCount;
        AbstractPopup::dispose();
    }

protected:
    void addContent() override { finalizePopup(); }
};

// The score sheet: its columns, its rows of running totals and its totals cells.
class StandInScoreSheet : public foundation::ExtendedSprite, public game::IScoreSheet {
public:
    platform::DisplayObject& display() override { return *this; }
    void addUserToList(const std::string& id, const std::string& nick) override { columns.push_back({id, nick}); }
    void setTotalPointsForUser(const std::string& id, int points) override { totals[id] = points; }
    void addCompletedRound(const std::vector<std::shared_ptr<foundation::KeyPairVO>>& source) override {
        std::vector<int> row;
        for (const auto& column : columns) {
            int value = 0;
            for (const auto& pair : source) {
                if (pair && pair->id() == column.first) {
                    value = vesk::game::RoundUtils::intOf(pair.get());
                    break;
                }
            }
            row.push_back(value);
        }
        rows.push_back(row);
    }

    std::vector<std::pair<std::string, std::string>> columns;
    std::vector<std::vector<int>> rows;
    std::map<std::string, int> totals;
};

// The game menu: the exit button at the bottom left.
class StandInGameMenu : public foundation::ExtendedSprite, public game::IGameMenuPart {
public:
    StandInGameMenu() {
        button_ = std::make_shared<platform::Button>();
        button_->setSize(60, 30);
        addEventListener(platform::Event::ADDED_TO_STAGE, this, &StandInGameMenu::onAdded);
    }
    platform::DisplayObject& display() override { return *this; }
    std::shared_ptr<platform::Button> exitButton() const override { return button_; }
    void dispose() override {
        button_.reset();
        ExtendedSprite::dispose();
    }

private:
    void onAdded(platform::Event&) {
        removeEventListener(platform::Event::ADDED_TO_STAGE, this, &StandInGameMenu::onAdded);
        button_->setPosition(5, app::AppConstants::stageHeight() - 35);
        addChild(button_);
    }
    std::shared_ptr<platform::Button> button_;
};

// The advertisement container: shown until its close is pressed, then "REMOVED" after a 0.4 s slide.
class StandInAdvertisement : public foundation::ExtendedSprite, public game::IAdvertisement {
public:
    platform::DisplayObject& display() override { return *this; }
    void showAdvertisiment() override {
        shown = true;
        ++shows;
    }
    void hideAdvertisiment() override {
        if (!shown) return;
        shown = false;
        tasks_.later(400, [this] { dispatchEventWith("REMOVED"); });
    }
    void dispose() override {
        tasks_.cancel();
        ExtendedSprite::dispose();
    }

    bool shown = false;
    int shows = 0;

private:
    LaterTasks tasks_;
};

// The game view with the stand-ins.
class FlowGameView : public game::GameView {
protected:
    std::shared_ptr<game::IDecisionPopup> makeDecisionPopup() override { return std::make_shared<StandInDecisionPopup>(); }
    std::shared_ptr<game::IRoundEndPopup> makeRoundEndPopup() override { return std::make_shared<StandInRoundEndPopup>(); }
    std::shared_ptr<game::IScoreSheet> makePointBox() override { return std::make_shared<StandInScoreSheet>(); }
    std::shared_ptr<game::IGameMenuPart> makeGameMenu() override { return std::make_shared<StandInGameMenu>(); }
    std::shared_ptr<game::IAdvertisement> makeAdvertisement() override { return std::make_shared<StandInAdvertisement>(); }
};

// What the test user does at its turns.
struct UserPolicy {
    // The bids to choose from at each bid, by a seeded draw; empty means "take_cards" always.
    std::vector<std::string> bids;
    // Cards are played by drag (else by double tap); every other by drag when `alternate`.
    bool drag = false;
    bool alternate = true;
};

class GameFlowFixture : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        previousRandom = platform::Random::install(std::make_shared<platform::SeededRandom>(7));
        usePopUpRoot();
        vesk::game::InitializeDeckCommand deck;
        deck.start();
        // Faces that the content does not hold yet are plain ones of the deck's size.
        auto cards = service<vesk::game::GameAssetsController>(vesk::game::GameAssetsController::ID)->cardInfoList();
        ASSERT_TRUE(cards && cards->size() == 26u);
        for (const auto& card : *cards) {
            if (!card->img()) card->setImg(platform::Texture::fromColor(FACE_WIDTH, FACE_HEIGHT, 0xFFF4F0E6));
        }
        StandInRoundEndPopup::made = 0;
        StandInRoundEndPopup::disposedCount = 0;
        StandInRoundEndPopup::reads.clear();

        navigator = std::make_shared<platform::StackScreenNavigator>();
        navigator->addScreen(app::ViewList::MAIN_MENU, platform::ScreenNavigatorItem::ofClass<platform::Screen>());
        navigator->addScreen(app::ViewList::GAME, platform::ScreenNavigatorItem::ofClass<FlowGameView>());
        navigator->setPushTransition(platform::FadeTransitions::createFadeInTransition());
        navigator->setPopTransition(platform::FadeTransitions::createFadeOutTransition());
        stage->addChildAt(navigator, 0);
        navigator->setRootScreenID(app::ViewList::MAIN_MENU);
        managers()->setViewManager(navigator);

        vesk::game::LocalConnection::setBotFactory(&bot::VeskBot::create);
        connections = std::make_shared<vesk::game::GameConnectionManager>();
        gameList = std::make_shared<vesk::game::GameListManager>();
        std::weak_ptr<platform::StackScreenNavigator> weak = navigator;
        gameList->setShowGameScreen([weak] {
            if (auto nav = weak.lock()) nav->pushScreen(app::ViewList::GAME);
        });
    }

    void TearDown() override {
        if (gameView()) leave();
        gameList->destroy();
        connections->destroy();
        vesk::game::LocalConnection::setBotFactory({});
        navigator->removeFromParent();
        navigator->dispose();
        navigator.reset();
        platform::Random::install(previousRandom);
        GameScreenFixture::TearDown();
    }

    static std::shared_ptr<app::ManagerController> managers() {
        return service<app::ManagerController>(app::ManagerController::ID);
    }
    static std::shared_ptr<game::GameViewPM> pm() { return service<game::GameViewPM>(game::GameViewPM::ID); }
    static std::shared_ptr<vesk::game::PlayerGameManger> seat() { return pm() ? pm()->gameManager() : nullptr; }
    static std::shared_ptr<app::PreloaderController> busy() {
        return service<app::PreloaderController>(app::PreloaderController::ID);
    }

    // Sets a game up as the new-game dialog does, and lets the game screen open and the handshake run.
    void startGame(bool mazaVesk = true) {
        auto games = service<vesk::game::GameController>(vesk::game::GameController::ID);
        auto players = service<vesk::game::PlayerController>(vesk::game::PlayerController::ID);
        busy()->addPreloadItem("create_game");
        auto user = std::make_shared<vesk::game::UserVO>("human_user", "Anna");
        players->setPlayerData(user);
        user->setUserID("human_user");
        games->addUser(user);
        games->addUser(std::make_shared<vesk::game::UserVO>("player_1", "Bruno"));
        games->addUser(std::make_shared<vesk::game::UserVO>("player_2", "Carla"));
        auto game = std::make_shared<vesk::game::GameVO>("SINGLE_GAME", mazaVesk, true);
        game->addUser(user);
        auto bus = foundation::Notification::mainNotification();
        bus->dispatch(vesk::game::GameListManagerEvent::ADD_GAME, nullptr, game);
        bus->dispatch(vesk::game::GameConnectionManagerEvent::CONNECT, nullptr, vesk::game::GameConnectionType::LOCAL);
        currentGame = game;
    }

    FlowGameView* gameView() const { return dynamic_cast<FlowGameView*>(navigator->activeScreen()); }
    StandInDecisionPopup* bidDialog() const {
        return gameView() ? dynamic_cast<StandInDecisionPopup*>(gameView()->decisionPopup().get()) : nullptr;
    }
    StandInScoreSheet* scoreSheet() const {
        return gameView() ? dynamic_cast<StandInScoreSheet*>(gameView()->pointBox().get()) : nullptr;
    }
    std::vector<std::shared_ptr<bot::VeskBot>> bots() const {
        std::vector<std::shared_ptr<bot::VeskBot>> out;
        auto transport = std::dynamic_pointer_cast<vesk::game::LocalConnection>(connections->connection());
        if (!transport) return out;
        for (const auto& b : transport->botList()) {
            if (auto v = std::dynamic_pointer_cast<bot::VeskBot>(b)) out.push_back(v);
        }
        return out;
    }

    // The hand's cards, left to right.
    std::vector<std::shared_ptr<Card>> handCards() const {
        std::vector<std::shared_ptr<Card>> out;
        auto view = gameView();
        if (!view) return out;
        auto hand = view->cardHand();
        for (const auto& card : pm() ? pm()->cardList() : std::vector<std::shared_ptr<Card>>{}) {
            if (card->parent() == hand.get()) out.push_back(card);
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a->getBounds(nullptr).x < b->getBounds(nullptr).x;
        });
        return out;
    }

    // A point of the card that no right neighbour covers.
    platform::Point visiblePoint(const Card& card) const {
        const platform::Rectangle r = card.getBounds(nullptr);
        const double y = std::min(r.y + 20.0, app::AppConstants::stageHeight() - 2.0);
        return {r.x + 6.0, y};
    }

    void doubleTap(const Card& card) {
        const auto p = visiblePoint(card);
        down(p.x, p.y);
        frame(50);
        up(p.x, p.y);
        frame(100);
        down(p.x, p.y);
        frame(50);
        up(p.x, p.y);
    }

    // Drags a card from its visible point to a stage point in steps, and lets go there.
    void drag(const Card& card, platform::Point to) {
        const auto from = visiblePoint(card);
        down(from.x, from.y);
        frame(20);
        for (int i = 1; i <= 10; ++i) {
            move(from.x + (to.x - from.x) * i / 10.0, from.y + (to.y - from.y) * i / 10.0);
            frame(16);
        }
        up(to.x, to.y);
    }

    platform::Point centreOfTable() const { return centreOf(*gameView()->cardTable()); }

    // Whether the user may act on a card now: the seat's move, controls on and the hand still.
    bool userMayPlay() const {
        auto s = seat();
        auto g = pm() ? pm()->gestures() : nullptr;
        if (!s || !g || !g->cardTapEnabled() || !g->cardDragEnabled()) return false;
        if (s->currentState() == vesk::game::GameState::DIGING) return false;
        return s->currentPlayerPosition() == s->playerPosition();
    }

    // One step of the test user: answers whatever the screen asks of it now; true when it did something.
    bool act() {
        auto view = gameView();
        auto s = seat();
        if (!view || !s) return false;
        if (auto* dialog = bidDialog(); dialog && dialog->open) {
            std::string bid = vesk::game::TurnDecisionEvent::TAKE_CARDS;
            if (!policy.bids.empty()) bid = policy.bids[choices() % policy.bids.size()];
            bids.push_back(bid);
            dialog->choose(bid);
            return true;
        }
        auto box = view->diggingBox();
        if (s->currentState() == vesk::game::GameState::DIGING && box && box->opened() && pm()->gestures() &&
            pm()->gestures()->cardTapEnabled()) {
            if (box->isFull()) {
                tap(*box->confirmButton());
                return true;
            }
            auto cards = handCards();
            if (cards.empty()) return false;
            auto card = cards[choices() % cards.size()];
            if (usesDrag()) {
                drag(*card, centreOf(*box));
            } else {
                doubleTap(*card);
            }
            return true;
        }
        if (userMayPlay()) {
            std::vector<std::shared_ptr<Card>> playable;
            for (const auto& card : handCards()) {
                if (!card->blocked()) playable.push_back(card);
            }
            if (playable.empty()) return false;
            // The bump of the hand lasts 0.6 s; the hand stands still after it.
            frame(650);
            auto card = playable[choices() % playable.size()];
            played.push_back(card->data());
            if (usesDrag()) {
                drag(*card, centreOfTable());
            } else {
                doubleTap(*card);
            }
            return true;
        }
        if (auto dialog = view->roundEndPopup(); dialog && platform::PopUpManager::instance().isPopUp(&dialog->frame())) {
            frame(700);
            if (dialog->frame().closeButton()) tap(*dialog->frame().closeButton());
            return true;
        }
        return false;
    }

    // Plays until `done` holds, within a bound of game time; false when the bound was reached.
    bool playUntil(const std::function<bool()>& done, double maxMs = 600000) {
        double passed = 0;
        while (!done()) {
            if (passed > maxMs) return false;
            if (!act()) {
                frame(50);
                passed += 50;
            }
        }
        return true;
    }

    // Presses the exit button and lets the screen go back to the main menu.
    void leave() {
        auto view = gameView();
        if (!view) return;
        if (auto menu = view->gameMenu(); menu && menu->exitButton()) tap(*menu->exitButton());
        frame(2000);
    }

    std::size_t choices() { return static_cast<std::size_t>(userDraws()); }
    bool usesDrag() {
        if (policy.alternate) {
            dragNext = !dragNext;
            return dragNext;
        }
        return policy.drag;
    }

    std::shared_ptr<platform::StackScreenNavigator> navigator;
    std::shared_ptr<vesk::game::GameConnectionManager> connections;
    std::shared_ptr<vesk::game::GameListManager> gameList;
    std::shared_ptr<vesk::game::GameVO> currentGame;
    std::shared_ptr<platform::Random> previousRandom;
    UserPolicy policy;
    std::mt19937 userDraws{1};
    bool dragNext = false;
    std::vector<std::string> bids;
    std::vector<vesk::game::CardPtr> played;
};

}  // namespace vesk::screens::testing
