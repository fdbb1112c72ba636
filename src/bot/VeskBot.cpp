#include "bot/VeskBot.hpp"

#include <algorithm>
#include <iostream>

#include "bot/BotGameManager.hpp"
#include "bot/movemaker/MoveMakerFactory.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "foundation/chaining/SequenceCommand.hpp"
#include "foundation/chaining/WaitCommand.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/service/GameAssetsController.hpp"

namespace vesk::bot {

using foundation::ExecuteMethodCommand;
using foundation::SequenceCommand;
using game::CardPtr;
using game::CardVector;
using game::GameManagerEvent;

namespace {

// A one-step sequence that runs `step` at once when started.
std::shared_ptr<SequenceCommand> immediate(const std::string& id, const std::string& stepId, std::function<void()> step) {
    auto sequence = std::make_shared<SequenceCommand>(id);
    sequence->addCommand(std::make_shared<ExecuteMethodCommand>(stepId, std::move(step)));
    return sequence;
}

}  // namespace

VeskBot::VeskBot(game::UserPtr user) : user_(std::move(user)), dispatcher_(std::make_shared<platform::Signal>()) {
    // The commands run only while this bot lives: destroy() (and the destructor) destroy them first.
    moveCommand = immediate("MOVE", "make_move", [this] { makeMove(); });
    decisionCommand = immediate("DECISSION", "make_decission", [this] { makeDecision(); });
    gameManager_ = std::make_shared<BotGameManager>();
    auto resume = std::make_shared<SequenceCommand>("resume");
    resume->addCommand(std::make_shared<foundation::WaitCommand>("pause", 1));
    resume->addCommand(std::make_shared<ExecuteMethodCommand>("invoke_resume", [this] {
        if (gameManager_) gameManager_->resumeTrading();
    }));
    resume->setAutoDestroy(false);  // started again for every held-back step
    resumeCommand = resume;
}

VeskBot::~VeskBot() { destroy(); }

std::shared_ptr<game::IVeskBot> VeskBot::create(const game::UserPtr& user) { return std::make_shared<VeskBot>(user); }

void VeskBot::init(const game::GamePtr& gameRecord) {
    if (!gameManager_) return;
    gameAssetsController =
        foundation::Injector::getInstance().injectById<game::GameAssetsController>(game::GameAssetsController::ID);
    game = gameRecord;
    if (auto signal = gameManager_->dispatcher()) signal->add(this, &VeskBot::onSeatEvent);
    gameManager_->init(game, user_);
    gameManager_->onInitReady();
}

void VeskBot::recieveMessage(const std::shared_ptr<game::CommunicationMessage>&) {}

void VeskBot::destroy() {
    if (moveCommand) moveCommand->destroy();
    if (decisionCommand) decisionCommand->destroy();
    moveCommand.reset();
    decisionCommand.reset();
    user_.reset();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    if (gameManager_) gameManager_->destroy();
    gameManager_.reset();
    if (resumeCommand) resumeCommand->destroy();
    resumeCommand.reset();
    gameAssetsController.reset();
    if (moveMaker) moveMaker->destroy();
    moveMaker.reset();
    game.reset();
}

std::shared_ptr<game::IGameManager> VeskBot::gameManager() const { return gameManager_; }

void VeskBot::onSeatEvent(const std::string& id, platform::Object*, const platform::Data& data) {
    if (!gameManager_) return;
    if (id == game::GameVOEvent::GAME_INITED) {
        gameManager_->startGame();
    } else if (id == GameManagerEvent::START_TO_PLAY || id == GameManagerEvent::OPPONENT_PASSED) {
        if (resumeCommand) resumeCommand->start();
    } else if (id == GameManagerEvent::MAKE_DECISION) {
        if (decisionCommand) decisionCommand->start();
    } else if (id == GameManagerEvent::START_ROUND) {
        replaceMoveMaker();
        if (resumeCommand) resumeCommand->start();
    } else if (id == GameManagerEvent::DIGG_CARDS) {
        diggCards();
    } else if (id == GameManagerEvent::MAKE_MOVE) {
        if (moveCommand) moveCommand->start();
    } else if (id == GameManagerEvent::ADD_CARD_TO_TABLE) {
        const auto* played = std::any_cast<std::shared_ptr<game::PlayedCardVO>>(&data);
        if (played && *played && moveMaker) moveMaker->addKnownCard((*played)->player, (*played)->card, ledCard());
    } else if (id == game::GameTurnEvent::END) {
        gameManager_->sendEndTurnMessage();
    }
    // "GameRoundEvent.ENDED" is answered by the seat itself; display ids are of no interest here.
}

void VeskBot::makeDecision() {
    if (!gameManager_) return;
    const bool mazaVesk = game && game->mazaVesk();
    gameManager_->addDecision(
        decissionMaker.getDecission(gameManager_->playingCards(), gameManager_->getCurrentHand(), mazaVesk));
}

void VeskBot::diggCards() {
    if (!gameManager_) return;
    const CardVector& hand = gameManager_->playingCards();
    CardVector buried = decissionMaker.diggCards(hand);
    if (buried.size() != 2 || !buried[0] || !buried[1]) {
        std::cerr << "vesk bot: no two cards to bury in a hand of " << hand.size() << "\n";
        return;
    }
    if (!moveMaker) replaceMoveMaker();
    const std::string own = gameManager_->playerPosition();
    for (const auto& card : buried) moveMaker->addKnownCard(own, card, nullptr);
    gameManager_->addDiggedCards(buried);
    buried.clear();
}

void VeskBot::makeMove() {
    if (!gameManager_) return;
    if (!moveMaker) replaceMoveMaker();
    const std::string hand = gameManager_->getCurrentHand();
    moveMaker->setTurn(hand == game::CurrentHand::THIRD ? 3 : hand == game::CurrentHand::FIRST ? 1 : 2);
    CardVector table;
    for (const auto& pair : gameManager_->currentCardsInPlay()) {
        if (const auto* card = pair ? pair->valueAs<CardPtr>() : nullptr) table.push_back(*card);
    }
    const CardPtr card = moveMaker->getCard(gameManager_->playingCards(), table);
    if (!card) {
        std::cerr << "vesk bot: asked to move with an empty hand\n";
        return;
    }
    moveMaker->addKnownCard(gameManager_->playerPosition(), card, table.empty() ? nullptr : table.front());
    gameManager_->playCard(card);
}

void VeskBot::replaceMoveMaker() {
    if (moveMaker) moveMaker->destroy();
    moveMaker.reset();
    if (!gameManager_) return;
    const auto deck = gameAssetsController ? gameAssetsController->cardInfoList() : nullptr;
    moveMaker = MoveMakerFactory::createForSeat(*gameManager_, deck ? *deck : CardVector{});
}

CardPtr VeskBot::ledCard() const {
    if (!gameManager_) return nullptr;
    const auto& trick = gameManager_->currentCardsInPlay();
    if (trick.empty() || !trick.front()) return nullptr;
    const auto* card = trick.front()->valueAs<CardPtr>();
    return card ? *card : nullptr;
}

}  // namespace vesk::bot
