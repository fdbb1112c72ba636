/*
 * Plays a whole seat by answering the events that the seat raises. Bids and burials are worked out
 * by the decision maker, moves by the current round's policy, and the result is handed back to the
 * seat. Cards seen on the table are passed to the policy as they are reported, so that it knows
 * them when a move is due. Set-up has to come before the steps, and after teardown they do
 * nothing.
 */
#include "bot/VeskBot.hpp"

#include <algorithm>
#include <array>
#include <iostream>

#include "bot/BotGameManager.hpp"
#include "bot/EventIds.hpp"
#include "bot/movemaker/MoveMakerFactory.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/service/GameAssetsController.hpp"
#include "platform/core/Clock.hpp"

namespace vesk::bot {

using game::CardPtr;
using game::CardVector;
using game::GameManagerEvent;

VeskBot::VeskBot(game::UserPtr user)
    : user_(std::move(user)), dispatcher_(std::make_shared<platform::Signal>()),
      gameManager_(std::make_shared<BotGameManager>()) {}

VeskBot::~VeskBot() { destroy(); }

std::shared_ptr<game::IVeskBot> VeskBot::create(const game::UserPtr& user) { return std::make_shared<VeskBot>(user); }

void VeskBot::init(const game::GamePtr& gameRecord) {
    if (!gameManager_) return;
    gameAssetsController =
        foundation::Injector::getInstance().injectById<game::GameAssetsController>(game::GameAssetsController::ID);
    game = gameRecord;
    // The seat raises many ids that a computer player does not act on: it is called for its own alone.
    if (auto signal = gameManager_->dispatcher()) {
        // Listening begins before the seat is set up, so an id raised during its init is already
        // heard. An id must stand both here and in HEARD: one missing here does not arrive, one
        // missing there ends in the default case.
        signal->addForIds({game::GameVOEvent::GAME_INITED, GameManagerEvent::START_TO_PLAY,
                           GameManagerEvent::OPPONENT_PASSED, GameManagerEvent::MAKE_DECISION,
                           GameManagerEvent::START_ROUND, GameManagerEvent::DIGG_CARDS, GameManagerEvent::MAKE_MOVE,
                           GameManagerEvent::ADD_CARD_TO_TABLE, game::GameTurnEvent::END},
                          this, &VeskBot::onSeatEvent);
    }
    gameManager_->init(game, user_);
    ownSeat_ = gameManager_->playerPosition();
    gameManager_->onInitReady();
}

// Left empty: the bot acts on its seat's events, not on messages handed to it here.
void VeskBot::recieveMessage(const std::shared_ptr<game::CommunicationMessage>&) {}

// The destructor calls this again after an explicit teardown, so each step has to cope with
// members already emptied.
void VeskBot::destroy() {
    // Nothing may run into a destroyed bot: the pause before a resume goes first.
    if (resumePending_) platform::Clock::main().cancel(resumeTask_);
    resumePending_ = false;
    user_.reset();
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    if (gameManager_) gameManager_->destroy();
    gameManager_.reset();
    gameAssetsController.reset();
    // This points at one of moveMakers, so it is cleared before they are.
    moveMaker = nullptr;
    moveMakers.clear();
    game.reset();
}

std::shared_ptr<game::IGameManager> VeskBot::gameManager() const { return gameManager_; }

namespace {

// The seat ids a computer player acts on, the most frequent first.
constexpr std::array<const std::string*, 9> HEARD = {
    &GameManagerEvent::ADD_CARD_TO_TABLE, &GameManagerEvent::MAKE_MOVE,       &game::GameTurnEvent::END,
    &GameManagerEvent::START_TO_PLAY,     &GameManagerEvent::OPPONENT_PASSED, &GameManagerEvent::MAKE_DECISION,
    &GameManagerEvent::START_ROUND,       &GameManagerEvent::DIGG_CARDS,      &game::GameVOEvent::GAME_INITED};
// The values are places in HEARD, so the two lists must keep the same order. An unlisted id gives
// 9 and reaches the default case.
enum Heard : std::size_t { CARD_ADDED, MOVE, TRICK_END, DEALT, PASSED, BID, ROUND_STARTED, BURY, INITED };

}  // namespace

void VeskBot::onSeatEvent(const std::string& id, platform::Object*, const platform::Data& data) {
    if (!gameManager_) return;
    switch (placeOfId(id, HEARD)) {
        case CARD_ADDED: {
            const auto* played = dataCast<std::shared_ptr<game::PlayedCardVO>>(&data);
            if (played && *played && moveMaker) moveMaker->addKnownCard((*played)->player, (*played)->card, ledCard());
            break;
        }
        case MOVE: runOnce(&VeskBot::makeMove); break;
        case TRICK_END: gameManager_->sendEndTurnMessage(); break;
        case DEALT:
        case PASSED: resumeAfterPause(); break;
        case BID: runOnce(&VeskBot::makeDecision); break;
        case ROUND_STARTED:
            // Replaced before the pause starts, so whatever the resume sets off meets the new
            // round's policy.
            replaceMoveMaker();
            resumeAfterPause();
            break;
        case BURY: diggCards(); break;
        case INITED: gameManager_->startGame(); break;
        default: break;  // "GameRoundEvent.ENDED" is answered by the seat itself
    }
}

// Asked at 1000 ms and again at 1100 ms, the seat resumes once, at 1300 ms.
void VeskBot::resumeAfterPause() {
    // One pause at a time: a resume asked for while one waits or runs is the same resume.
    if (resumePending_ || !gameManager_) return;
    resumePending_ = true;
    auto& clock = platform::Clock::main();
    resumeTask_ = clock.callAt(clock.now() + RESUME_PAUSE_MS, [this] {  // as callLater, with no moved function
        // Resuming may drop the last outside reference to the bot; `keep` holds it until the flag
        // below is written.
        const auto keep = sharedSelf();
        if (gameManager_) gameManager_->resumeTrading();
        resumePending_ = false;
    });
}

void VeskBot::runOnce(void (VeskBot::*step)()) {
    // A step that makes its seat ask again while it runs is not run twice.
    if (stepRunning_) return;
    // Bids and moves share this flag, so each also blocks the other; a blocked request is dropped,
    // not queued.
    stepRunning_ = true;
    (this->*step)();
    stepRunning_ = false;
}

void VeskBot::makeDecision() {
    if (!gameManager_) return;
    // Without a game record the little contract is not offered to the decision maker.
    const bool mazaVesk = game && game->mazaVesk();
    gameManager_->addDecision(
        decissionMaker.getDecission(gameManager_->playingCards(), gameManager_->getCurrentHand(), mazaVesk));
}

void VeskBot::diggCards() {
    if (!gameManager_) return;
    const CardVector& hand = gameManager_->playingCards();
    CardVector buried = decissionMaker.diggCards(hand);
    // An empty hand yields two null pointers, so the size alone proves nothing. Giving up here
    // leaves the seat without a burial.
    if (buried.size() != 2 || !buried[0] || !buried[1]) {
        std::cerr << "vesk bot: no two cards to bury in a hand of " << hand.size() << "\n";
        return;
    }
    if (!moveMaker) replaceMoveMaker();
    // Noted before the seat gets the cards, so the policy already counts them as known if the seat
    // goes straight on to a move.
    for (const auto& card : buried) moveMaker->addKnownCard(ownSeat_, card, nullptr);
    gameManager_->addDiggedCards(buried);
    buried.clear();
}

void VeskBot::makeMove() {
    if (!gameManager_) return;
    if (!moveMaker) replaceMoveMaker();
    moveMaker->setTurn(MoveMakers::turnOf(gameManager_->getCurrentHand()));
    CardVector& table = tableCards_;
    table.clear();
    for (const auto& pair : gameManager_->currentCardsInPlay()) {
        // Entries without a card are skipped, so the front of `table` is the led card, and an
        // empty table means that this move leads.
        if (const auto* card = pair ? pair->valueAs<CardPtr>() : nullptr) table.push_back(*card);
    }
    const CardPtr card = moveMaker->getCard(gameManager_->playingCards(), table);
    if (!card) {
        std::cerr << "vesk bot: asked to move with an empty hand\n";
        return;
    }
    // Reported before the card is played, because playing it may set off further events at once. A
    // lead has no led card, so null is passed.
    moveMaker->addKnownCard(ownSeat_, card, table.empty() ? nullptr : table.front());
    gameManager_->playCard(card);
}

void VeskBot::replaceMoveMaker() {
    if (moveMaker) moveMaker->forgetRound();
    // Cleared first, so that a missing seat leaves no policy instead of last round's. Nothing is
    // freed here: moveMakers owns the object.
    moveMaker = nullptr;
    if (!gameManager_) return;
    // The seat keeps its place for the whole game; a move needs it without asking the seat again.
    ownSeat_ = gameManager_->playerPosition();
    const auto deck = gameAssetsController ? gameAssetsController->cardInfoList() : nullptr;
    moveMaker = &moveMakers.forSeat(*gameManager_, deck ? *deck : CardVector{});
}

const CardPtr& VeskBot::ledCard() const {
    // Returning a reference needs a "no card" object that outlives the call. A reference to a real
    // card holds only while the seat's trick stays unchanged.
    static const CardPtr none;
    if (!gameManager_) return none;
    const auto& trick = gameManager_->currentCardsInPlay();
    if (trick.empty() || !trick.front()) return none;
    const auto* card = trick.front()->valueAs<CardPtr>();
    return card ? *card : none;
}

}  // namespace vesk::bot
