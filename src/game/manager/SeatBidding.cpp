/*
 * Carries a seat through the first half of a round: it shares out the deck or checks a deal that
 * arrives, then takes the bids and the burying. What this seat does itself is checked, recorded
 * and sent to the other two, and goes on in the matching Confirmed method; what arrives is
 * checked, recorded and answered. Own and arriving bids meet in applyBid(), so the seats settle
 * the same contract. The phase guards the order: a deal opens Bidding, playGame() leads to Burying
 * or Playing, and a buried pair leads to Playing.
 */
#include <algorithm>
#include <iostream>

#include "foundation/baseutils/Sorting.hpp"
#include "game/domain/GameCommand.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GamePlayerPositionManager.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/manager/AbstractGameManager.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/utils/DataTransferEnycription.hpp"
#include "game/utils/TrickUtils.hpp"
#include "game/vo/MessageKeys.hpp"

// The seat's deal, bids and burying.
namespace vesk::game {

namespace {

constexpr std::size_t DECK_SIZE = 26;
constexpr std::size_t HAND_SIZE = 8;

// The closed list of bids. contractOf() leans on it: whatever is neither TAKE_CARDS nor
// TAKE_LITTLE_VESK ends up as the vesk contract there, so a decision has to pass this test before
// it is recorded.
bool isBid(const std::string& decision) {
    return decision == TurnDecisionEvent::PASS || decision == TurnDecisionEvent::TAKE_CARDS ||
           decision == TurnDecisionEvent::TAKE_VESK || decision == TurnDecisionEvent::TAKE_LITTLE_VESK;
}

// The log lines of the bids, made once: the longer ids would otherwise be made for every bid.
const std::string LOG_DEAL = "deal_cards";
const std::string LOG_PASS = "user_pass";
const std::string LOG_TABLE_GAME = "all_passed_play_galds";
const std::string LOG_STANDARD = "user_plays_as_leader";
const std::string LOG_LITTLE_VESK = "user_plays_little_vesk";
const std::string LOG_VESK = "user_plays_vesk";

// The contract a bid other than a pass settles, and the log line that names it.
struct Contract {
    const std::string& type;
    const std::string& logId;
};

Contract contractOf(const std::string& decision) {
    if (decision == TurnDecisionEvent::TAKE_CARDS) return {GameType::NORMAL, LOG_STANDARD};
    if (decision == TurnDecisionEvent::TAKE_LITTLE_VESK) return {GameType::MAZA_VESK, LOG_LITTLE_VESK};
    return {GameType::VESK, LOG_VESK};
}

}  // namespace

// ---- the deal ---------------------------------------------------------------------------------------------------

void AbstractGameManager::dealCards() {
    if (!isActive()) return;
    writeLog(LOG_DEAL, player->nick());
    if (!gameAssetsController) {
        std::cerr << "[Vesk] seat " << position << " cannot deal: there is no deck service\n";
        return;
    }
    const std::shared_ptr<CardVector> deckList = gameAssetsController->cardInfoList();
    // The loop below shares the cards out by fixed index ranges that add up to 26, so a deck of
    // another size would leave hands of the wrong length.
    if (!deckList || deckList->size() != DECK_SIZE) {
        std::cerr << "[Vesk] seat " << position << " cannot deal: the deck holds " << (deckList ? deckList->size() : 0)
                  << " cards, not " << DECK_SIZE << '\n';
        return;
    }
    CardVector& deck = *deckList;
    const std::string& next = positionManager->getNextPlayersPositionFrom(ownSeat());
    const std::string& previous = positionManager->getPreviousPlayersPositionFrom(ownSeat());
    const std::string nextID = positionManager->getPlayersIDByPosition(next);
    const std::string previousID = positionManager->getPlayersIDByPosition(previous);

    gameData->playingCards().clear();
    foundation::Sorting::fischerYatesSort(deck);

    // The other seats get their shares as id lists; this seat takes its own and the table's records as they are.
    std::string toNext, toPrevious, toTable;
    CardVector hand, table;
    hand.reserve(HAND_SIZE);
    table.reserve(2);
    for (std::string* share : {&toNext, &toPrevious}) share->reserve(HAND_SIZE * 16);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        std::string* share = nullptr;
        // Of the indexes 0 to 25, the next seat gets 0-3 and 14-17, the previous one 4-7 and
        // 18-21, and the table 12 and 13. What no branch claims, 8-11 and 22-25, leaves share null
        // and stays with this seat: 8 + 8 + 2 + 8 = 26.
        if (i < 4 || (i >= 14 && i < 18)) share = &toNext;
        else if ((i >= 4 && i < 8) || (i >= 18 && i < 22)) share = &toPrevious;
        else if (i == 12 || i == 13) share = &toTable;
        if (share == &toTable) table.push_back(deck[i]);
        if (share == nullptr) {
            hand.push_back(deck[i]);
            continue;
        }
        if (!share->empty()) *share += ",";
        *share += deck[i]->id();
    }

    gameData->setPlayingCards(std::move(hand));
    gameData->setTableCards(std::move(table));
    gameData->clearPlayerDecisions();
    enter(RoundStep::Dealt);
    // Numbers the deals: currentTurn() pairs it with the card count, so that the first card of one
    // deal is a different turn from the first card of the next.
    ++deals_;

    // Registered before the first send, so that an answer coming back during it already finds the
    // count. Two answers are due, one from each of the other seats.
    messageManager->registerRequestConfirmation(GameMessage::GAME_CARDS, 2);
    const std::string& tableIds = DataTransferEnycription::enycript(toTable);
    sendMessageTo(nextID, messageCreator->createCardInfoMessage(DataTransferEnycription::enycript(toNext), tableIds));
    if (!isActive()) return;
    sendMessageTo(previousID,
                  messageCreator->createCardInfoMessage(DataTransferEnycription::enycript(toPrevious), tableIds));
}

void AbstractGameManager::onDealArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg) {
    // A message without an id could not be answered, so it is dropped before anything is read, and
    // without a refusal.
    if (!msg->id()) return;
    if (seat != positionManager->dealer() || !mayTake(phase_, RoundStep::Dealt)) {
        refuse("a deal from a seat that does not deal now", msg.get());
        return;
    }
    // Both lists are read into locals and checked in full before gameData is touched, so a refused
    // deal leaves the seat's cards and phase as they were. The || below stops at the first bad
    // list, and why then tells of that one.
    CardVector hand, table;
    std::string why;
    if (!readCardList(DataTransferEnycription::decrypt(msg->dataValue(MessageKeys::CARD_LIST)), hand, why) ||
        !readCardList(DataTransferEnycription::decrypt(msg->dataValue(MessageKeys::TABLE_CARDS)), table, why)) {
        refuse("a deal: " + why, msg.get());
        return;
    }
    // Each list names a card once; neither may name a card of the other.
    const bool apart = std::none_of(table.begin(), table.end(), [&hand](const CardPtr& card) {
        return std::find(hand.begin(), hand.end(), card) != hand.end();
    });
    if (hand.size() != HAND_SIZE || table.size() != 2 || !apart) {
        refuse("a deal that is not 8 hand cards and 2 table cards", msg.get());
        return;
    }
    // Held and not sent at once: the dealing seat gets its answer when this owner resumes. It
    // comes before raise(), so the answer is in place when the listeners run.
    holdAnswer(*msg);
    gameData->setPlayingCards(std::move(hand));
    gameData->setTableCards(std::move(table));
    gameData->clearPlayerDecisions();
    enter(RoundStep::Dealt);
    ++deals_;
    gameData->setCurrentState(GameState::STARTED);
    raise(GameManagerEvent::START_TO_PLAY);
}

void AbstractGameManager::holdAnswer(const CommunicationMessage& msg) {
    heldKind_ = msg.idName();
    heldTo_ = msg.senderName();
    holdStep([this] {
        // Copied first: the answer may lead to another answer being held before this one has left.
        const foundation::SharedName kind = heldKind_;
        const foundation::SharedName to = heldTo_;
        sendResponseMessage(kind.text(), to.text());
    });
}

void AbstractGameManager::onGameCardsConfirmed() {
    if (!isActive()) return;
    gameData->setCurrentState(GameState::STARTED);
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
    // addDecision() records the bid before the others have confirmed it, and until then this seat
    // is still the current player. The test for an empty decision is what stops a second bid in
    // that time.
    if (phase_ != RoundPhase::Bidding || positionManager->currentPlayer() != position ||
        !gameData->getPlayerDecision(position).empty()) {
        refuse("a bid out of turn", nullptr);
        return false;
    }
    return true;
}

void AbstractGameManager::addDecision(const std::string& decision) {
    // Named, so that it lives until the method returns; an unnamed temporary would end on this
    // very line.
    const Step inStep(*this);
    if (!acceptOwnBid(decision)) return;
    // Recorded before it is sent, since onOwnDecisionConfirmed() takes the bid from gameData and
    // not from a parameter.
    gameData->addPlayerDecision(ownSeat(), decision);
    sendAndConfirmMessageToOtherPlayers(messageCreator->creatDecissionInfoMesage(decision));
}

void AbstractGameManager::onDecisionArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg->id()) return;
    const std::string decision = msg->dataValue(MessageKeys::DECISION);
    if (!isBid(decision)) {
        refuse("a bid that is none of the four bids", msg.get());
        return;
    }
    if (phase_ != RoundPhase::Bidding || seat != positionManager->currentPlayer() || seat == position ||
        !gameData->getPlayerDecision(seat).empty()) {
        refuse("a bid out of turn", msg.get());
        return;
    }
    holdAnswer(*msg);
    gameData->addPlayerDecision(seat, decision);
    positionManager->setCurrentPayer(seat);
    applyBid(seat, decision);
}

void AbstractGameManager::onOwnDecisionConfirmed() { applyBid(position, gameData->getPlayerDecision(position)); }

void AbstractGameManager::applyBid(const std::string& seat, const std::string& decision) {
    if (decision == TurnDecisionEvent::PASS) {
        applyPass(seat);
        return;
    }
    const bool own = seat == position;
    const Contract contract = contractOf(decision);
    writeLog(contract.logId, own ? player->nick() : positionManager->getPlayerNickByPosition(seat));
    if (!isActive()) return;
    // Done before playGame() raises START_ROUND, so its listeners find the declarer's hand with 8
    // + 2 = 10 cards, from which it then buries two.
    if (own && contract.type == GameType::NORMAL) gameData->addTableCardsToHandAndSort();
    playGame(contract.type, seat);
    if (contract.type == GameType::NORMAL) {
        // The declarer buries first; the others wait for its pair.
        if (!own) return;
        gameData->setCurrentState(GameState::DIGING);
        raise(GameManagerEvent::DIGG_CARDS);
        return;
    }
    // Vesk: the table cards count for the seat after the declarer.
    if (contract.type == GameType::VESK) {
        // The pair is booked as a trick already won, so its points are worked out like those of a
        // trick. Little vesk books nothing here.
        addTwoCardTrick(positionManager->getNextPlayersPositionFrom(seat), gameData->tableCards());
    }
    gameData->setCurrentState(GameState::PLAYING);
    if (own) commandMove(positionManager->startPlayer());
}

void AbstractGameManager::applyPass(const std::string& seat) {
    const bool own = seat == position;
    // The seat's one copy: it stays as it is while listeners run.
    const std::string& start = PlayerPositions::canonical(positionManager->startPlayer());
    const std::string& next = positionManager->getNextPlayersPositionFrom(seat);
    // Seats A, B and C bidding from A: after A's pass next is B, after B's it is C, and after C's
    // it is A again, equal to start, so everybody has passed.
    if (next != start) {
        writeLog(LOG_PASS, own ? player->nick() : positionManager->getPlayerNickByPosition(seat));
        if (!isActive()) return;
        if (!own) raise(GameManagerEvent::OPPONENT_PASSED, seat);
        positionManager->setCurrentPayer(next);
        hintCurrentPlayer(own ? next : start);
        if (own) {
            sendMessageTo(positionManager->getPlayersIDByPosition(next),
                          messageCreator->createCommandMessage(GameCommand::MAKE_DECISION));
        }
    } else if (game->galds()) {
        writeLog(LOG_TABLE_GAME, "");
        if (!isActive()) return;
        // The last bidder leads the table game off once its owner resumes.
        if (own) holdStep([this, seat = &start] { commandMove(*seat); });
        playGame(GameType::GALDS, "");
        hintCurrentPlayer(start);
        gameData->setCurrentState(GameState::PLAYING);
    } else {
        onAllPassedWithoutTableGame(own);
    }
}

void AbstractGameManager::onAllPassedWithoutTableGame(bool ownPass) {
    // Without the table game the deal is thrown in: nothing is scored and the next dealer deals. Every seat
    // moves the dealer on; the seat that passed last hands the deal over once both others have answered.
    enter(RoundStep::ThrownIn);
    positionManager->setDealer(positionManager->getNextPlayersPositionFrom(positionManager->dealer()));
    hintCurrentPlayer(positionManager->dealer());
    // Bidding opens after the dealer and so closes with it: with the dealer moved on above, the
    // seat before the new dealer is the one that passed last.
    if (!ownPass) {
        // The held-back answer leaves when the owner resumes, as after any pass.
        raise(GameManagerEvent::OPPONENT_PASSED, positionManager->getPreviousPlayersPositionFrom(positionManager->dealer()));
        return;
    }
    commandDeal();
}

// Opens the round on this seat once its contract is known. The table game comes with an empty
// declarer, and no seat then gets the declarer's role. Roles, phase and audit are set before
// START_ROUND is raised, so its listeners see the finished state.
void AbstractGameManager::playGame(const std::string& type, const std::string& declarer) {
    gameData->startRound(type);
    for (const auto& user : *game->userList()) {
        if (!user) continue;
        const std::string& seat = positionManager->getPlayersPositonByID(user->userID());
        const bool isDeclarer = type != GameType::GALDS && seat == declarer;
        gameData->setPlayersRole(seat, isDeclarer ? PlayerRole::LIELAIS : PlayerRole::MAZAIS);
    }
    enter(type == GameType::NORMAL ? RoundStep::StandardBid : RoundStep::PlayBid);
    // In the standard contract the declarer holds the table cards until it buries or plays them; in the others
    // they are out of every hand.
    audit_.startContract(type == GameType::NORMAL, declarer, position, gameData->tableCards());
    raise(GameManagerEvent::START_ROUND);
    hintCurrentPlayer(positionManager->startPlayer());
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
    const Step inStep(*this);
    // A copy: the caller may pass the hand itself.
    const CardVector cards = chosen;
    if (!isActive()) return;
    if (!mayTake(phase_, RoundStep::Buried) || gameData->getPlayersRole(position) != PlayerRole::LIELAIS) {
        refuse("a burying out of turn", nullptr);
        return;
    }
    // The nulls are tested before the loops below read card->id(). Two equal pointers would both
    // be found in the hand, but after the first erase the second search would give end(), which
    // must not be erased.
    if (cards.size() != 2 || !cards[0] || !cards[1] || cards[0] == cards[1] ||
        !gameAssetsController || !gameAssetsController->isDeckCard(cards[0]) ||
        !gameAssetsController->isDeckCard(cards[1])) {
        refuse("a burying that is not two different cards of the deck", nullptr);
        return;
    }
    CardVector& hand = gameData->playingCards();
    // Both cards are looked for before either is taken out, so a refused burying leaves the hand
    // whole.
    for (const auto& card : cards) {
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) {
            refuse("a burying of " + card->id() + ", which this seat does not hold", nullptr);
            return;
        }
    }
    for (const auto& card : cards) hand.erase(std::find(hand.begin(), hand.end(), card));
    addTwoCardTrick(ownSeat(), cards);
    for (const auto& card : cards) audit_.noteOut(ownSeat(), card);
    // Entered before the send: the phase is now Playing, so a second burying is refused while the
    // others' answers are due.
    enter(RoundStep::Buried);
    sendAndConfirmMessageToOtherPlayers(messageCreator->createDiggingMessage(cards));
}

void AbstractGameManager::onDiggedArrived(const std::string& seat, const std::shared_ptr<CommunicationMessage>& msg) {
    if (!msg->id()) return;
    if (!mayTake(phase_, RoundStep::Buried) || seat != gameData->getUserPositionByRole(PlayerRole::LIELAIS)) {
        refuse("a burying from a seat that does not bury now", msg.get());
        return;
    }
    CardVector cards;
    std::string why;
    if (!readCardList(msg->dataValue(MessageKeys::CARDS), cards, why)) {
        refuse("a burying: " + why, msg.get());
        return;
    }
    if (cards.size() != 2) {
        refuse("a burying that is not two cards", msg.get());
        return;
    }
    // The burying seat's hand is not known here, so the pair is tested against what rules it out:
    // cards in this seat's own hand and cards the audit already has out.
    for (const auto& card : cards) {
        const bool inOwnHand = std::find(gameData->playingCards().begin(), gameData->playingCards().end(), card) !=
                               gameData->playingCards().end();
        if (inOwnHand || audit_.isOut(*card)) {
            refuse("a burying of " + card->id() + ", which the declarer cannot hold", msg.get());
            return;
        }
    }
    addTwoCardTrick(seat, cards);
    for (const auto& card : cards) audit_.noteOut(seat, card);
    enter(RoundStep::Buried);
    gameData->setCurrentState(GameState::PLAYING);
    // Answered at once, not held as for a bid, and after the pair is booked, so this seat is
    // already in Playing when the declarer goes on.
    sendResponseMessage(*msg->id(), msg->sender());
    if (!isActive()) return;
    hintCurrentPlayer(positionManager->startPlayer());
}

void AbstractGameManager::onDiggedConfirmed() {
    gameData->setCurrentState(GameState::PLAYING);
    // A copy, so the hint and the command name the same seat even if a listener of the hint moves
    // the start player.
    const std::string start = positionManager->startPlayer();
    hintCurrentPlayer(start);
    commandMove(start);
}

}  // namespace vesk::game
