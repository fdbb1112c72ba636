#include "game/manager/AbstractGameManager.hpp"

#include <algorithm>
#include <exception>
#include <iostream>
#include <sstream>
#include <utility>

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
#include "game/domain/KnownIds.hpp"
#include "game/domain/MessageNames.hpp"
#include "game/domain/MessageType.hpp"
#include "game/domain/PlayerPositions.hpp"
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
#include "game/utils/RoundAudit.hpp"
#include "game/utils/TrickUtils.hpp"
#include "game/vo/MessageKeys.hpp"

namespace vesk::game {

using foundation::Injector;
using foundation::StringHelper;

AbstractGameManager::AbstractGameManager() : dispatcher_(std::make_shared<platform::Signal>()) {}

AbstractGameManager::~AbstractGameManager() { teardown(); }

// ---- steps and the queued events ----------------------------------------------------------------------------------

void AbstractGameManager::Step::finish() {
#ifndef NDEBUG
    seat_.auditRound();
#endif
    if (!seat_.queued_.empty()) seat_.raiseQueued();
}

void AbstractGameManager::auditRound() {
    // Only while a contract is played: a scored round stays current at a computer seat until the next contract.
    if (!isActive() || !gameAssetsController || (phase_ != RoundPhase::Burying && phase_ != RoundPhase::Playing)) return;
    if (auditedDeal_ == deals_) return;  // one line per deal is enough
    static const std::vector<std::string> seats{PlayerPositions::FIRST, PlayerPositions::SECOND, PlayerPositions::THIRD};
    const auto deck = gameAssetsController->cardInfoList();
    if (!deck) return;
    const std::string why = RoundAudit::seatFault(*deck, gameData->playingCards(), gameData->currentCardsInPlay(),
                                                  gameData->currentRound().get(), seats);
    if (why.empty()) return;
    auditedDeal_ = deals_;
    std::cerr << "[Vesk] seat " << position << ": the round is not whole: " << why << '\n';
}


void AbstractGameManager::raise(const std::string& id, const std::string& text) {
    raise(id, PlayerPositions::asData(text));
}

void AbstractGameManager::raiseQueued() {
    // A listener may start a step of its own: its events join the queue behind the ones still waiting.
    if (raising_) return;
    raising_ = true;
    while (!queued_.empty() && dispatcher_) {
        // Raised in place from a list of their own, so that what the listeners raise meanwhile moves none of
        // them; both lists keep their room for the next steps.
        raisingNow_.swap(queued_);
        const unsigned generation = generation_;
        for (const Outgoing& event : raisingNow_) {
            // The one liveness check: a listener may have destroyed the seat or ended its game. A signal that a
            // listener destroys ends its own dispatch safely.
            if (!dispatcher_ || generation != generation_) break;
            dispatcher_->dispatch(*event.id, this, event.data);
        }
        raisingNow_.clear();
    }
    queued_.clear();
    raising_ = false;
}

// ---- set-up and teardown ---------------------------------------------------------------------------------------

void AbstractGameManager::init(const GamePtr& gameRecord, const UserPtr& ownUser) {
    const Step inStep(*this);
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
    ownSeat_ = &PlayerPositions::canonical(position);
    refusals_.setWho("seat " + (position.empty() ? std::string("(none)") : position));
    if (position.empty()) std::cerr << "[Vesk] seat user " << player->userID() << " is not a user of the game\n";

    // Added last: the stores made while setting up reach nobody.
    messageManager->setSeatHook(
        [this](const std::string& id, platform::Object* target, const platform::Data& data) { onEvent(id, target, data); });
    positionManager->setStoreHook([this](const std::string& seat) {
        // Asked first: the seat stores on every card, and nobody may hear it.
        if (!heard(GameManagerEvent::CURRENT_PLAYER_CHANGED)) return;
        relay(GameManagerEvent::CURRENT_PLAYER_CHANGED, PlayerPositions::asData(seat));
    });
    gameData->setStoreHook([this](const std::string& state) {
        // Asked first: the state is a text of the round data, copied only for someone who hears it.
        if (heard(GameManagerEvent::CURRENT_GAME_STATE_CHANGED)) relay(GameManagerEvent::CURRENT_GAME_STATE_CHANGED, state);
    });
}


void AbstractGameManager::relay(const std::string& id, platform::Data data) {
    // A relay that nobody hears now costs no step.
    if (!heard(id)) return;
    const Step inStep(*this);
    raise(id, std::move(data));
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
    ownSeat_ = &PlayerPositions::NONE;
    endRoundPlayer.clear();
    endTurnPlayer.clear();
    currentTradingCallback = nullptr;
    heldKind_.clear();
    heldTo_.clear();
    phase_ = RoundPhase::Idle;
    refusals_.flush();
    refusals_.setWho("seat (none)");
    deals_ = 0;
    prompted_ = {};
    audit_.clear();
    initRequested_ = false;
    gameStarted_ = false;
    // What the old game raised is for nobody now (the events being raised stop at the next one).
    queued_.clear();
}

void AbstractGameManager::destroy() {
    const Step inStep(*this);
    teardown();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
}

// ---- the handshake ---------------------------------------------------------------------------------------------

void AbstractGameManager::onInitReady() {
    const Step inStep(*this);
    if (!isActive() || initRequested_) return;
    initRequested_ = true;
    sendAndConfirmMessageToOtherPlayers(messageCreator->creatUserInitInfoMessage(game->id()));
}

void AbstractGameManager::startGame() {
    const Step inStep(*this);
    // Once per game: a second announcement would count as another seat's and could start the deal early.
    if (!isActive() || gameStarted_) return;
    gameStarted_ = true;
    sendMessageToOtherPlayers(messageCreator->createInfoResponseMessage(GameMessage::GAME_INITED));
    if (messageManager) messageManager->sendMessageToSelf(messageCreator->createInfoResponseMessage(GameMessage::GAME_INITED));
}

// ---- the held-back step -------------------------------------------------------------------------------------------

void AbstractGameManager::resumeTrading() {
    const Step inStep(*this);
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
    const Step inStep(*this);
    const std::string* known =
        KnownIds::find(id, {&GameMessageManagerEvent::MESSAGE_RECIEVED, &GameMessageManagerEvent::MESSAGE_CONFIRMED});
    if (known == &GameMessageManagerEvent::MESSAGE_RECIEVED) {
        if (const auto* msg = dataCast<std::shared_ptr<CommunicationMessage>>(&data); msg && *msg) {
            onMessageRecieved(*msg);
        }
    } else if (known == &GameMessageManagerEvent::MESSAGE_CONFIRMED) {
        if (const auto* kind = dataCast<std::string>(&data)) onMessageConfirmed(*kind);
    }
}

void AbstractGameManager::onGame(const std::string&, platform::Object*, const platform::Data&) {}

void AbstractGameManager::onMessageRecieved(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!isActive() || !msg) return;
    // Only the game's seats are heard, whatever they ask.
    const std::string& seat = senderSeat(*msg);
    if (seat.empty()) return;
    if (msg->isType(MessageNames::COMMAND)) {
        onCommandArrived(seat, *msg);
        return;
    }
    if (!msg->isType(MessageNames::INFO_REQUEST)) return;
    // Each member is looked up once; the fixed names are compared by identity.
    // Read through the const view: the writable one would give the message a body of its own.
    const MessageFields& fields = std::as_const(*msg).data();
    const MessageFields::Value* type = fields.value(MessageKeys::TYPE);
    if (type == nullptr) return;
    const MessageFields::Value* stateValue = fields.value(MessageKeys::STATE);
    const auto state = [stateValue](const foundation::SharedName& name) {
        return stateValue != nullptr && stateValue->is(name);
    };
    if (type->is(MessageNames::TURN_STATE)) {
        if (state(MessageNames::MOVE)) onMoveArrived(seat, msg);
        else if (state(MessageNames::TURN_END)) onTurnEndArrived(seat, msg);
    } else if (type->is(MessageNames::GAME_CARDS)) {
        onDealArrived(seat, msg);
    } else if (type->is(MessageNames::ROUND_DECISION)) {
        onDecisionArrived(seat, msg);
    } else if (type->is(MessageNames::ROUND_STATE)) {
        if (state(MessageNames::ROUND_ENDED)) onRoundEndArrived(seat, msg);
        else if (state(MessageNames::DIGGED)) onDiggedArrived(seat, msg);
    } else if (type->is(MessageNames::USER_INIT)) {
        // Answered at once, also before this seat's own handshake is done.
        if (msg->id()) sendResponseMessage(*msg->id(), msg->sender());
    }
}

void AbstractGameManager::onCommandArrived(const std::string& seat, const CommunicationMessage& msg) {
    const std::string& command = msg.dataValue(MessageKeys::COMMAND);
    if (command == GameCommand::ADD_MESSAGE) {
        raise(GameManagerEvent::ADD_MESSAGE,
              std::make_shared<ChatLineVO>(ChatLineVO{positionManager->getPlayerNickByPosition(seat), msg.dataValue(MessageKeys::TXT)}));
        return;
    }
    const bool deal = command == GameCommand::DEAL;
    const bool bid = command == GameCommand::MAKE_DECISION;
    const bool play = command == GameCommand::MAKE_MOVE;
    if (!deal && !bid && !play) return;
    const auto own = [this](const std::string& whose) { return PlayerPositions::same(whose, ownSeat()); };
    const bool inTurn = deal ? phase_ == RoundPhase::RoundOver && own(positionManager->dealer())
                        : bid ? phase_ == RoundPhase::Bidding && own(positionManager->currentPlayer())
                              : phase_ == RoundPhase::Playing && own(expectedMover());
    const char* what = deal ? "deal command" : bid ? "bid command" : "play command";
    if (!inTurn) {
        refuse(std::string("a ") + what + " out of turn", &msg);
        return;
    }
    // A command that arrives twice must not prompt the seat twice for one turn.
    if (!deal && prompted_ == currentTurn()) {
        refuse(std::string("a repeated ") + what + " for the turn it has", &msg);
        return;
    }
    if (deal) dealCards();
    else if (bid) makeDecision();
    else makeMove();
}

void AbstractGameManager::onMessageConfirmed(const std::string& messageID) {
    if (!isActive()) return;
    const std::string* kind =
        KnownIds::find(messageID, {&GameTurnEvent::MOVE, &GameTurnEvent::END, &GameMessage::GAME_CARDS,
                                   &GameMessage::ROUND_DECISION, &GameRoundEvent::DIGGED, &GameRoundEvent::ENDED,
                                   &GameMessage::GAME_INITED, &GameConnectionMessage::USER_INIT});
    if (kind == &GameMessage::GAME_CARDS) {
        onGameCardsConfirmed();
    } else if (kind == &GameMessage::ROUND_DECISION) {
        onOwnDecisionConfirmed();
    } else if (kind == &GameTurnEvent::MOVE) {
        onOwnMoveConfirmed();
    } else if (kind == &GameTurnEvent::END) {
        onTurnEndConfirmed();
    } else if (kind == &GameRoundEvent::DIGGED) {
        onDiggedConfirmed();
    } else if (kind == &GameRoundEvent::ENDED) {
        onRoundEndConfirmed();
    } else if (kind == &GameMessage::GAME_INITED) {
        gameData->setCurrentState(GameState::DEALING);
        if (positionManager->dealer() == position) dealCards();
    } else if (kind == &GameConnectionMessage::USER_INIT) {
        messageManager->registerConfirmation(GameMessage::GAME_INITED, 3);
        raise(GameVOEvent::GAME_INITED);
    }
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


}  // namespace vesk::game
