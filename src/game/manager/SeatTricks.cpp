/*
 * Plays the tricks of a round, closes them and checks what other seats send. A card of this seat
 * goes through playCard() to the others; once it is confirmed, onOwnMoveConfirmed() commands the
 * next seat or, with three cards in play, closes the trick and starts the next one or ends the
 * round. The seat that played the third card thus drives the trick end and the round end, while
 * the others follow on their own gameData when its messages arrive. After the round, commandDeal()
 * leads to the next deal. The checks at the end serve the deal and the burying too.
 */
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/baseutils/StringHelper.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/domain/GameCommand.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GamePlayerPositionManager.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/manager/AbstractGameManager.hpp"
#include "game/manager/PlayedCardVO.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/utils/TrickUtils.hpp"
#include "game/vo/MessageKeys.hpp"

// The seat's tricks, round end, chat and the checks of what arrives.
namespace vesk::game {

using foundation::StringHelper;

// ---- tricks -------------------------------------------------------------------------------------------------------

void AbstractGameManager::commandMove(const std::string& seat) {
    if (!isActive()) return;
    commandSeat(seat, GameCommand::MAKE_MOVE, &AbstractGameManager::makeMove);
}

void AbstractGameManager::makeMove() { takeTurn(GameState::MOVE, GameManagerEvent::MAKE_MOVE); }

void AbstractGameManager::commandSeat(const std::string& seat, const std::string& command, void (AbstractGameManager::*ownStep)()) {
    if (!PlayerPositions::same(seat, ownSeat())) {
        sendMessageTo(positionManager->getPlayersIDByPosition(seat), messageCreator->createCommandMessage(command));
    } else {
        (this->*ownStep)();
    }
}

void AbstractGameManager::hintCurrentPlayer(const std::string& seat) {
    // Asked first: the hint comes on every card, and the computer players do not listen to it.
    if (heard(GameManagerEvent::UPDATE_CURRENT_PLAYER)) raise(GameManagerEvent::UPDATE_CURRENT_PLAYER, seat);
}

// Shared by bidding and moving. raise() comes last because the owner may act inside the event, and
// acceptOwnBid() then needs this seat to be the current player already.
void AbstractGameManager::takeTurn(const std::string& state, const std::string& event) {
    if (!isActive()) return;
    prompted_ = currentTurn();
    positionManager->setCurrentPayer(ownSeat());
    gameData->setCurrentState(state);
    raise(event);
}

void AbstractGameManager::playCard(const CardPtr& chosen) {
    const Step inStep(*this);
    // A copy: the caller's reference may point into the hand that the card leaves.
    const CardPtr card = chosen;
    if (!isActive()) return;
    if (!card || !gameAssetsController || !gameAssetsController->isDeckCard(card)) {
        refuse("a card that is not a card of the deck", nullptr);
        return;
    }
    // Playing the card makes the next seat the expected mover, or nobody after the third card, so
    // a second card is refused here even before the first is confirmed.
    if (phase_ != RoundPhase::Playing || !PlayerPositions::same(expectedMover(), ownSeat())) {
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
    // Taken out only after all checks, since isCardAllowed() judges by the hand with the card
    // still in it, and a refused card has to stay.
    hand.erase(held);
    // ledCard() is asked before gameData->playCard(): for the lead it gives null, while afterwards
    // it would name the card itself.
    audit_.notePlayed(ownSeat(), card, ledCard());
    gameData->playCard(ownSeat(), card);
    sendAndConfirmMessageToOtherPlayers(messageCreator->creatTurnMoveInfoMessage(card->id()));
}

void AbstractGameManager::onMoveArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg->id()) return;
    const std::string& written = msg->dataValue(MessageKeys::CARD_ID);
    // An id that starts and ends with a printable letter has nothing to trim: the seats write them so.
    const auto printable = [](char c) {
        return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7F;
    };
    const std::string_view cardID = !written.empty() && printable(written.front()) && printable(written.back())
                                        ? std::string_view(written)
                                        : StringHelper::trimmed(written);
    const CardPtr card = gameAssetsController ? gameAssetsController->getCardByID(cardID) : nullptr;
    if (!card) {
        refuse("a move with the card id '" + std::string(cardID) + "', which is not in the deck", msg.get());
        return;
    }
    const CardVO* led = ledCard();
    const std::string fault = moveFault(seat, card, led);
    if (!fault.empty()) {
        refuse("a move: " + fault, msg.get());
        return;
    }
    audit_.notePlayed(seat, card, led);
    positionManager->setCurrentPayer(seat);
    gameData->playCard(seat, card);
    // The hint's seat is looked up only for someone who hears it.
    if (gameData->currentCardsInPlay().size() != 3 && heard(GameManagerEvent::UPDATE_CURRENT_PLAYER)) {
        hintCurrentPlayer(positionManager->getNextPlayersPositionFrom(seat));
    }
    // The record is the seat's last one when nobody kept that: a record a listener holds never changes.
    auto& played = playedCards_[static_cast<std::size_t>(PlayerPositions::indexOf(seat))];  // a seat of the game
    if (played && played.use_count() == 1) {
        // Only the card changes: the slot belongs to one seat, so the record already names the
        // right one. A use_count() of 1 means that this array alone holds it.
        played->card = card;
    } else {
        played = std::make_shared<PlayedCardVO>(PlayedCardVO{seat, card});
    }
    raise(GameManagerEvent::ADD_CARD_TO_TABLE, played);
    // Sent last: the answer lets the mover go on, and by then the card is on this seat's table as
    // well.
    sendResponseMessage(*msg->id(), msg->sender());
}

void AbstractGameManager::onOwnMoveConfirmed() {
    if (gameData->currentCardsInPlay().size() != 3) {
        const std::string& next = positionManager->getNextPlayersPositionFrom(ownSeat());
        hintCurrentPlayer(next);
        commandMove(next);
        return;
    }
    endTurn();
    const std::string& winner = gameData->getWinnerOfPreviousTurn();
    // With 8 cards a hand, the eighth trick leaves the hand empty and ends the round;
    // shouldRoundBeHalted() can end it earlier.
    if (!gameData->playingCards().empty() && !gameData->shouldRoundBeHalted()) {
        endTurnPlayer = player->userID();
        // Three answers, where a deal waits for two: endTurnPlayer is this seat's own user, so its
        // owner answers through sendEndTurnMessage() as well.
        messageManager->registerRequestConfirmation(GameTurnEvent::END, 3);
        // Sets the winner as start player before the others hear of the trick end, as
        // onTurnEndConfirmed() commands whoever is start player then.
        startNextTurn(winner);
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
    gameData->startTurn();
    hintCurrentPlayer(positionManager->startPlayer());
}

void AbstractGameManager::onTurnEndArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!closedTheTrick(seat)) {
        refuse("a trick end from a seat that did not close the trick", msg.get());
        return;
    }
    endTurnPlayer = msg->sender();
    endTurn();
    if (!isActive() || gameData->playingCards().empty()) return;
    const std::string& winner = gameData->getWinnerOfPreviousTurn();
    raise(GameTurnEvent::END, winner);
    startNextTurn(winner);
}

void AbstractGameManager::onTurnEndConfirmed() {
    commandMove(positionManager->startPlayer());
}

void AbstractGameManager::sendEndTurnMessage() {
    const Step inStep(*this);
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
    sendMessageToOtherPlayers(messageCreator->creatRoundEndInfoMessage());
}

void AbstractGameManager::endRound() {
    if (!isActive()) return;
    gameData->endRound();
    enter(RoundStep::RoundEnded);
    // Moved on before ENDED is raised, because commandDeal() later reads dealer() as the seat that
    // deals next. A thrown-in deal moves it the same way.
    positionManager->setDealer(positionManager->getNextPlayersPositionFrom(positionManager->dealer()));
    hintCurrentPlayer(positionManager->dealer());
    raise(GameRoundEvent::ENDED);
}

void AbstractGameManager::onRoundEndArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!closedTheTrick(seat)) {
        refuse("a round end from a seat that did not close the last trick", msg.get());
        return;
    }
    endRoundPlayer = msg->sender();
    onGameRoundEnd();
}

// For the seats that did not close the last trick: they still have that trick open, while the
// closing seat ran endTurn() in onOwnMoveConfirmed() and calls endRound() alone.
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
    const Step inStep(*this);
    if (!isActive()) return;
    sendMessageTo(endRoundPlayer, messageCreator->createInfoResponseMessage(GameRoundEvent::ENDED));
}

// ---- chat ---------------------------------------------------------------------------------------------------------

void AbstractGameManager::sendSMS(const std::string& text) {
    const Step inStep(*this);
    if (!isActive()) return;
    sendMessageToOtherPlayers(messageCreator->createSMSMessage(text));
}

// ---- checks -------------------------------------------------------------------------------------------------------

void AbstractGameManager::refuse(const std::string& why, const CommunicationMessage* msg) const {
    // The message is turned into text inside the lambda, so refusals that get no line cost no
    // toString(). The reason itself is built by the caller each time.
    refusals_.note([&] { return msg != nullptr ? why + " — " + msg->toString() : why; });
}

AbstractGameManager::Turn AbstractGameManager::currentTurn() const {
    // In deal 3 the bidding is {3, 0}, a move with no card played yet {3, 1}, and the move after
    // one card {3, 2}. The + 1 keeps the first move apart from the bidding.
    return Turn{deals_, phase_ == RoundPhase::Bidding ? 0 : audit_.cardsPlayed() + 1};
}

// Splits the ids at commas and trims each: "a, b," gives a and b. An empty text gives true and an
// empty list, so the caller has to check the count. On false, out holds the cards read up to the
// fault, and why names it.
bool AbstractGameManager::readCardList(const std::string& ids, CardVector& out, std::string& why) const {
    out.clear();
    if (ids.empty()) return true;
    out.reserve(static_cast<std::size_t>(std::count(ids.begin(), ids.end(), ',')) + 1);
    std::string_view rest = ids;
    // The deck's records hold a slot each, so a repeat is found by its slot; the few others are looked for.
    std::uint32_t slots = 0;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view id = StringHelper::trimmed(rest.substr(0, comma));
        const CardPtr card = gameAssetsController ? gameAssetsController->getCardByID(id) : nullptr;
        if (!card) {
            why = "the card id '" + std::string(id) + "' is not in the deck";
            return false;
        }
        const int slot = CardInfo::slotOf(*card);
        const std::uint32_t bit = slot >= 0 ? std::uint32_t{1} << static_cast<unsigned>(slot) : 0;
        // Slot 3 gives bit 8. A clear bit proves the card new without a search; a set bit, or a
        // card without a slot (bit 0), is settled by looking for the same record in out.
        const bool repeated = (bit == 0 || (slots & bit) != 0) && std::find(out.begin(), out.end(), card) != out.end();
        slots |= bit;
        if (repeated) {
            why = "the card " + std::string(id) + " is named twice";
            return false;
        }
        out.push_back(card);
        // A trailing comma ends the list, as a line end would.
        if (comma == std::string_view::npos || comma + 1 == rest.size()) return true;
        rest.remove_prefix(comma + 1);
    }
}

// No card in play: the start player. One or two: the seat after the last one that played. Three:
// nobody, so moves are refused until the trick is closed.
const std::string& AbstractGameManager::expectedMover() const {
    if (!positionManager || !gameData) return PlayerPositions::NONE;
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (inPlay.empty()) return positionManager->startPlayer();
    if (inPlay.size() >= 3 || !inPlay.back()) return PlayerPositions::NONE;
    return positionManager->getNextPlayersPositionFrom(inPlay.back()->id());
}

bool AbstractGameManager::closedTheTrick(const std::string& seat) const {
    const PairList& inPlay = gameData->currentCardsInPlay();
    return phase_ == RoundPhase::Playing && inPlay.size() == 3 && inPlay.back() &&
           PlayerPositions::same(inPlay.back()->id(), seat);
}

const std::string& AbstractGameManager::senderSeat(const CommunicationMessage& msg) const {
    const std::string& seat =
        positionManager ? positionManager->getPlayersPositonByID(msg.senderName()) : PlayerPositions::NONE;
    // An unknown sender is counted as refused here, but the empty seat is still returned, and the
    // caller has to stop on it.
    if (seat.empty()) refuseStranger(msg);
    return seat;
}

void AbstractGameManager::refuseStranger(const CommunicationMessage& msg) const {
    refuse("a message from '" + msg.sender() + "', who has no seat in the game", &msg);
}

// Gives the reason to refuse, or an empty text when there is none. The turn is settled first, so
// that seat and the own seat differ when the third seat is looked up; the audit's finer test comes
// last.
std::string AbstractGameManager::moveFault(const std::string& seat, const CardPtr& card, const CardVO* led) const {
    if (phase_ != RoundPhase::Playing) return "no trick is being played";
    if (PlayerPositions::same(seat, ownSeat())) return "it claims to come from this seat";
    if (!PlayerPositions::same(seat, expectedMover())) return "it is not the turn of " + seat;
    const std::string& other = positionManager->getOtherPlayersPositionFrom(seat, ownSeat());
    const CardVector* deck = gameAssetsController ? gameAssetsController->deck() : nullptr;
    static const CardVector noDeck;
    return audit_.fault({seat, other, card, led, gameData->playingCards(), deck ? *deck : noDeck});
}

// Null both for a lead and for a full trick: with three cards down, the next card follows none of
// them.
const CardVO* AbstractGameManager::ledCard() const {
    const PairList& inPlay = gameData->currentCardsInPlay();
    if (inPlay.empty() || inPlay.size() >= 3) return nullptr;
    return TrickUtils::cardIn(inPlay.front().get());
}

}  // namespace vesk::game
