#include "game/manager/AbstractGameManager.hpp"

#include <algorithm>
#include <exception>
#include <iostream>
#include <sstream>

#include "foundation/baseutils/Sorting.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GamePlayerPositionManager.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/domain/MessageType.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/ChatLineVO.hpp"
#include "game/manager/GameDataManager.hpp"
#include "game/manager/GameMessageManager.hpp"
#include "game/manager/GameMessageManagerEvent.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/utils/DataTransferEnycription.hpp"
#include "game/utils/GameMessageCreator.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

using foundation::Injector;
using foundation::StringHelper;

namespace {

constexpr std::size_t DECK_SIZE = 26;
constexpr std::size_t HAND_SIZE = 8;

bool isBid(const std::string& decision) {
    return decision == TurnDecisionEvent::PASS || decision == TurnDecisionEvent::TAKE_CARDS ||
           decision == TurnDecisionEvent::TAKE_VESK || decision == TurnDecisionEvent::TAKE_LITTLE_VESK;
}

}  // namespace

AbstractGameManager::AbstractGameManager() : dispatcher_(std::make_shared<platform::Signal>()) {}

AbstractGameManager::~AbstractGameManager() { teardown(); }

// ---- set-up and teardown ---------------------------------------------------------------------------------------

void AbstractGameManager::init(const GamePtr& gameRecord, const UserPtr& ownUser) {
    const auto keep = sharedSelf();
    teardown();
    if (!dispatcher_) dispatcher_ = std::make_shared<platform::Signal>();
    if (!gameRecord || !ownUser) {
        std::cerr << "[Vesk] a seat was initialised without a game or a user; it stays idle\n";
        return;
    }
    game = gameRecord;
    player = ownUser;
    if (const auto signal = game->dispatcher()) signal->add(this, &AbstractGameManager::onGameEvent);

    const Injector& registry = Injector::getInstance();
    gameAssetsController = registry.injectById<GameAssetsController>(GameAssetsController::ID);
    messageCreator = std::make_shared<GameMessageCreator>(player->userID());
    messageManager = std::make_shared<GameMessageManager>();
    positionManager = std::make_shared<GamePlayerPositionManager>();
    gameData = std::make_shared<GameDataManager>();

    messageManager->init(player->userID(), game, registry.injectById<GameMessageController>(GameMessageController::ID));
    positionManager->initUsers(game->userList());
    gameData->init();
    position = positionManager->getPlayersPositonByID(player->userID());
    refusals_.setWho("seat " + (position.empty() ? std::string("(none)") : position));
    if (position.empty()) std::cerr << "[Vesk] seat user " << player->userID() << " is not a user of the game\n";

    // Added last: the stores made while setting up reach nobody.
    messageManager->dispatcher()->add(this, &AbstractGameManager::onEvent);
    positionManager->dispatcher()->add(this, &AbstractGameManager::onEvent);
    gameData->dispatcher()->add(this, &AbstractGameManager::onEvent);
}

void AbstractGameManager::teardown() {
    ++generation_;
    if (messageManager) {
        if (const auto signal = messageManager->dispatcher()) signal->removeOwner(this);
        messageManager->destroy();
    }
    if (positionManager) {
        if (const auto& signal = positionManager->dispatcher()) signal->removeOwner(this);
        positionManager->destroy();
    }
    if (gameData) {
        if (const auto signal = gameData->dispatcher()) signal->removeOwner(this);
        gameData->destroy();
    }
    if (game) {
        if (const auto signal = game->dispatcher()) signal->removeOwner(this);
    }
    messageManager.reset();
    positionManager.reset();
    gameData.reset();
    messageCreator.reset();
    gameAssetsController.reset();
    game.reset();
    player.reset();
    position.clear();
    endRoundPlayer.clear();
    endTurnPlayer.clear();
    currentTradingCallback = nullptr;
    phase_ = Phase::Idle;
    refusals_.flush();
    refusals_.setWho("seat (none)");
    deals_ = 0;
    cardsPlayed_ = 0;
    prompted_ = {};
    initRequested_ = false;
    gameStarted_ = false;
    seenCards_.clear();
    voids_.clear();
    knownHeld_.clear();
}

void AbstractGameManager::destroy() {
    const auto keep = sharedSelf();
    teardown();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
}

// ---- the handshake ---------------------------------------------------------------------------------------------

void AbstractGameManager::onInitReady() {
    const auto keep = sharedSelf();
    if (!isActive() || initRequested_) return;
    initRequested_ = true;
    sendAndConfirmMessageToOtherPlayers(messageCreator->creatUserInitInfoMessage(game->id()));
}

void AbstractGameManager::startGame() {
    const auto keep = sharedSelf();
    // Once per game: a second announcement would count as another seat's and could start the deal early.
    if (!isActive() || gameStarted_) return;
    gameStarted_ = true;
    sendMessageToOtherPlayers(messageCreator->createInfoResponseMessage(GameMessage::GAME_INITED));
    if (messageManager) messageManager->sendMessageToSelf(messageCreator->createInfoResponseMessage(GameMessage::GAME_INITED));
}

// ---- the held-back step -------------------------------------------------------------------------------------------

void AbstractGameManager::resumeTrading() {
    const auto keep = sharedSelf();
    if (!currentTradingCallback) return;
    // Taken out before it runs: the step may hold a new step, which must survive.
    std::function<void()> step = std::move(currentTradingCallback);
    currentTradingCallback = nullptr;
    const unsigned generation = generation_;
    // Held again only when the seat is still the same seat and the step held nothing new.
    const auto holdAgain = [&] {
        if (!currentTradingCallback && generation == generation_) currentTradingCallback = std::move(step);
    };
    try {
        step();
    } catch (const std::exception& e) {
        std::cerr << "[Vesk] seat " << position << ": the held-back step failed (" << e.what() << "); it stays held\n";
        holdAgain();
    } catch (...) {
        std::cerr << "[Vesk] seat " << position << ": the held-back step failed; it stays held\n";
        holdAgain();
    }
}

// ---- dispatching what arrives ---------------------------------------------------------------------------------

void AbstractGameManager::onEvent(const std::string& id, platform::Object*, const platform::Data& data) {
    const auto keep = sharedSelf();
    if (id == GameMessageManagerEvent::MESSAGE_RECIEVED) {
        if (const auto* msg = std::any_cast<std::shared_ptr<CommunicationMessage>>(&data); msg && *msg) {
            onMessageRecieved(*msg);
        }
    } else if (id == GameMessageManagerEvent::MESSAGE_CONFIRMED) {
        if (const auto* kind = std::any_cast<std::string>(&data)) onMessageConfirmed(*kind);
    } else if (id == GameManagerEvent::CURRENT_PLAYER_CHANGED || id == GameManagerEvent::CURRENT_GAME_STATE_CHANGED) {
        raise(id, data);
    }
}

void AbstractGameManager::onGame(const std::string&, platform::Object*, const platform::Data&) {}

void AbstractGameManager::onMessageRecieved(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!isActive() || !msg) return;
    // Only the game's seats are heard, whatever they ask.
    if (senderSeat(*msg).empty()) return;
    if (msg->type() == MessageType::COMMAND) {
        const std::string& command = msg->dataValue("command");
        if (command == GameCommand::DEAL) {
            if (phase_ != Phase::RoundOver || positionManager->dealer() != position) {
                refuse("a deal command out of turn", msg.get());
                return;
            }
            dealCards();
        } else if (command == GameCommand::MAKE_DECISION) {
            if (phase_ != Phase::Bidding || positionManager->currentPlayer() != position) {
                refuse("a bid command out of turn", msg.get());
                return;
            }
            if (prompted_ == currentTurn()) {
                refuse("a repeated bid command for the turn it has", msg.get());
                return;
            }
            makeDecision();
        } else if (command == GameCommand::MAKE_MOVE) {
            if (phase_ != Phase::Playing || expectedMover() != position) {
                refuse("a play command out of turn", msg.get());
                return;
            }
            if (prompted_ == currentTurn()) {
                refuse("a repeated play command for the turn it has", msg.get());
                return;
            }
            makeMove();
        } else if (command == GameCommand::ADD_MESSAGE) {
            const std::string seat = senderSeat(*msg);
            if (seat.empty()) return;
            raise(GameManagerEvent::ADD_MESSAGE,
                  std::make_shared<ChatLineVO>(ChatLineVO{positionManager->getPlayerNickByPosition(seat), msg->dataValue("txt")}));
        }
        return;
    }
    if (msg->type() != MessageType::INFO_REQUEST) return;
    const std::string& type = msg->dataValue("type");
    const std::string& state = msg->dataValue("state");
    if (type == GameMessage::GAME_CARDS) {
        onDealArrived(msg);
    } else if (type == GameMessage::ROUND_DECISION) {
        onDecisionArrived(msg);
    } else if (type == GameMessage::ROUND_STATE) {
        if (state == GameRoundEvent::ENDED) onRoundEndArrived(msg);
        else if (state == GameRoundEvent::DIGGED) onDiggedArrived(msg);
    } else if (type == GameMessage::TURN_STATE) {
        if (state == GameTurnEvent::MOVE) onMoveArrived(msg);
        else if (state == GameTurnEvent::END) onTurnEndArrived(msg);
    } else if (type == GameConnectionMessage::USER_INIT) {
        // Answered at once, also before this seat's own handshake is done.
        if (msg->id()) sendResponseMessage(*msg->id(), msg->sender());
    }
}

void AbstractGameManager::onMessageConfirmed(const std::string& messageID) {
    if (!isActive()) return;
    if (messageID == GameMessage::GAME_CARDS) {
        onGameCardsConfirmed();
    } else if (messageID == GameMessage::ROUND_DECISION) {
        onOwnDecisionConfirmed();
    } else if (messageID == GameTurnEvent::MOVE) {
        onOwnMoveConfirmed();
    } else if (messageID == GameTurnEvent::END) {
        onTurnEndConfirmed();
    } else if (messageID == GameRoundEvent::DIGGED) {
        onDiggedConfirmed();
    } else if (messageID == GameRoundEvent::ENDED) {
        onRoundEndConfirmed();
    } else if (messageID == GameMessage::GAME_INITED) {
        gameData->setCurrentState(GameState::DEALING);
        if (isActive() && positionManager->dealer() == position) dealCards();
    } else if (messageID == GameConnectionMessage::USER_INIT) {
        messageManager->registerConfirmation(GameMessage::GAME_INITED, 3);
        raise(GameVOEvent::GAME_INITED);
    }
}

// ---- the deal ---------------------------------------------------------------------------------------------------

void AbstractGameManager::dealCards() {
    if (!isActive()) return;
    writeLog("deal_cards", player->nick());
    if (!isActive()) return;
    if (!gameAssetsController) {
        std::cerr << "[Vesk] seat " << position << " cannot deal: there is no deck service\n";
        return;
    }
    const std::shared_ptr<CardVector> deckList = gameAssetsController->cardInfoList();
    if (!deckList || deckList->size() != DECK_SIZE) {
        std::cerr << "[Vesk] seat " << position << " cannot deal: the deck holds " << (deckList ? deckList->size() : 0)
                  << " cards, not " << DECK_SIZE << '\n';
        return;
    }
    CardVector& deck = *deckList;
    const std::string next = positionManager->getNextPlayersPositionFrom(position);
    const std::string previous = positionManager->getPreviousPlayersPositionFrom(position);
    const std::string nextID = positionManager->getPlayersIDByPosition(next);
    const std::string previousID = positionManager->getPlayersIDByPosition(previous);

    gameData->playingCards().clear();
    foundation::Sorting::fischerYatesSort(deck);

    std::string toNext, toPrevious, toTable, toSelf;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        std::string* share = &toSelf;
        if (i < 4 || (i >= 14 && i < 18)) share = &toNext;
        else if ((i >= 4 && i < 8) || (i >= 18 && i < 22)) share = &toPrevious;
        else if (i == 12 || i == 13) share = &toTable;
        if (!share->empty()) *share += ",";
        *share += deck[i]->id();
    }

    CardVector hand, table;
    std::string why;
    readCardList(DataTransferEnycription::enycript(toSelf), hand, why);
    readCardList(DataTransferEnycription::enycript(toTable), table, why);
    gameData->setPlayingCards(std::move(hand));
    gameData->setTableCards(std::move(table));
    gameData->clearPlayerDecisions();
    phase_ = Phase::Bidding;
    ++deals_;

    messageManager->registerRequestConfirmation(GameMessage::GAME_CARDS, 2);
    const std::string tableIds = DataTransferEnycription::enycript(toTable);
    sendMessageTo(nextID, messageCreator->createCardInfoMessage(DataTransferEnycription::enycript(toNext), tableIds));
    if (!isActive()) return;
    sendMessageTo(previousID,
                  messageCreator->createCardInfoMessage(DataTransferEnycription::enycript(toPrevious), tableIds));
}

void AbstractGameManager::onDealArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    const std::string seat = senderSeat(*msg);
    if (seat.empty() || !msg->id()) return;
    if (seat != positionManager->dealer() || (phase_ != Phase::Idle && phase_ != Phase::RoundOver)) {
        refuse("a deal from a seat that does not deal now", msg.get());
        return;
    }
    CardVector hand, table;
    std::string why;
    if (!readCardList(DataTransferEnycription::decrypt(msg->dataValue("cardList")), hand, why) ||
        !readCardList(DataTransferEnycription::decrypt(msg->dataValue("tableCards")), table, why)) {
        refuse("a deal: " + why, msg.get());
        return;
    }
    std::set<const CardVO*> distinct;
    for (const auto& c : hand) distinct.insert(c.get());
    for (const auto& c : table) distinct.insert(c.get());
    if (hand.size() != HAND_SIZE || table.size() != 2 || distinct.size() != HAND_SIZE + 2) {
        refuse("a deal that is not 8 hand cards and 2 table cards", msg.get());
        return;
    }
    holdStep([this, kind = *msg->id(), sender = msg->sender()] { sendResponseMessage(kind, sender); });
    gameData->setPlayingCards(std::move(hand));
    gameData->setTableCards(std::move(table));
    gameData->clearPlayerDecisions();
    phase_ = Phase::Bidding;
    ++deals_;
    gameData->setCurrentState(GameState::STARTED);
    raise(GameManagerEvent::START_TO_PLAY);
}

void AbstractGameManager::onGameCardsConfirmed() {
    if (!isActive()) return;
    gameData->setCurrentState(GameState::STARTED);
    if (!isActive()) return;
    positionManager->setStartPayer(positionManager->getNextPlayersPositionFrom(positionManager->dealer()));
    holdStep([this] { makeDecisionCallback(); });
    raise(GameManagerEvent::START_TO_PLAY);
}

void AbstractGameManager::makeDecisionCallback() {
    if (!isActive()) return;
    commandSeat(positionManager->startPlayer(), GameCommand::MAKE_DECISION, &AbstractGameManager::makeDecision);
}

// ---- bidding ----------------------------------------------------------------------------------------------------

void AbstractGameManager::makeDecision() { takeTurn(GameState::DECISION, GameManagerEvent::MAKE_DECISION); }

bool AbstractGameManager::acceptOwnBid(const std::string& decision) const {
    if (!isActive()) return false;
    if (!isBid(decision)) {
        refuse("the bid '" + decision + "', which is no bid", nullptr);
        return false;
    }
    if (phase_ != Phase::Bidding || positionManager->currentPlayer() != position ||
        !gameData->getPlayerDecision(position).empty()) {
        refuse("a bid out of turn", nullptr);
        return false;
    }
    return true;
}

void AbstractGameManager::addDecision(const std::string& decision) {
    const auto keep = sharedSelf();
    if (!acceptOwnBid(decision)) return;
    gameData->addPlayerDecision(position, decision);
    sendAndConfirmMessageToOtherPlayers(messageCreator->creatDecissionInfoMesage(decision));
}

void AbstractGameManager::onDecisionArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    const std::string seat = senderSeat(*msg);
    if (seat.empty() || !msg->id()) return;
    const std::string decision = msg->dataValue("decision");
    if (!isBid(decision)) {
        refuse("a bid that is none of the four bids", msg.get());
        return;
    }
    if (phase_ != Phase::Bidding || seat != positionManager->currentPlayer() || seat == position ||
        !gameData->getPlayerDecision(seat).empty()) {
        refuse("a bid out of turn", msg.get());
        return;
    }
    holdStep([this, kind = *msg->id(), sender = msg->sender()] { sendResponseMessage(kind, sender); });
    gameData->addPlayerDecision(seat, decision);
    positionManager->setCurrentPayer(seat);
    if (!isActive()) return;
    const std::string nick = positionManager->getPlayerNickByPosition(seat);
    const std::string& start = positionManager->startPlayer();

    if (decision == TurnDecisionEvent::PASS) {
        const bool thirdPass = positionManager->getNextPlayersPositionFrom(seat) == start;
        if (!thirdPass) {
            writeLog("user_pass", nick);
            raise(GameManagerEvent::OPPONENT_PASSED, seat);
            if (!isActive()) return;
            positionManager->setCurrentPayer(positionManager->getNextPlayersPositionFrom(seat));
            raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager ? positionManager->startPlayer() : "");
        } else if (game->galds()) {
            writeLog("all_passed_play_galds", "");
            playGame(GameType::GALDS, "");
            if (!isActive()) return;
            raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->startPlayer());
            if (isActive()) gameData->setCurrentState(GameState::PLAYING);
        } else {
            onAllPassedWithoutTableGame(false);
        }
    } else if (decision == TurnDecisionEvent::TAKE_CARDS) {
        writeLog("user_plays_as_leader", nick);
        playGame(GameType::NORMAL, seat);
    } else if (decision == TurnDecisionEvent::TAKE_LITTLE_VESK) {
        writeLog("user_plays_little_vesk", nick);
        playGame(GameType::MAZA_VESK, seat);
        if (isActive()) gameData->setCurrentState(GameState::PLAYING);
    } else {
        writeLog("user_plays_vesk", nick);
        playGame(GameType::VESK, seat);
        if (!isActive()) return;
        addTwoCardTrick(positionManager->getNextPlayersPositionFrom(seat), gameData->tableCards());
        gameData->setCurrentState(GameState::PLAYING);
    }
}

void AbstractGameManager::onOwnDecisionConfirmed() {
    const std::string decision = gameData->getPlayerDecision(position);
    const std::string nick = player->nick();
    const std::string start = positionManager->startPlayer();
    const std::string next = positionManager->getNextPlayersPositionFrom(position);

    if (decision == TurnDecisionEvent::PASS) {
        if (next != start) {
            writeLog("user_pass", nick);
            if (!isActive()) return;
            positionManager->setCurrentPayer(next);
            raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, next);
            if (!isActive()) return;
            sendMessageTo(positionManager->getPlayersIDByPosition(next),
                          messageCreator->createCommandMessage(GameCommand::MAKE_DECISION));
        } else if (game->galds()) {
            writeLog("all_passed_play_galds", "");
            raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, start);
            if (!isActive()) return;
            holdStep([this, start] { commandMove(start); });
            playGame(GameType::GALDS, "");
            if (isActive()) gameData->setCurrentState(GameState::PLAYING);
        } else {
            onAllPassedWithoutTableGame(true);
        }
    } else if (decision == TurnDecisionEvent::TAKE_CARDS) {
        writeLog("user_plays_as_leader", nick);
        if (!isActive()) return;
        gameData->addTableCardsToHandAndSort();
        playGame(GameType::NORMAL, position);
        if (!isActive()) return;
        gameData->setCurrentState(GameState::DIGING);
        raise(GameManagerEvent::DIGG_CARDS);
    } else if (decision == TurnDecisionEvent::TAKE_LITTLE_VESK) {
        writeLog("user_plays_little_vesk", nick);
        playGame(GameType::MAZA_VESK, position);
        if (!isActive()) return;
        gameData->setCurrentState(GameState::PLAYING);
        commandMove(start);
    } else if (decision == TurnDecisionEvent::TAKE_VESK) {
        writeLog("user_plays_vesk", nick);
        playGame(GameType::VESK, position);
        if (!isActive()) return;
        gameData->setCurrentState(GameState::PLAYING);
        addTwoCardTrick(next, gameData->tableCards());
        commandMove(start);
    }
}

void AbstractGameManager::onAllPassedWithoutTableGame(bool ownPass) {
    // Without the table game the deal is thrown in: nothing is scored and the next dealer deals. Every seat
    // moves the dealer on; the seat that passed last hands the deal over once both others have answered.
    phase_ = Phase::RoundOver;
    positionManager->setDealer(positionManager->getNextPlayersPositionFrom(positionManager->dealer()));
    if (!isActive()) return;
    raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->dealer());
    if (!isActive()) return;
    if (!ownPass) {
        // The held-back answer leaves when the owner resumes, as after any pass.
        raise(GameManagerEvent::OPPONENT_PASSED, positionManager->getPreviousPlayersPositionFrom(positionManager->dealer()));
        return;
    }
    commandDeal();
}

void AbstractGameManager::playGame(const std::string& type, const std::string& declarer) {
    gameData->startRound(type);
    for (const auto& user : *game->userList()) {
        if (!user) continue;
        const std::string seat = positionManager->getPlayersPositonByID(user->userID());
        const bool isDeclarer = type != GameType::GALDS && seat == declarer;
        gameData->setPlayersRole(seat, isDeclarer ? PlayerRole::LIELAIS : PlayerRole::MAZAIS);
    }
    phase_ = type == GameType::NORMAL ? Phase::Burying : Phase::Playing;
    cardsPlayed_ = 0;
    seenCards_.clear();
    voids_.clear();
    knownHeld_.clear();
    if (type == GameType::NORMAL) {
        // The declarer holds the table cards until it buries or plays them.
        if (declarer != position) {
            for (const auto& card : gameData->tableCards()) knownHeld_[declarer].insert(card->id());
        }
    } else {
        // In the other contracts the table cards are out of every hand.
        for (const auto& card : gameData->tableCards()) seenCards_.insert(card->id());
    }
    raise(GameManagerEvent::START_ROUND);
    if (!isActive()) return;
    raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->startPlayer());
}

void AbstractGameManager::addTwoCardTrick(const std::string& seat, const CardVector& cards) {
    auto trick = std::make_shared<TrickVO>();
    for (const auto& card : cards) TrickUtils::addCard(seat, card, trick.get());
    trick->setTrickWinner(seat);
    trick->setTrickPoints(TrickUtils::getPoints(trick.get()));
    gameData->addTrick(seat, trick);
}

// ---- burying ----------------------------------------------------------------------------------------------------

void AbstractGameManager::addDiggedCards(const CardVector& chosen) {
    const auto keep = sharedSelf();
    // A copy: the caller may pass the hand itself.
    const CardVector cards = chosen;
    if (!isActive()) return;
    if (phase_ != Phase::Burying || gameData->getPlayersRole(position) != PlayerRole::LIELAIS) {
        refuse("a burying out of turn", nullptr);
        return;
    }
    if (cards.size() != 2 || !cards[0] || !cards[1] || cards[0] == cards[1] ||
        !gameAssetsController || gameAssetsController->getCardByID(cards[0]->id()) != cards[0] ||
        gameAssetsController->getCardByID(cards[1]->id()) != cards[1]) {
        refuse("a burying that is not two different cards of the deck", nullptr);
        return;
    }
    CardVector& hand = gameData->playingCards();
    for (const auto& card : cards) {
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) {
            refuse("a burying of " + card->id() + ", which this seat does not hold", nullptr);
            return;
        }
    }
    for (const auto& card : cards) hand.erase(std::find(hand.begin(), hand.end(), card));
    addTwoCardTrick(position, cards);
    for (const auto& card : cards) seenCards_.insert(card->id());
    phase_ = Phase::Playing;
    sendAndConfirmMessageToOtherPlayers(messageCreator->createDiggingMessage(cards));
}

void AbstractGameManager::onDiggedArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    const std::string seat = senderSeat(*msg);
    if (seat.empty() || !msg->id()) return;
    if (phase_ != Phase::Burying || seat != gameData->getUserPositionByRole(PlayerRole::LIELAIS)) {
        refuse("a burying from a seat that does not bury now", msg.get());
        return;
    }
    CardVector cards;
    std::string why;
    if (!readCardList(msg->dataValue("cards"), cards, why)) {
        refuse("a burying: " + why, msg.get());
        return;
    }
    if (cards.size() != 2) {
        refuse("a burying that is not two cards", msg.get());
        return;
    }
    for (const auto& card : cards) {
        const bool inOwnHand = std::find(gameData->playingCards().begin(), gameData->playingCards().end(), card) !=
                               gameData->playingCards().end();
        if (inOwnHand || seenCards_.count(card->id()) != 0) {
            refuse("a burying of " + card->id() + ", which the declarer cannot hold", msg.get());
            return;
        }
    }
    addTwoCardTrick(seat, cards);
    for (const auto& card : cards) {
        seenCards_.insert(card->id());
        knownHeld_[seat].erase(card->id());
    }
    phase_ = Phase::Playing;
    gameData->setCurrentState(GameState::PLAYING);
    if (!isActive()) return;
    sendResponseMessage(*msg->id(), msg->sender());
    if (!isActive()) return;
    raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->startPlayer());
}

void AbstractGameManager::onDiggedConfirmed() {
    gameData->setCurrentState(GameState::PLAYING);
    if (!isActive()) return;
    const std::string start = positionManager->startPlayer();
    raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, start);
    if (isActive()) commandMove(start);
}

// ---- tricks -------------------------------------------------------------------------------------------------------

void AbstractGameManager::commandMove(const std::string& seat) {
    if (!isActive()) return;
    commandSeat(seat, GameCommand::MAKE_MOVE, &AbstractGameManager::makeMove);
}

void AbstractGameManager::makeMove() { takeTurn(GameState::MOVE, GameManagerEvent::MAKE_MOVE); }

void AbstractGameManager::commandSeat(const std::string& seat, const std::string& command, void (AbstractGameManager::*ownStep)()) {
    if (seat != position) {
        sendMessageTo(positionManager->getPlayersIDByPosition(seat), messageCreator->createCommandMessage(command));
    } else {
        (this->*ownStep)();
    }
}

void AbstractGameManager::takeTurn(const std::string& state, const std::string& event) {
    if (!isActive()) return;
    prompted_ = currentTurn();
    positionManager->setCurrentPayer(position);
    if (!isActive()) return;
    gameData->setCurrentState(state);
    raise(event);
}

void AbstractGameManager::playCard(const CardPtr& chosen) {
    const auto keep = sharedSelf();
    // A copy: the caller's reference may point into the hand that the card leaves.
    const CardPtr card = chosen;
    if (!isActive()) return;
    if (!card || !gameAssetsController || gameAssetsController->getCardByID(card->id()) != card) {
        refuse("a card that is not a card of the deck", nullptr);
        return;
    }
    if (phase_ != Phase::Playing || expectedMover() != position) {
        refuse("the card " + card->id() + " out of turn", nullptr);
        return;
    }
    CardVector& hand = gameData->playingCards();
    const auto held = std::find(hand.begin(), hand.end(), card);
    if (held == hand.end()) {
        refuse("the card " + card->id() + ", which this seat does not hold", nullptr);
        return;
    }
    if (!isCardAllowed(card)) {
        refuse("the card " + card->id() + ", which breaks the follow rule", nullptr);
        return;
    }
    hand.erase(held);
    noteCardPlayed(position, card);
    gameData->playCard(position, card);
    sendAndConfirmMessageToOtherPlayers(messageCreator->creatTurnMoveInfoMessage(card->id()));
}

void AbstractGameManager::onMoveArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    const std::string seat = senderSeat(*msg);
    if (seat.empty() || !msg->id()) return;
    const std::string cardID = StringHelper::trim(msg->dataValue("cardID"));
    const CardPtr card = gameAssetsController ? gameAssetsController->getCardByID(cardID) : nullptr;
    if (!card) {
        refuse("a move with the card id '" + cardID + "', which is not in the deck", msg.get());
        return;
    }
    const std::string fault = moveFault(seat, card);
    if (!fault.empty()) {
        refuse("a move: " + fault, msg.get());
        return;
    }
    noteCardPlayed(seat, card);
    positionManager->setCurrentPayer(seat);
    if (!isActive()) return;
    gameData->playCard(seat, card);
    if (gameData->currentCardsInPlay().size() != 3) {
        raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->getNextPlayersPositionFrom(seat));
        if (!isActive()) return;
    }
    raise(GameManagerEvent::ADD_CARD_TO_TABLE, std::make_shared<PlayedCardVO>(PlayedCardVO{seat, card}));
    if (!isActive()) return;
    sendResponseMessage(*msg->id(), msg->sender());
}

void AbstractGameManager::onOwnMoveConfirmed() {
    if (gameData->currentCardsInPlay().size() != 3) {
        const std::string next = positionManager->getNextPlayersPositionFrom(position);
        raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, next);
        if (isActive()) commandMove(next);
        return;
    }
    endTurn();
    if (!isActive()) return;
    const std::string winner = gameData->getWinnerOfPreviousTurn();
    if (!gameData->playingCards().empty() && !gameData->shouldRoundBeHalted()) {
        endTurnPlayer = player->userID();
        messageManager->registerRequestConfirmation(GameTurnEvent::END, 3);
        startNextTurn(winner);
        if (!isActive()) return;
        sendMessageToOtherPlayers(messageCreator->creatTurnEndInfoMessage(winner));
        if (!isActive()) return;
        raise(GameTurnEvent::END, winner);
    } else {
        onRoundEnded();
    }
}

void AbstractGameManager::endTurn() {
    if (gameData) gameData->endTurn();
}

void AbstractGameManager::startNextTurn(const std::string& lastWinner) {
    if (!isActive()) return;
    positionManager->setStartPayer(lastWinner);
    if (!isActive()) return;
    gameData->startTurn();
    raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->startPlayer());
}

void AbstractGameManager::onTurnEndArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    const std::string seat = senderSeat(*msg);
    if (seat.empty()) return;
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (phase_ != Phase::Playing || inPlay.size() != 3 || !inPlay.back() || inPlay.back()->id() != seat) {
        refuse("a trick end from a seat that did not close the trick", msg.get());
        return;
    }
    endTurnPlayer = msg->sender();
    endTurn();
    if (!isActive() || gameData->playingCards().empty()) return;
    const std::string winner = gameData->getWinnerOfPreviousTurn();
    raise(GameTurnEvent::END, winner);
    startNextTurn(winner);
}

void AbstractGameManager::onTurnEndConfirmed() {
    commandMove(positionManager->startPlayer());
}

void AbstractGameManager::sendEndTurnMessage() {
    const auto keep = sharedSelf();
    if (!isActive()) return;
    sendMessageTo(endTurnPlayer, messageCreator->createInfoResponseMessage(GameTurnEvent::END));
}

// ---- round end --------------------------------------------------------------------------------------------------

void AbstractGameManager::onRoundEnded() {
    if (!isActive()) return;
    // Counted before the owners hear of the round end, so that an answer given at once is counted too.
    endRoundPlayer = player->userID();
    messageManager->registerRequestConfirmation(GameRoundEvent::ENDED, 3);
    endRound();
    if (!isActive()) return;
    sendMessageToOtherPlayers(messageCreator->creatRoundEndInfoMessage());
}

void AbstractGameManager::endRound() {
    if (!isActive()) return;
    gameData->endRound();
    phase_ = Phase::RoundOver;
    positionManager->setDealer(positionManager->getNextPlayersPositionFrom(positionManager->dealer()));
    if (!isActive()) return;
    raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, positionManager->dealer());
    if (!isActive()) return;
    raise(GameRoundEvent::ENDED);
}

void AbstractGameManager::onRoundEndArrived(const std::shared_ptr<CommunicationMessage>& msg) {
    const std::string seat = senderSeat(*msg);
    if (seat.empty()) return;
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (phase_ != Phase::Playing || inPlay.size() != 3 || !inPlay.back() || inPlay.back()->id() != seat) {
        refuse("a round end from a seat that did not close the last trick", msg.get());
        return;
    }
    endRoundPlayer = msg->sender();
    onGameRoundEnd();
}

void AbstractGameManager::onGameRoundEnd() {
    endTurn();
    endRound();
}

void AbstractGameManager::onRoundEndConfirmed() { commandDeal(); }

void AbstractGameManager::commandDeal() {
    const std::string dealer = positionManager->dealer();
    if (dealer == position) {
        dealCards();
        return;
    }
    // The dealing seat writes its own line; here it is written for the seat that is told to deal.
    writeLog("deal_cards", positionManager->getPlayerNickByPosition(dealer));
    if (!isActive()) return;
    sendMessageTo(positionManager->getPlayersIDByPosition(dealer), messageCreator->createCommandMessage(GameCommand::DEAL));
}

void AbstractGameManager::sendEndRoundMessage() {
    const auto keep = sharedSelf();
    if (!isActive()) return;
    sendMessageTo(endRoundPlayer, messageCreator->createInfoResponseMessage(GameRoundEvent::ENDED));
}

// ---- chat ---------------------------------------------------------------------------------------------------------

void AbstractGameManager::sendSMS(const std::string& text) {
    const auto keep = sharedSelf();
    if (!isActive()) return;
    sendMessageToOtherPlayers(messageCreator->createSMSMessage(text));
}

// ---- hooks --------------------------------------------------------------------------------------------------------

void AbstractGameManager::sendResponseMessage(const std::string& id, const std::string& reciever) {
    if (!isActive()) return;
    sendMessageTo(reciever, messageCreator->createInfoResponseMessage(id));
}

void AbstractGameManager::sendLogMessage(const std::string&) {}

std::string AbstractGameManager::getLogMessage(const std::string&) { return {}; }

void AbstractGameManager::sendMessageTo(const std::string& userID, const std::shared_ptr<CommunicationMessage>& msg) {
    if (messageManager) messageManager->sendMessageTo(userID, msg);
}

void AbstractGameManager::sendMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    if (messageManager) messageManager->sendMessageToOtherPlayers(msg);
}

void AbstractGameManager::sendAndConfirmMessageToOtherPlayers(const std::shared_ptr<CommunicationMessage>& msg) {
    if (messageManager) messageManager->sendAndConfirmMessageToOtherPlayers(msg);
}

void AbstractGameManager::writeLog(const std::string& textId, const std::string& nick) {
    const std::string text = getLogMessage(textId);
    // No text, no line: a missing language text must not leave an empty line in the log.
    if (text.empty()) return;
    sendLogMessage(StringHelper::replaceTag(text, "USER_ID", nick));
}

void AbstractGameManager::raise(const std::string& id, const platform::Data& data) {
    const auto signal = dispatcher_;
    if (signal) signal->dispatch(id, this, data);
}

// ---- checks -------------------------------------------------------------------------------------------------------

void AbstractGameManager::refuse(const std::string& why, const CommunicationMessage* msg) const {
    refusals_.note([&] { return msg != nullptr ? why + " — " + msg->toString() : why; });
}

AbstractGameManager::Turn AbstractGameManager::currentTurn() const {
    return Turn{deals_, phase_ == Phase::Bidding ? 0 : cardsPlayed_ + 1};
}

bool AbstractGameManager::readCardList(const std::string& ids, CardVector& out, std::string& why) const {
    out.clear();
    if (ids.empty()) return true;
    std::set<const CardVO*> seen;
    std::istringstream in(ids);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        const std::string id = StringHelper::trim(piece);
        const CardPtr card = gameAssetsController ? gameAssetsController->getCardByID(id) : nullptr;
        if (!card) {
            why = "the card id '" + id + "' is not in the deck";
            return false;
        }
        if (!seen.insert(card.get()).second) {
            why = "the card " + id + " is named twice";
            return false;
        }
        out.push_back(card);
    }
    return true;
}

std::string AbstractGameManager::expectedMover() const {
    if (!positionManager || !gameData) return {};
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (inPlay.empty()) return positionManager->startPlayer();
    if (inPlay.size() >= 3 || !inPlay.back()) return {};
    return positionManager->getNextPlayersPositionFrom(inPlay.back()->id());
}

std::string AbstractGameManager::senderSeat(const CommunicationMessage& msg) const {
    const std::string seat = positionManager ? positionManager->getPlayersPositonByID(msg.sender()) : std::string();
    if (seat.empty()) refuse("a message from '" + msg.sender() + "', who has no seat in the game", &msg);
    return seat;
}

std::string AbstractGameManager::followClass(const CardVO& card) {
    return CardInfo::isTrump(&card) ? std::string("trump") : card.suit();
}

std::string AbstractGameManager::moveFault(const std::string& seat, const CardPtr& card) const {
    if (phase_ != Phase::Playing) return "no trick is being played";
    if (seat == position) return "it claims to come from this seat";
    if (seat != expectedMover()) return "it is not the turn of " + seat;
    const CardVector& hand = gameData->playingCards();
    if (std::find(hand.begin(), hand.end(), card) != hand.end()) return card->id() + " is in this seat's hand";
    if (seenCards_.count(card->id()) != 0) return card->id() + " is already out of the hands";
    const std::string other = positionManager->getNextPlayersPositionFrom(seat) == position
                                  ? positionManager->getPreviousPlayersPositionFrom(seat)
                                  : positionManager->getNextPlayersPositionFrom(seat);
    if (const auto it = knownHeld_.find(other); it != knownHeld_.end() && it->second.count(card->id()) != 0) {
        return card->id() + " is held by " + other;
    }
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (inPlay.empty()) return {};
    const CardPtr led = TrickUtils::cardOf(inPlay.front().get());
    if (!led) return {};
    const std::string needed = followClass(*led);
    if (followClass(*card) == needed) return {};
    // Not followed: a breach when the seat provably holds a card that follows. Every follower that is neither
    // in this hand nor out of play is with the sender or the other seat; if the other seat has shown it cannot
    // follow, or the sender is known to hold one, the sender could have followed.
    const bool otherIsVoid = voids_.count(other) != 0 && voids_.at(other).count(needed) != 0;
    const auto heldBySender = knownHeld_.find(seat);
    const auto heldByOther = knownHeld_.find(other);
    const auto deck = gameAssetsController ? gameAssetsController->cardInfoList() : nullptr;
    if (!deck) return {};
    for (const auto& candidate : *deck) {
        if (!candidate || followClass(*candidate) != needed) continue;
        if (std::find(hand.begin(), hand.end(), candidate) != hand.end()) continue;
        if (seenCards_.count(candidate->id()) != 0) continue;
        if (heldBySender != knownHeld_.end() && heldBySender->second.count(candidate->id()) != 0) {
            return card->id() + " does not follow " + led->id() + ", though the seat holds " + candidate->id();
        }
        if (heldByOther != knownHeld_.end() && heldByOther->second.count(candidate->id()) != 0) continue;
        if (otherIsVoid) {
            return card->id() + " does not follow " + led->id() + ", though the seat must hold " + candidate->id();
        }
    }
    return {};
}

void AbstractGameManager::noteCardPlayed(const std::string& seat, const CardPtr& card) {
    ++cardsPlayed_;
    seenCards_.insert(card->id());
    knownHeld_[seat].erase(card->id());
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (inPlay.empty() || inPlay.size() >= 3) return;
    const CardPtr led = TrickUtils::cardOf(inPlay.front().get());
    if (led && followClass(*led) != followClass(*card)) voids_[seat].insert(followClass(*led));
}

// ---- queries ------------------------------------------------------------------------------------------------------

std::string AbstractGameManager::getPlayerPositionByID(const std::string& userID) const {
    return positionManager ? positionManager->getPlayersPositonByID(userID) : std::string();
}

std::string AbstractGameManager::getPlayerRoleByID(const std::string& seat) const {
    return gameData ? gameData->getPlayersRole(seat) : std::string();
}

bool AbstractGameManager::isCardAllowed(const CardPtr& card) const {
    if (!gameData || !card) return false;
    const PairList& inPlay = gameData->currentCardsInPlay();
    const CardPtr led = inPlay.empty() ? nullptr : TrickUtils::cardOf(inPlay.front().get());
    return CardInfo::isCardAllowed(card.get(), led.get(), gameData->playingCards());
}

unsigned AbstractGameManager::getTablePositionByUserID(const std::string& seat) const {
    if (seat.empty()) return 1;
    if (seat == position) return 2;
    if (seat == nextPlayerPosition()) return 0;
    return 1;
}

std::string AbstractGameManager::getCurrentHand() const {
    if (!positionManager) return CurrentHand::SECOND;
    const std::string& current = positionManager->currentPlayer();
    if (current == positionManager->dealer()) return CurrentHand::THIRD;
    if (current == positionManager->startPlayer()) return CurrentHand::FIRST;
    return CurrentHand::SECOND;
}

std::string AbstractGameManager::getPlayerNickByPosition(const std::string& seat) const {
    return positionManager ? positionManager->getPlayerNickByPosition(seat) : std::string();
}

std::string AbstractGameManager::getUserPositionByRole(const std::string& role) const {
    return gameData ? gameData->getUserPositionByRole(role) : std::string();
}

const PairList& AbstractGameManager::totalGamePoints() const {
    return gameData ? gameData->gameTotalPoints() : emptyPairs_;
}

RoundPtr AbstractGameManager::currentRound() const { return gameData ? gameData->currentRound() : nullptr; }

const CardVector& AbstractGameManager::playingCards() const {
    return gameData ? gameData->playingCards() : emptyCards_;
}

const CardVector& AbstractGameManager::tableCards() const { return gameData ? gameData->tableCards() : emptyCards_; }

bool AbstractGameManager::isFirstCardOnTable() const {
    return gameData && gameData->currentCardsInPlay().size() == 1;
}

UserList AbstractGameManager::playerList() const { return game ? *game->userList() : UserList(); }

std::string AbstractGameManager::currentState() const { return gameData ? gameData->currentState() : std::string(); }

unsigned AbstractGameManager::roundCount() const {
    return gameData ? static_cast<unsigned>(gameData->finishedRoundCount()) : 0;
}

const PairList& AbstractGameManager::currentCardsInPlay() const {
    return gameData ? gameData->currentCardsInPlay() : emptyPairs_;
}

std::string AbstractGameManager::nextPlayerPosition() const {
    return positionManager ? positionManager->getNextPlayersPositionFrom(position) : std::string();
}

std::string AbstractGameManager::previousPlayerPosition() const {
    return positionManager ? positionManager->getPreviousPlayersPositionFrom(position) : std::string();
}

std::string AbstractGameManager::dealerPosition() const { return positionManager ? positionManager->dealer() : std::string(); }

std::string AbstractGameManager::startPlayerPosition() const {
    return positionManager ? positionManager->startPlayer() : std::string();
}

std::string AbstractGameManager::currentPlayerPosition() const {
    return positionManager ? positionManager->currentPlayer() : std::string();
}

int AbstractGameManager::playerTotalPoints() const { return gameData ? gameData->getTotalPlayerPoints(position) : 0; }

}  // namespace vesk::game
