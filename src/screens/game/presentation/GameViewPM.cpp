/*
 * Runs the game screen for one player. Events from the seat, gameManager_, become changes on the
 * table, hand, arrow and pop-ups; the user's plays, bids, buried cards and chat lines become calls
 * on the seat. init makes the seat and wires the listeners, activate tells it the screen is ready,
 * and onEvent then drives deal, bidding, moves and round end. Some answers wait for the view: the
 * arrow's ready event starts the pause before trading resumes, and the table's move event ends the
 * turn. leaveGame tears this down through clean and then drops view_.
 */
#include "screens/game/presentation/GameViewPM.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/controller/LanguageController.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/controller/NativeEventController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/AppConstants.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "foundation/chaining/TweenToCommand.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/achievements/GameCenterManagerEvent.hpp"
#include "game/connection/GameConnectionEvent.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/ChatLineVO.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/CurrentGameControllerEvent.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/LogEvent.hpp"
#include "game/service/PlayerController.hpp"
#include "game/utils/CardSort.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/StackScreenNavigator.hpp"
#include "app/view/PopupEvent.hpp"
#include "screens/game/components/DeskEvent.hpp"
#include "screens/game/components/MovementIndicatorEvent.hpp"

namespace vesk::screens::game {

using namespace vesk::game;

namespace {

// Rounds down to a whole number, so a height of 141 gives 70.
double half(double value) { return std::floor(value / 2.0); }

// Gets a shared pointer from a plain reference, for calls such as addChild and tween that are
// given one here.
std::shared_ptr<platform::DisplayObject> shared(platform::DisplayObject& object) {
    return std::static_pointer_cast<platform::DisplayObject>(object.sharedSelf());
}

// The "type" field of a platform application event ("activate", "deactivate"), however it is carried.
std::string applicationEventType(const platform::Data& data) {
    // A payload of another type gives an empty string, which is not "deactivate", so onEvent
    // ignores it.
    if (const auto* type = dataCast<std::string>(&data)) return *type;
    return {};
}

}  // namespace

// --- Set-up ------------------------------------------------------------------------------------------------

void GameViewPM::initInject() {
    GamePMBase::initInject();
    auto& injector = foundation::Injector::getInstance();
    playerController = injector.injectById<PlayerController>(PlayerController::ID);
    currentGameController = injector.injectById<CurrentGameController>(CurrentGameController::ID);
    messageController = injector.injectById<GameMessageController>(GameMessageController::ID);
    preloaderController = injector.injectById<app::PreloaderController>(app::PreloaderController::ID);
    languageController = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    nativeEventController = injector.injectById<app::NativeEventController>(app::NativeEventController::ID);
    // Listening starts here, before init has set a view or made a seat; onEvent therefore has to
    // cope with both being null.
    if (currentGameController) currentGameController->dispatcher()->add(this, &GameViewPM::onEvent);
}

void GameViewPM::init(const std::shared_ptr<IGameView>& view) {
    foundation::Notification::mainNotification()->add(this, &GameViewPM::onCentral);
    const GamePtr game = playerController ? playerController->currentGame() : nullptr;
    const UserPtr user = playerController ? playerController->playerData() : nullptr;
    // Native events matter for this one kind of game. The flag records the subscription, so that
    // clean removes it just when it was made.
    if (game && game->multiplayerType() == "google_play" && nativeEventController) {
        nativeEventController->dispatcher()->add(this, &GameViewPM::onEvent);
        listensToNativeEvents_ = true;
    }
    if (game && user) {
        gameManager_ = std::make_shared<PlayerGameManger>();
        // Subscribed before the seat's init, so an event raised during that call already finds a
        // listener.
        gameManager_->dispatcher()->add(this, &GameViewPM::onEvent);
        gameManager_->init(game, user);
    } else {
        std::cerr << "[Vesk] the game screen opened without a game or a user: no seat is made\n";
    }

    // The seat exists by now, so whatever the base set-up calls back here, and the steps below,
    // can ask it for seats and names.
    GamePMBase::init(view);
    if (!view_) return;

    // Puts a first entry into the chat history, with both the sender's name and the text taken
    // from the language files, before the tab menu is given the list.
    if (currentGameController && currentGameController->messageList() && languageController) {
        currentGameController->messageList()->addItem(std::make_shared<ChatEntryVO>(
            languageController->getTextById("admin_txt", "tutorial"),
            languageController->getTextById("admin_message_txt", "tutorial")));
    }
    buildCommands();
    if (auto tabs = view_->tabMenu(); tabs && currentGameController) {
        tabs->setMessageList(currentGameController->messageList());
    }
    if (auto table = view_->cardTable()) table->addEventListener(DeskEvent::CARD_MOVE_READY, this, &GameViewPM::onDesk);
    if (auto menu = view_->gameMenu(); menu && menu->exitButton()) {
        menu->exitButton()->addEventListener(platform::Event::TRIGGERED, this, &GameViewPM::onExitButton);
        // Kept as a weak reference: the menu goes on owning the button, and users of exitButton_
        // must lock it and test the result.
        exitButton_ = menu->exitButton();
    }
    if (auto popup = view_->decisionPopup(); popup && gameManager_) {
        popup->init(gameManager_->getCurrentHand(), game ? game->mazaVesk() : true);
    }
    // Before the first deal the arrow points at the dealer. It is set without a tween here, unlike
    // the turn to the current player when play starts.
    if (auto a = arrow(); a && gameManager_) {
        const std::string dealer = gameManager_->dealerPosition();
        a->rotateAndChangeText(getMovementIndicatorAngleByPosition(dealer), "user_deals", nickOf(dealer));
    }
    if (auto a = arrow()) a->addEventListener(MovementIndicatorEvent::READY, this, &GameViewPM::onIndicator);
}

void GameViewPM::activate() {
    GamePMBase::activate();
    // Controls are shut before the seat hears that the screen is ready. Shutting them afterwards
    // could undo a move event that the seat raised in answer.
    disableControls();
    if (gameManager_) gameManager_->onInitReady();
    if (messageController) {
        messageController->activateReciever();
        const UserPtr user = playerController ? playerController->playerData() : nullptr;
        // Without a user the saved messages are asked for with an empty id.
        messageController->getSavedMessages(user ? user->userID() : std::string());
    }
}

void GameViewPM::buildCommands() {
    // Drops an earlier set first, so a second call leaves no old command running beside the new
    // ones.
    destroyCommands();
    resumeCommand = std::make_shared<foundation::SequenceCommand>("resume");
    resumeCommand->addCommand(std::make_shared<foundation::WaitCommand>("pause", 4));
    // The command captures this and runs after a pause, so destroyCommands must be called before
    // the presenter goes away. The seat is tested when the pause ends, not when the command is
    // built.
    resumeCommand->addCommand(std::make_shared<foundation::ExecuteMethodCommand>("invoke_resume", [this] {
        if (gameManager_) gameManager_->resumeTrading();
    }));

    highlight = std::make_shared<foundation::SequenceCommand>("highlight");
    if (auto hand = view_ ? view_->cardHand() : nullptr) {
        // The resting height is read once, here. With y at 500 the hand goes to 480, 500, 490 and
        // back to 500. If the hand's resting place changes later, buildCommands must run again, or
        // the bounce ends at the old height.
        const double y = hand->y();
        const std::string ease = platform::Transitions::EASE_OUT;
        highlight->addCommand(std::make_shared<foundation::TweenToCommand>("up", hand, 0.2,
                                                                           foundation::TweenToCommand::Vars{{"y", y - 20}}, ease));
        highlight->addCommand(std::make_shared<foundation::TweenToCommand>("down", hand, 0.1,
                                                                           foundation::TweenToCommand::Vars{{"y", y}}, ease));
        highlight->addCommand(std::make_shared<foundation::TweenToCommand>("up_again", hand, 0.2,
                                                                           foundation::TweenToCommand::Vars{{"y", y - 10}}, ease));
        highlight->addCommand(std::make_shared<foundation::TweenToCommand>("down_again", hand, 0.1,
                                                                           foundation::TweenToCommand::Vars{{"y", y}}, ease));
    }

    wait = std::make_shared<foundation::WaitCommand>("wait", 10);
    // GAME_INITED starts this command and onWait hears its end, which is what starts the game.
    wait->dispatcher()->add(this, &GameViewPM::onWait);
}

void GameViewPM::destroyCommands() {
    // Walks over the addresses of the members, so that reset empties the members themselves and
    // not copies. The wait command is of another type and is handled on its own below.
    for (auto* command : {&resumeCommand, &highlight}) {
        if (*command) (*command)->destroy();
        command->reset();
    }
    if (wait) wait->destroy();
    wait.reset();
}

// --- Seats, places and texts -------------------------------------------------------------------------------

unsigned GameViewPM::placeOf(const std::string& seat) const {
    // Falls back to place 1 when there is no seat to ask.
    return gameManager_ ? gameManager_->getTablePositionByUserID(seat) : 1u;
}

std::string GameViewPM::nickOf(const std::string& seat) const {
    return gameManager_ ? gameManager_->getPlayerNickByPosition(seat) : std::string();
}

// Gives the arrow's angle for a seat as the user sees the table: 180 for the user, -40 for the
// next player, 40 for the previous one. The remaining seat, an unknown one and a missing
// gameManager_ share -120.
double GameViewPM::getMovementIndicatorAngleByPosition(const std::string& seat) {
    if (!gameManager_) return -120;
    if (seat == gameManager_->playerPosition()) return 180;
    if (seat == gameManager_->nextPlayerPosition()) return -40;
    if (seat == gameManager_->previousPlayerPosition()) return 40;
    return -120;
}

// Maps a contract to the key of the text beside the arrow. A contract outside the three named
// ones, or an empty one when there is no round, gives the text for taking cards.
std::string GameViewPM::contractText(const std::string& contract) {
    if (contract == GameType::MAZA_VESK) return "user_plays_little_vesk";
    if (contract == GameType::VESK) return "user_plays_vesk";
    if (contract == GameType::GALDS) return "lets_play_galds";
    return "user_takes_cards";
}

std::shared_ptr<MovementIndicator> GameViewPM::arrow() const { return view_ ? view_->movementIndicator() : nullptr; }

std::string GameViewPM::currentState() const { return gameManager_ ? gameManager_->currentState() : std::string(); }

// --- The event loop ----------------------------------------------------------------------------------------

void GameViewPM::onEvent(const std::string& id, platform::Object*, const platform::Data& data) {
    // Log and chat notices need just the tab menu, so they are handled ahead of the test for a
    // seat and still work when init could not make one.
    if (id == LogEvent::ADD_LOG_MESSAGE || id == LogEvent::CLEAR ||
        id == CurrentGameControllerEvent::MESSAGE_ADDED) {
        auto tabs = view_ ? view_->tabMenu() : nullptr;
        if (!tabs) return;
        if (id == LogEvent::CLEAR) {
            tabs->clearLog();
        } else if (id == CurrentGameControllerEvent::MESSAGE_ADDED) {
            tabs->showInboxIcon();
        } else if (const auto* line = dataCast<std::string>(&data)) {
            tabs->addLogMessage(*line);
        }
        return;
    }
    if (id == app::NativeEventController::RECIEVED) {
        // leaveGame clears view_ and gameManager_, so the return below must follow at once;
        // nothing further down may run after it. Other application events end here without effect.
        if (applicationEventType(data) == "deactivate") leaveGame();
        return;
    }
    // The branches below use view_ and the seat without testing them again. The table and the
    // arrow may still be null and are tested where they are used.
    if (!view_ || !gameManager_) return;
    auto table = view_->cardTable();
    auto a = arrow();
    auto& seat = *gameManager_;

    if (id == GameManagerEvent::START_TO_PLAY) {
        // A start that comes before the screen is set up is ignored.
        if (!inited_) return;
        // What is left of the last round goes first: addCards records new card positions at its
        // end, so clearing them later would lose those of the new deal.
        cleanCardPositions();
        cleanPlayedCards();
        cleanTable();
        addPlayers();
        addCards();
        // Has to follow addCards, so that the freshly dealt cards are covered as well.
        disableAllCards();
        disableControls();
        showIndicator();
        if (a) a->hideText();
        if (table) table->setCurrentPlayer(placeOf(seat.currentPlayerPosition()));
        if (a) a->rotateToWithTween(getMovementIndicatorAngleByPosition(seat.currentPlayerPosition()));
    } else if (id == GameManagerEvent::DIGG_CARDS) {
        showDiggingBox();
    } else if (id == GameManagerEvent::MAKE_DECISION) {
        if (a) {
            a->hideText();
            // 180 is the user's own angle in getMovementIndicatorAngleByPosition: the bid is now
            // the user's to make.
            a->rotateToWithTween(180);
        }
        showDecisionPopup();
        enableAllCards();
    } else if (id == GameManagerEvent::MAKE_MOVE) {
        // Controls stay shut while the hand is prepared and open as the last step.
        // updateCardAvailibility comes after enableAllCards, so that its card-by-card blocking is
        // what holds when the user can act.
        disableControls();
        if (table) table->setCurrentPlayer(placeOf(seat.currentPlayerPosition()));
        hideIndicator();
        enableAllCards();
        updateCardAvailibility();
        if (highlight) highlight->start();
        enableControls();
    } else if (id == GameManagerEvent::ADD_CARD_TO_TABLE) {
        hideIndicator();
        // Both the payload's type and the pointer inside it are tested; a played card that fails
        // either test changes nothing on the table.
        if (const auto* played = dataCast<std::shared_ptr<PlayedCardVO>>(&data); played && *played) {
            addCardToTable((*played)->player, (*played)->card);
        }
    } else if (id == GameRoundEvent::ENDED) {
        onRoundEnded();
    } else if (id == GameManagerEvent::START_ROUND) {
        const RoundPtr round = seat.currentRound();
        // With no round the contract is empty, and contractText then falls back to the text for
        // taking cards.
        const std::string contract = round ? round->type() : std::string();
        const std::string current = seat.currentPlayerPosition();
        if (a) a->rotateAndChangeText(getMovementIndicatorAngleByPosition(current), contractText(contract), nickOf(current));
        if (table) {
            for (const auto& user : seat.playerList()) {
                const std::string position = seat.getPlayerPositionByID(user->userID());
                // The role is looked up by table position, in spite of the method's name; the user
                // id serves just to find that position.
                table->setPlayerRole(seat.getPlayerRoleByID(position), placeOf(position));
            }
        }
        if (auto tabs = view_->tabMenu()) tabs->setCurrentGameType(contract);
    } else if (id == GameManagerEvent::CURRENT_PLAYER_CHANGED) {
        if (auto popup = view_->decisionPopup()) popup->update(seat.getCurrentHand());
    } else if (id == GameManagerEvent::ADD_MESSAGE) {
        if (const auto* line = dataCast<std::shared_ptr<ChatLineVO>>(&data); line && *line) {
            if (currentGameController && currentGameController->messageList()) {
                // The line goes into the shared message list, and the icon below tells the user
                // about it.
                currentGameController->messageList()->addItem(std::make_shared<ChatEntryVO>((*line)->nick, (*line)->txt));
            }
            if (auto tabs = view_->tabMenu()) tabs->showInboxIcon();
        }
    } else if (id == GameManagerEvent::OPPONENT_PASSED) {
        const std::string current = seat.currentPlayerPosition();
        if (a) a->rotateAndChangeText(getMovementIndicatorAngleByPosition(current), "user_pass", nickOf(current));
    } else if (id == GameManagerEvent::UPDATE_CURRENT_PLAYER) {
        const std::string state = seat.currentState();
        const auto* shown = dataCast<std::string>(&data);
        // During the start and the bidding this event leaves the mark alone; START_TO_PLAY and
        // onIndicator set it by other routes.
        if (shown && table && state != GameState::STARTED && state != GameState::DECISION) {
            table->setCurrentPlayer(placeOf(*shown));
        }
    } else if (id == GameManagerEvent::CURRENT_GAME_STATE_CHANGED) {
        const auto* state = dataCast<std::string>(&data);
        // Undoes the blocking done in onRoundEnded: help becomes available again once play has
        // begun.
        if (state && *state == GameState::PLAYING) {
            if (auto tabs = view_->tabMenu()) tabs->unblockHelpButton();
        }
    } else if (id == GameVOEvent::GAME_INITED) {
        if (wait) wait->start();
    } else if (id == GameTurnEvent::END) {
        if (const auto* winner = dataCast<std::string>(&data); winner && table) {
            // First half of ending a turn: the table moves the cards towards the winner, and its
            // CARD_MOVE_READY event then brings control to onDesk.
            table->moveCardsToPosition(placeOf(*winner));
        }
    }
}

void GameViewPM::onIndicator(platform::Event&) {
    if (!view_ || !gameManager_) return;
    const RoundPtr round = gameManager_->currentRound();
    // In a galds round the mark on the table is left as it is. In the others it goes to the player
    // who starts while cards are being played, and to the current player in other states.
    if (!(round && round->type() == GameType::GALDS)) {
        const bool playing = gameManager_->currentState() == GameState::PLAYING;
        const std::string seat = playing ? gameManager_->startPlayerPosition() : gameManager_->currentPlayerPosition();
        if (auto table = view_->cardTable()) table->setCurrentPlayer(placeOf(seat));
    }
    // A start while the pause runs is ignored: the running pause releases whatever the seat then holds.
    if (resumeCommand) resumeCommand->start();
}

void GameViewPM::onDesk(platform::Event&) {
    // The end of the turn is sent when the table reports its cards moved, not when the winner is
    // known, so the seat does not go on while they are still on their way.
    if (gameManager_) gameManager_->sendEndTurnMessage();
}

void GameViewPM::onWait(const std::string& id, platform::Object*, const platform::Data&) {
    // The command's other events are ignored; acting on them too would start the game early or
    // more than once.
    if (id != foundation::CommandEvent::FINISHED) return;
    if (preloaderController) preloaderController->removePreloadItem(BUSY_CREATE_GAME);
    if (gameManager_) gameManager_->startGame();
}

// --- The deal and the hand ---------------------------------------------------------------------------------

void GameViewPM::addPlayers() {
    auto table = view_ ? view_->cardTable() : nullptr;
    if (!table || !gameManager_) return;
    for (const auto& user : gameManager_->playerList()) {
        table->addPlayer(user->nick(), placeOf(gameManager_->getPlayerPositionByID(user->userID())));
    }
}

// Lays the sorted hand out from right to left. With x at 900, cards 100 wide and an offset of 0.5,
// the last card spans 800 to 900, the one before it 750 to 850, and the next 700 to 800. Each card
// is sent behind those already laid, so the right-hand neighbour covers its edge.
void GameViewPM::addCards() {
    auto hand = view_ ? view_->cardHand() : nullptr;
    if (!hand || !gameManager_) return;
    // The seat's hand is its own: lay out a sorted copy.
    auto records = gameManager_->playingCards();
    std::sort(records.begin(), records.end(), [](const CardPtr& a, const CardPtr& b) { return CardSort::before(a, b); });
    double x = std::trunc(app::AppConstants::stageWidth() - HAND_MARGIN);
    const double baseY = std::trunc(getCardBaseY());
    // Counts down with an unsigned index: the test comes before the decrement, so index 0 is still
    // handled and an empty hand skips the loop.
    for (std::size_t i = records.size(); i-- > 0;) {
        auto card = createCard(records[i]);
        // createCard can fail, for instance when the pool has no card left. The card is skipped
        // and x stays put, so no gap opens.
        if (!card) continue;
        auto& display = *card;
        display.setAlpha(0.0);
        card->zoomOut(false);
        // On a low screen the hand sits half a card deeper: a card 140 high is placed 70 below the
        // base line.
        display.setY(app::AppConstants::compactHeight ? baseY + half(display.height()) : baseY);
        display.setVisible(true);
        hand->addChild(shared(display));
        hand->sendToBackground(&display);
        const platform::Rectangle own = display.getBounds(&display);
        const bool last = i + 1 == records.size();
        // The pivot goes to the card's bottom edge, so y means where the card stands. The last
        // card is also anchored by its right edge, the others by their left edge.
        display.alignPivot(last ? own.right() : 0.0, own.bottom());
        display.setX(x);
        // x was the last card's right edge. Taking off its full width moves x to its left edge,
        // from which the common step below is counted.
        if (last) x = std::trunc(x - display.width());
        // The delay grows with the index, so the cards appear from left to right although they are
        // laid from right to left: of eight cards the first waits 0.1 and the last 0.8.
        tween(shared(display), SLIDE_SECONDS, {{"alpha", 1.0}, {"delay", 0.1 * static_cast<double>(i + 1)}},
              platform::Transitions::EASE_IN_OUT);
        x = std::trunc(x - display.width() * cardWidthOffset_);
    }
    // Recorded after the whole hand is in place; keepInHand looks these positions up to put a
    // refused card back.
    registerCardPositions();
}

void GameViewPM::showTableCards() {
    // The layout comes first because it sets the places of the whole hand and would otherwise
    // flatten the cards raised below.
    layoutHandAtOnce();
    if (!gameManager_) return;
    const auto& table = gameManager_->tableCards();
    for (const auto& card : cardList()) {
        if (std::find(table.begin(), table.end(), card->data()) == table.end()) continue;
        // Counted from the resting height and not from the present one, so a second call does not
        // lift the card further.
        card->setY(restingY(*card) - RAISE);
    }
}

// Asks the seat about each card in the hand and gives the same blocked value to the card and to
// its drag behaviour. The answer depends on the state of play, so it is asked again at each move
// of the user.
void GameViewPM::updateCardAvailibility() {
    if (!gameManager_) return;
    for (const auto& card : cardList()) {
        const bool blocked = !gameManager_->isCardAllowed(card->data());
        card->setBlocked(blocked);
        enableDragdropBehaviourByID(card.get(), blocked);
    }
}

void GameViewPM::deleteCard(const std::shared_ptr<Card>& card) {
    // The seat takes played and buried cards out of its hand itself; only the control goes back to its pool.
    GamePMBase::deleteCard(card);
}

// Tries to play a card the user has chosen. The seat decides: the control leaves the hand after
// the seat has given up the record, and until then keepInHand can restore it.
void GameViewPM::playCard(const std::shared_ptr<Card>& card) {
    if (!card || !gameManager_ || !view_) return;
    const CardPtr record = card->data();
    // isHeld is false for a null record, so the seat is not asked about one, and the message below
    // prints "(none)" for it.
    if (!isHeld(record) || !gameManager_->isCardAllowed(record)) {
        std::cerr << "[Vesk] the card " << (record ? record->id() : "(none)")
                  << " is not in the user's hand or may not be played now; it stays in the hand\n";
        keepInHand(card);
        return;
    }
    // The seat takes the card out of its hand when it accepts it; one that it refused (out of turn) stays.
    gameManager_->playCard(record);
    // The seat's answer is read from its hand: a record that is still there was refused.
    if (isHeld(record)) {
        std::cerr << "[Vesk] the seat did not take the card " << record->id() << "; it stays in the hand\n";
        keepInHand(card);
        return;
    }
    // The first card of a new turn clears the cards of the previous one. This must come before
    // addCard, which would otherwise have its card swept away too.
    if (gameManager_->isFirstCardOnTable()) cleanPlayedCards();
    if (auto table = view_->cardTable()) table->addCard(record->img(), OWN_PLACE);
    deleteCard(card);
    // The list is brought up to date without the played card before the positions are recorded, so
    // a card refused later returns to its present place and not to an older one.
    updateCardList();
    registerCardPositions();
}

bool GameViewPM::isHeld(const CardPtr& record) const {
    if (!record || !gameManager_) return false;
    const auto& hand = gameManager_->playingCards();
    // Looks for the very record in the seat's hand, not for one with an equal id.
    return std::find(hand.begin(), hand.end(), record) != hand.end();
}

// Needs a card that is not null; playCard tests for it before its first call here.
void GameViewPM::keepInHand(const std::shared_ptr<Card>& card) {
    // Never played: the card goes back to its place and the user may choose again when it is the user's move.
    auto& display = *card;
    display.setVisible(true);
    display.setAlpha(1.0);
    card->zoomOut(false);
    if (const CardPtr record = card->data()) {
        // With no recorded place the card stays where it was dropped.
        if (auto home = getStartPositionByCardID(record->id())) display.setPosition(home->x, home->y);
    }
    updateCardsDepth();
    // Controls open again just during play and on the user's own turn. A card refused out of turn
    // goes home and the hand waits for the next MAKE_MOVE.
    if (gameManager_ && gameManager_->currentState() == GameState::PLAYING &&
        gameManager_->currentPlayerPosition() == gameManager_->playerPosition()) {
        updateCardAvailibility();
        enableControls();
    }
}

void GameViewPM::addCardToTable(const std::string& seat, const CardPtr& card) {
    if (!gameManager_ || !view_) return;
    // The same rule as in playCard, for cards that the seat reports: old cards go before the first
    // new one lands.
    if (gameManager_->isFirstCardOnTable()) cleanPlayedCards();
    if (auto table = view_->cardTable(); table && card) table->addCard(card->img(), placeOf(seat));
}

// --- Bidding -----------------------------------------------------------------------------------------------

void GameViewPM::showDecisionPopup() {
    auto popup = view_ ? view_->decisionPopup() : nullptr;
    if (!popup || !gameManager_) return;
    showShadow();
    if (auto tabs = view_->tabMenu()) tabs->closeCurrentPanel();
    if (auto rules = view_->miniRulesPopup()) rules->hidePopup();
    // The hand is passed on before the pop-up opens, so it does not show the state of an earlier
    // bid.
    popup->update(gameManager_->getCurrentHand());
    popup->showPopup();
}

// Carries the user's bid to the seat. Changes to the hand come before addDecision, since that call
// may set off the next step of the game.
void GameViewPM::onDecisionPopup(const std::string& bid) {
    if (!gameManager_ || !view_) return;
    hideShadow();
    auto a = arrow();
    // Read before the bid is given, because addDecision may move the turn to another player and
    // the text must name the one who bid.
    const std::string nick = nickOf(gameManager_->currentPlayerPosition());
    if (bid == TurnDecisionEvent::PASS) {
        disableAllCards();
        gameManager_->addDecision(bid);
        if (a) a->rotateAndChangeText(180, "user_pass", nick);
    } else if (bid == TurnDecisionEvent::TAKE_CARDS) {
        // Shows the user as busy from the bid until startDigging takes this item away again.
        if (preloaderController) preloaderController->addPreloadItem(BUSY_DIGGING_BOX);
        disableControls();
        // The two table cards join the eight in the hand, which together use all ten cards of the
        // pool.
        for (const auto& record : gameManager_->tableCards()) {
            auto card = createCard(record);
            if (!card) continue;
            view_->cardHand()->addChild(card);
            card->zoomOut(false);
        }
        auto& cards = cardList();
        // Sorts the list of lent cards in place. showTableCards then lays the hand out from that
        // list, so the new cards fall into their order and not at its end.
        std::sort(cards.begin(), cards.end(), [](const std::shared_ptr<Card>& x, const std::shared_ptr<Card>& y) { return CardSort::before(x, y); });
        showTableCards();
        registerCardPositions();
        // Given last, when all cards lie in place: a DIGG_CARDS event in answer opens the burying
        // box on a finished hand.
        gameManager_->addDecision(bid);
        if (a) a->showText("user_takes_cards", nick);
    } else if (bid == TurnDecisionEvent::TAKE_LITTLE_VESK || bid == TurnDecisionEvent::TAKE_VESK) {
        // Both contracts without table cards take the same path; they differ in the bid passed on
        // and in the text.
        disableAllCards();
        gameManager_->addDecision(bid);
        if (a) a->showText(bid == TurnDecisionEvent::TAKE_VESK ? "user_plays_vesk" : "user_plays_little_vesk", nick);
    } else {
        std::cerr << "[Vesk] the bidding dialog reported an unknown bid \"" << bid << "\"; it is ignored\n";
    }
}

// --- Burying -----------------------------------------------------------------------------------------------

void GameViewPM::showDiggingBox() {
    GamePMBase::showDiggingBox();
    if (!view_) return;
    if (auto tabs = view_->tabMenu()) tabs->closeCurrentPanel();
    if (auto rules = view_->miniRulesPopup()) rules->hidePopup();
}

void GameViewPM::startDigging() {
    // Ends the busy state that began with the bid to take the cards.
    if (preloaderController) preloaderController->removePreloadItem(BUSY_DIGGING_BOX);
    GamePMBase::startDigging();
}

// Runs when the burying box has closed: gives the chosen cards to the seat and their controls back
// to the pool, then shuts the hand until the user's next move.
void GameViewPM::onDiggingBoxHidden() {
    if (!view_) return;
    GamePMBase::onDiggingBoxHidden();
    auto box = view_->diggingBox();
    if (!box) return;
    // A copy, so that returning the cards below cannot change the list while it is being walked.
    const std::vector<std::shared_ptr<Card>> buried = box->cards();
    CardVector records;
    // The records are collected in a loop of their own, before any control goes back to its pool
    // and is cleaned there. The seat needs them further down.
    for (const auto& card : buried) records.push_back(card->data());
    for (const auto& card : buried) deleteCard(card);
    registerDragDropBehavioursForMoving();
    disableControls();
    moveCardsDown();
    updateCardList();
    if (gameManager_) gameManager_->addDiggedCards(records);
    box->removeAllCards();
    hideIndicator();
}

// --- Chat, help and the score sheet ------------------------------------------------------------------------

void GameViewPM::onTabMenu(const std::string& id, const std::any& data) {
    if (id == TAB_ADD_MESSAGE) {
        // The payload must hold a std::string exactly; any_cast gives null for another type, such
        // as a character pointer, and the message is dropped.
        const auto* text = std::any_cast<std::string>(&data);
        if (!text) return;
        const UserPtr user = playerController ? playerController->playerData() : nullptr;
        if (currentGameController && currentGameController->messageList()) {
            // The user's own line is added to the list here, ahead of sending it, with an empty
            // name when there is no user.
            currentGameController->messageList()->addItem(std::make_shared<ChatEntryVO>(user ? user->nick() : "", *text));
        }
        if (gameManager_) gameManager_->sendSMS(*text);
    } else if (id == INFO_PANEL_SHOW_HELP) {
        auto rules = view_ ? view_->miniRulesPopup() : nullptr;
        // Asking for help while the rules are open does nothing, so they are not shown twice.
        if (!rules || isShown(rules.get())) return;
        rules->show(app::AppConstants::compactHeight || app::AppConstants::compactWidth);
    }
}

void GameViewPM::initPointBox() {
    auto sheet = view_ ? view_->pointBox() : nullptr;
    if (!sheet || !gameManager_) return;
    for (const auto& user : gameManager_->playerList()) {
        // Rows are keyed by table position and not by user id; the round totals have to carry the
        // same key to reach them.
        sheet->addUserToList(gameManager_->getPlayerPositionByID(user->userID()), user->nick());
    }
}

// --- Round end ---------------------------------------------------------------------------------------------

bool GameViewPM::isShown(const platform::DisplayObject* popup) {
    // Null counts as not shown, which lets callers pass a pop-up that the view does not have.
    return popup && platform::PopUpManager::instance().isPopUp(popup);
}

void GameViewPM::removeShown(platform::DisplayObject* popup) {
    if (!isShown(popup)) return;
    platform::PopUpManager::instance().removePopUp(popup, false);
    // Asked after the removal, so a pop-up that is already disposed by then is not disposed a
    // second time.
    if (!popup->disposed()) popup->dispose();
}

// Puts a new round-end dialog, or none, in the view and disposes the one before it. The same
// dialog passed again is left alone. view_ must be set, as onRoundEnded makes sure.
void GameViewPM::replaceRoundEndPopup(const std::shared_ptr<IRoundEndPopup>& next) {
    if (auto previous = view_->roundEndPopup(); previous && previous != next) {
        // One never shown is disposed here; one that the pop-up manager disposed already is only dropped.
        auto& frame = previous->frame();
        // Taken off first, so that closing the old dialog does not reach onRoundEndPopup and
        // answer a round that it does not belong to.
        frame.removeEventListenersOf(this);
        if (isShown(&frame)) {
            removeShown(&frame);
        } else if (!frame.disposed()) {
            frame.dispose();
        }
    }
    view_->setRoundEndPopup(next);
}

// Clears the table, writes the totals and shows the dialog. The seat gets its answer later,
// through onRoundEndPopup and perhaps onAdvertisement, or at once when no dialog can be made.
void GameViewPM::onRoundEnded() {
    if (!view_ || !gameManager_) return;
    if (auto rules = view_->miniRulesPopup()) rules->hidePopup();
    auto tabs = view_->tabMenu();
    if (tabs) tabs->blockHelpButton();
    // Takes back the lent cards and drag behaviours, so the next deal finds both pools full.
    if (gameViewAssetsController) gameViewAssetsController->reset();
    if (tabs) tabs->setPlayedRounds(gameManager_->roundCount());
    if (auto sheet = view_->pointBox()) {
        const PairList& totals = gameManager_->totalGamePoints();
        for (const auto& pair : totals) {
            // Empty entries are skipped, and a total that is not an int is shown as 0.
            if (!pair) continue;
            const int* total = pair->valueAs<int>();
            sheet->setTotalPointsForUser(pair->id(), total ? *total : 0);
        }
        sheet->addCompletedRound(totals);
    }
    cleanPlayedCards();
    auto dialog = view_->createRoundEndPopup();
    if (!dialog) {
        // Without a dialog there is nothing to read: the round's end is answered at once.
        gameManager_->sendEndRoundMessage();
        return;
    }
    replaceRoundEndPopup(dialog);
    dialog->addGameManager(gameManager_);
    auto& frame = dialog->frame();
    // Attached before the dialog is shown, so that its closing cannot be missed.
    frame.addEventListener(app::PopupEvent::CLOSED, this, &GameViewPM::onRoundEndPopup);
    platform::PopUpManager::instance().addPopUp(
        std::static_pointer_cast<platform::DisplayObject>(frame.sharedSelf()), true, false);
    if (tabs) tabs->closeCurrentPanel();
    if (auto rules = view_->miniRulesPopup()) rules->hidePopup();
}

void GameViewPM::onRoundEndPopup(platform::Event& event) {
    if (!view_ || !gameManager_) return;
    // The listener goes at the first close, so one dialog answers the round once.
    if (auto* frame = dynamic_cast<platform::DisplayObject*>(event.currentTarget())) frame->removeEventListenersOf(this);
    if (view_->roundEndPopup()) view_->setRoundEndPopup(nullptr);
    // In the lite version each advertisimentInterval-th round shows the advertisement first: with
    // an interval of 3, after rounds 3, 6 and 9. The modulo needs an interval other than zero.
    if (app::AppConstants::liteVersion && gameManager_->roundCount() % advertisimentInterval == 0) {
        if (auto ad = view_->localAdvertisiment()) {
            ad->display().setAlpha(1.0);
            ad->display().setVisible(true);
            ad->display().addEventListener(AD_REMOVED, this, &GameViewPM::onAdvertisement);
            ad->showAdvertisiment();
            // The round is not answered yet: onAdvertisement does that when the advertisement
            // goes, and falling through would send the message twice.
            return;
        }
    }
    gameManager_->sendEndRoundMessage();
}

void GameViewPM::onAdvertisement(platform::Event&) {
    if (!view_) return;
    if (auto ad = view_->localAdvertisiment()) {
        ad->display().setAlpha(0.0);
        ad->display().setVisible(false);
        // Listening starts anew with each showing, so without this the next removal would call
        // back more than once.
        ad->display().removeEventListenersOf(this);
    }
    if (gameManager_) gameManager_->sendEndRoundMessage();
}

// --- Leaving -----------------------------------------------------------------------------------------------

void GameViewPM::onExitButton(platform::Event&) {
    auto button = exitButton_.lock();
    if (!button || !button->isEnabled()) return;
    // Disabled at the first tap, so that further taps do not ask for the same disconnection again.
    button->setIsEnabled(false);
    auto* target = view_ ? static_cast<platform::Object*>(view_->viewRoot().get()) : nullptr;
    // This just asks for the disconnection. The screen closes when
    // GameConnectionEvent::DISCONECTED comes back to onCentral.
    foundation::Notification::mainNotification()->dispatch(GameConnectionManagerEvent::DISCONNECT, target);
}

void GameViewPM::onCentral(const std::string& id, platform::Object*, const platform::Data&) {
    if (id == GameConnectionEvent::DISCONECTED) leaveGame();
}

// Closes the screen for good. Exit, a lost connection and the application going to the background
// all end here, and view_ is reset on the way, so a later call returns at once.
void GameViewPM::leaveGame() {
    if (!view_) return;
    auto* target = static_cast<platform::Object*>(view_->viewRoot().get());
    foundation::Notification::mainNotification()->dispatch(GameCenterManagerEvent::RESET, target);
    if (playerController) {
        if (auto game = playerController->currentGame(); game && playerController->playerData()) {
            game->removeUser(playerController->playerData());
        }
    }
    // The pools outlive this screen, so what it borrowed is handed back before its view is taken
    // apart.
    if (gameViewAssetsController) gameViewAssetsController->reset();
    clean();
    if (currentGameController) currentGameController->clean();
    // Has to wait until after clean, which needs the view to reach its pop-ups and listeners.
    view_.reset();
    if (messageController) {
        messageController->deactivateReciever();
        messageController->clean();
    }
    if (managerController) {
        // The last step: the presenter has let go of the view and the game by the time the
        // navigator removes the screen.
        if (auto navigator = managerController->viewManagerAs<platform::StackScreenNavigator>()) navigator->popScreen();
    }
}

void GameViewPM::clean() {
    if (view_) {
        if (auto ad = view_->localAdvertisiment()) {
            // Listeners go before the advertisement is hidden, so that a removal event from hiding
            // it cannot send an end-of-round message while the screen closes.
            ad->display().removeEventListenersOf(this);
            ad->hideAdvertisiment();
        }
        if (auto dialog = view_->roundEndPopup()) {
            dialog->frame().removeEventListenersOf(this);
            removeShown(&dialog->frame());
        }
        removeShown(view_->miniRulesPopup().get());
        if (auto a = arrow()) a->removeEventListenersOf(this);
        if (auto table = view_->cardTable()) table->removeEventListenersOf(this);
    }
    // The button may be gone with its menu already, in which case there is nothing to detach.
    if (auto button = exitButton_.lock()) button->removeEventListenersOf(this);
    exitButton_.reset();
    if (listensToNativeEvents_ && nativeEventController) nativeEventController->dispatcher()->removeOwner(this);
    listensToNativeEvents_ = false;
    foundation::Notification::mainNotification()->removeOwner(this);
    GamePMBase::clean();
    // The seat is told to shut down while it is still held; after the reset, handlers that are
    // called late find it null and return.
    if (gameManager_) gameManager_->destroy();
    gameManager_.reset();
    // Stops pauses still running, whose callbacks would otherwise reach a presenter that has left
    // the game.
    destroyCommands();
}

}  // namespace vesk::screens::game
