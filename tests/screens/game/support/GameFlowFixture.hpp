#pragma once

// A whole game screen on the manual clock: the real game view with its presentation model and the user's seat,
// the in-process transport with the two real computer players, the game list and the connection manager, and
// the screen navigator with its fades, as the app composes them. A test user answers what the screen asks of it
// by touches: the bid buttons, double taps and drags of hand cards, the burying box's buttons, the dialogs' close
// buttons and the exit button.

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
#include "screens/menu/MainMenuView.hpp"
#include "screens/game/components/DecisionPopup.hpp"
#include "screens/game/components/DecisionPopupContent.hpp"
#include "screens/game/components/LocalAdvertisementContainer.hpp"
#include "screens/game/components/PointBox.hpp"
#include "screens/game/components/PointRowVO.hpp"
#include "screens/game/components/RoundEndPopup.hpp"
#include "screens/game/presentation/GameViewPM.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::testing {

using game::Card;

// What a round-result dialog read from the seat.
struct RoundRead {
    std::string contract;
    std::map<std::string, unsigned> tricks;
    std::map<std::string, int> cardPoints;
};

// The round-result dialog, counting how often it was made and disposed and noting what it read.
class CountedRoundEndPopup : public game::RoundEndPopup {
public:
    static inline int made = 0;
    static inline int disposeCalls = 0;
    static inline std::vector<RoundRead> reads;

    CountedRoundEndPopup() { ++made; }
    // What a seat's current round holds.
    static RoundRead read(const std::shared_ptr<vesk::game::IGameManager>& seat) {
        RoundRead out;
        if (auto round = seat ? seat->currentRound() : nullptr) {
            out.contract = round->type();
            for (const auto& position : {"PlayerPositions.FIRST", "PlayerPositions.SECOND", "PlayerPositions.THIRD"}) {
                out.tricks[position] = vesk::game::RoundUtils::getTrickCountByPlayerID(position, round.get());
                out.cardPoints[position] = vesk::game::RoundUtils::getPointsByPlayerID(position, round.get());
            }
        }
        return out;
    }
    void addGameManager(const std::shared_ptr<vesk::game::IGameManager>& seat) override {
        reads.push_back(read(seat));
        game::RoundEndPopup::addGameManager(seat);
    }
    void dispose() override {
        ++disposeCalls;
        game::RoundEndPopup::dispose();
    }
};

// The game view with the counted round-result dialog.
class FlowGameView : public game::GameView {
protected:
    std::shared_ptr<game::IRoundEndPopup> makeRoundEndPopup() override { return std::make_shared<CountedRoundEndPopup>(); }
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
        prepareStage();
        if (HasFatalFailure() || IsSkipped()) return;
        previousRandom = platform::Random::install(std::make_shared<platform::SeededRandom>(7));
        popUpRoot = usePopUpRoot();
        vesk::game::InitializeDeckCommand deck;
        deck.start();
        // Faces that the content does not hold yet are plain ones of the deck's size.
        auto cards = service<vesk::game::GameAssetsController>(vesk::game::GameAssetsController::ID)->cardInfoList();
        ASSERT_TRUE(cards && cards->size() == 26u);
        for (const auto& card : *cards) {
            if (!card->img()) card->setImg(platform::Texture::fromColor(FACE_WIDTH, FACE_HEIGHT, 0xFFF4F0E6));
        }
        CountedRoundEndPopup::made = 0;
        CountedRoundEndPopup::disposeCalls = 0;
        CountedRoundEndPopup::reads.clear();

        navigator = std::make_shared<platform::StackScreenNavigator>();
        navigator->addScreen(app::ViewList::MAIN_MENU,
                             realMainMenu ? platform::ScreenNavigatorItem::ofClass<menu::MainMenuView>()
                                          : platform::ScreenNavigatorItem::ofClass<platform::Screen>());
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

    // Sets the stage up before the navigator is made on it.
    virtual void prepareStage() {
        if (phoneStage) useStage(480, 320, true);
    }

    void TearDown() override {
        if (!navigator) {
            GameScreenFixture::TearDown();
            return;
        }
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
    game::DecisionPopup* bidDialog() const {
        return gameView() ? dynamic_cast<game::DecisionPopup*>(gameView()->decisionPopup().get()) : nullptr;
    }
    game::PointBox* scoreSheet() const {
        return gameView() ? dynamic_cast<game::PointBox*>(gameView()->pointBox().get()) : nullptr;
    }
    // The bidding dialog has slid in and offers its bids.
    bool bidOffered() const {
        auto* dialog = bidDialog();
        if (!dialog || !dialog->visible() || dialog->alpha() < 1.0 || !dialog->content()) return false;
        const auto& buttons = dialog->content()->buttons();
        return !buttons.empty() && buttons.front()->isEnabled() && dialog->y() == dialog->popupY();
    }
    // Taps the button of a bid (the first offered when that one is not).
    void chooseBid(const std::string& bid) {
        auto* dialog = bidDialog();
        const auto ids = game::DecisionPopupContent::bidIds(dialog->mazaVesk());
        const auto& buttons = dialog->content()->buttons();
        std::size_t at = 0;
        for (std::size_t i = 0; i < ids.size() && i < buttons.size(); ++i) {
            if (ids[i] == bid) at = i;
        }
        bids.push_back(ids[at]);
        tap(*buttons[at]);
    }
    // The score sheet's numbered rows, as their three values.
    std::vector<std::vector<int>> scoreRows() const {
        std::vector<std::vector<int>> out;
        auto* sheet = scoreSheet();
        if (!sheet || !sheet->rows()) return out;
        for (std::size_t i = 0; i < sheet->rows()->length(); ++i) {
            auto row = sheet->rows()->itemAs<game::PointRowPtr>(i);
            if (!row || row->nr == 0) continue;
            out.push_back({static_cast<int>(row->p1), static_cast<int>(row->p2), static_cast<int>(row->p3)});
        }
        return out;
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
        auto* shown = gameView();
        if (!shown) return out;
        auto container = shown->cardHand();
        for (const auto& card : pm() ? pm()->cardList() : std::vector<std::shared_ptr<Card>>{}) {
            if (card->parent() == container.get()) out.push_back(card);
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
        auto* shown = gameView();
        auto s = seat();
        if (!shown || !s) return false;
        if (bidOffered()) {
            std::string bid = vesk::game::TurnDecisionEvent::TAKE_CARDS;
            if (!policy.bids.empty()) bid = policy.bids[choices() % policy.bids.size()];
            chooseBid(bid);
            return true;
        }
        auto box = shown->diggingBox();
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
        if (auto dialog = shown->roundEndPopup(); dialog && platform::PopUpManager::instance().isPopUp(&dialog->frame())) {
            frame(700);
            if (dialog->frame().closeButton()) tap(*dialog->frame().closeButton());
            return true;
        }
        if (auto ad = std::dynamic_pointer_cast<game::LocalAdvertisementContainer>(shown->localAdvertisiment());
            ad && ad->visible() && ad->advertisement() && ad->advertisement()->closeButton() &&
            ad->advertisement()->alpha() >= 1.0) {
            ++adsClosed;
            tap(*ad->advertisement()->closeButton());
            frame(500);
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
        auto* shown = gameView();
        if (!shown) return;
        if (auto menu = shown->gameMenu(); menu && menu->exitButton()) tap(*menu->exitButton());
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

    // The first shown pop-up of a type, or null.
    template <class T>
    T* shownPopUp() const {
        for (int i = 0; popUpRoot && i < popUpRoot->numChildren(); ++i) {
            if (auto* popUp = dynamic_cast<T*>(popUpRoot->getChildAt(i))) return popUp;
        }
        return nullptr;
    }

    std::shared_ptr<platform::Sprite> popUpRoot;
    std::shared_ptr<platform::StackScreenNavigator> navigator;
    std::shared_ptr<vesk::game::GameConnectionManager> connections;
    std::shared_ptr<vesk::game::GameListManager> gameList;
    std::shared_ptr<vesk::game::GameVO> currentGame;
    std::shared_ptr<platform::Random> previousRandom;
    // A phone's stage of 480 x 320 points with the compact flags, set before SetUp.
    bool phoneStage = false;
    // The app's main menu as the root screen (else a plain screen), set before SetUp.
    bool realMainMenu = false;
    UserPolicy policy;
    std::mt19937 userDraws{1};
    bool dragNext = false;
    std::vector<std::string> bids;
    std::vector<vesk::game::CardPtr> played;
    int adsClosed = 0;
};

}  // namespace vesk::screens::testing
