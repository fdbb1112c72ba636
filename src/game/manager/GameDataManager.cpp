/*
 * Holds the state of a card game for one seat and moves it through each round. init() supplies the
 * referee and the signal; a round then runs from startRound() through bids and roles, playCard()
 * and endTurn() for each trick, to endRound(), which scores it and adds to the running totals. The
 * scored round stays current until startRound() or cleanPreviousRound() retires it into a small
 * record whose texts are indexes into texts_, and roundList() rebuilds full rounds from those.
 * Pairs, tricks and round records are recycled between rounds, but only when their use count shows
 * no other holder.
 */
#include "game/manager/GameDataManager.hpp"

#include <algorithm>
#include <limits>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/referee/VeskReferee.hpp"
#include "game/utils/CardSort.hpp"
#include "game/utils/RoundUtils.hpp"
#include "game/utils/TrickUtils.hpp"

namespace vesk::game {

using foundation::KeyPairVO;

// May be called again: the referee is replaced, while an existing signal is kept so that its
// listeners stay subscribed. The hand, the table cards and the finished rounds are left as they
// are.
void GameDataManager::init() {
    droppedCards_.clear();
    playerDecisions_.clear();
    currentCardsInPlay_.clear();
    gameTotalPoints_.clear();
    roleList_.clear();
    if (referee_) referee_->destroy();
    referee_ = std::make_unique<VeskReferee>();
    if (!dispatcher_) dispatcher_ = std::make_shared<platform::Signal>();
}

void GameDataManager::destroy() {
    droppedCards_.clear();
    playingCards_.clear();
    tableCards_.clear();
    playerDecisions_.clear();
    currentCardsInPlay_.clear();
    gameTotalPoints_.clear();
    roleList_.clear();
    currentState_.clear();
    storeHook_ = nullptr;
    // Others may still hold the signal through dispatcher(), so the listeners are removed before
    // this handle is dropped.
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    if (referee_) referee_->destroy();
    referee_.reset();
    sparePairs_.clear();
    spareTricks_.clear();
    spareRound_.reset();
}

void GameDataManager::playCard(const std::string& player, const CardPtr& card) {
    currentCardsInPlay_.push_back(pairFor(player, card));
}

void GameDataManager::addTrick(const std::string& player, const TrickPtr& trick) {
    droppedCards_.push_back(pairFor(player, trick));
    RoundUtils::addTrick(player, trick, currentRound_.get());
}

void GameDataManager::addPlayerDecision(const std::string& player, const std::string& decision) {
    playerDecisions_.push_back(pairFor(player, decision));
}

void GameDataManager::clearPlayerDecisions() {
    for (auto& pair : playerDecisions_) keepSparePair(pair);
    playerDecisions_.clear();
}

std::string GameDataManager::getPlayerDecision(const std::string& player) const {
    return textOf(PlayerPositions::pairIn(playerDecisions_, player));
}

// For a seat, the reference is to the seat's one shared copy and does not depend on the trick
// list. For any other winner id it refers into the last dropped pair, and is good only while that
// pair lives with that id.
const std::string& GameDataManager::getWinnerOfPreviousTurn() const {
    // No trick closed yet (or a trick whose winner could not be found): no winner.
    if (droppedCards_.empty() || !droppedCards_.back()) return PlayerPositions::NONE;
    const std::string& winner = droppedCards_.back()->id();
    const std::string& seat = PlayerPositions::atIndex(PlayerPositions::indexOf(winner));
    return seat.empty() ? winner : seat;
}

int GameDataManager::getTotalPlayerPoints(const std::string& player) const {
    return RoundUtils::intOf(PlayerPositions::pairIn(gameTotalPoints_, player));
}

std::string GameDataManager::getPlayersRole(const std::string& player) const {
    return textOf(PlayerPositions::pairIn(roleList_, player));
}

// Keeps one pair per seat: a second role for the same seat overwrites the first in place.
void GameDataManager::setPlayersRole(const std::string& player, const std::string& role) {
    if (auto* pair = PlayerPositions::pairIn(roleList_, player)) {
        pair->setValue(role);
    } else {
        roleList_.push_back(PlayerPositions::pairOf(player, role));
    }
}

// The table cards are copied into the hand and also stay in tableCards_, so this belongs once
// after each deal; a second call would append them again.
void GameDataManager::addTableCardsToHandAndSort() {
    for (const auto& card : tableCards_) {
        if (card) playingCards_.push_back(card);
    }
    std::stable_sort(playingCards_.begin(), playingCards_.end(),
                     [](const CardPtr& a, const CardPtr& b) { return CardSort::before(a, b); });
}

const std::string& GameDataManager::getUserPositionByRole(const std::string& role) const {
    for (const auto& pair : roleList_) {
        if (pair && textOf(pair.get()) == role) return pair->id();
    }
    return PlayerPositions::NONE;
}

// The order matters. Retiring the old round first makes it let go of its tricks, so
// keepSpareRecords() can see which ones have no other holder; only then may droppedCards_ be
// cleared, or the reusable records would be lost with it. The running totals carry on across
// rounds.
void GameDataManager::startRound(const std::string& type) {
    retireCurrentRound();
    keepSpareRecords();
    if (spareRound_) {
        currentRound_ = std::move(spareRound_);
        currentRound_->setType(type);
    } else {
        currentRound_ = std::make_shared<RoundVO>(type);
    }
    clearPlayerDecisions();
    droppedCards_.clear();
    roleList_.clear();
}

void GameDataManager::endRound() {
    // Scoring needs a round and a referee; without them there is nothing to add up.
    if (!currentRound_ || !referee_) return;
    referee_->countGamePoints(currentRound_.get(), false, roleList_);
    currentRound_->setRoundWinners(referee_->currentWinnerList());
    currentRound_->setRoundGamePoints(referee_->currentPointList());
    // A total of 3 with 2 points from this round becomes 5. A seat's first total gets a new pair
    // instead of sharing the round's, since later additions would otherwise change that round's
    // own points.
    for (const auto& pair : currentRound_->roundGamePoints()) {
        if (!pair) continue;
        const int points = RoundUtils::intOf(pair.get());
        if (auto* total = PlayerPositions::pairIn(gameTotalPoints_, pair->id())) {
            total->setValue(RoundUtils::intOf(total) + points);
        } else {
            gameTotalPoints_.push_back(std::make_shared<KeyPairVO>(pair->id(), points));
        }
    }
    // Counts scorings rather than setting a flag: each endRound() on the same round adds its
    // points again and gives it another entry in the history.
    ++currentScored_;
}

void GameDataManager::cleanPreviousRound() { retireCurrentRound(); }

// An unscored round is dropped without a trace. A scored one enters the history once per scoring,
// so currentScored_ = 2 adds two equal records.
void GameDataManager::retireCurrentRound() {
    if (!currentRound_) return;
    if (currentScored_ > 0) {
        // Caches every seat's card points, which the packed record keeps in place of the tricks.
        RoundUtils::cacheCardPoints(currentRound_.get());
        FinishedRound record;
        const bool packed = compactRound(*currentRound_, record);
        if (!packed) {
            // A failed packing may already have written a type index; starting afresh restores the
            // WHOLE marker, which roundList() needs to look in wholeRounds_ instead.
            record = FinishedRound();
            wholeRounds_.insert(wholeRounds_.end(), currentScored_, currentRound_);
        }
        finishedRounds_.insert(finishedRounds_.end(), currentScored_, record);
        currentScored_ = 0;
        // A use count above 1 means someone still holds the round from currentRound(), so it must
        // not be emptied for reuse; it only loses its tricks below.
        if (packed && currentRound_.use_count() == 1) {
            // Nobody reads the record of a packed round again: emptied, it serves the next round.
            currentRound_->reset();
            spareRound_ = std::move(currentRound_);
            return;
        }
        currentRound_->releaseTricks();
    }
    currentRound_.reset();
}

// wholeRounds_ has one entry for each WHOLE marker, in the same order, so a single iterator pairs
// them up. Packed rounds come back as new objects at each call, without tricks, whereas whole
// rounds and the current one are the shared originals.
std::vector<RoundPtr> GameDataManager::roundList() const {
    std::vector<RoundPtr> rounds;
    rounds.reserve(finishedRounds_.size() + currentScored_);
    auto whole = wholeRounds_.begin();
    for (const auto& record : finishedRounds_) {
        if (record.type != FinishedRound::WHOLE) {
            rounds.push_back(expandRound(record));
        } else if (whole != wholeRounds_.end()) {
            rounds.push_back(*whole++);
        }
    }
    rounds.insert(rounds.end(), currentScored_, currentRound_);
    return rounds;
}

// Indexes run from 0 to 254, so the table takes 255 texts. Entries are never removed or reordered,
// because finished records and seatTexts_ refer to them by position.
bool GameDataManager::textIndex(const std::string& text, std::uint8_t& index) {
    // Most texts are seat ids, told by their address: each one's index is kept once found.
    const int seat = PlayerPositions::indexOf(text);
    if (seat >= 0 && seatTexts_[static_cast<std::size_t>(seat)] != FinishedRound::WHOLE) {
        index = seatTexts_[static_cast<std::size_t>(seat)];
        return true;
    }
    const auto it = std::find(texts_.begin(), texts_.end(), text);
    if (it != texts_.end()) {
        index = static_cast<std::uint8_t>(it - texts_.begin());
    } else {
        // WHOLE is a marker, never an index.
        if (texts_.size() >= FinishedRound::WHOLE) return false;
        index = static_cast<std::uint8_t>(texts_.size());
        texts_.push_back(text);
    }
    if (seat >= 0) seatTexts_[static_cast<std::size_t>(seat)] = index;
    return true;
}

// On false, `out` may be partly filled and must be discarded.
bool GameDataManager::compactList(const PairList& list, bool texts, CompactList& out) {
    if (list.size() > CompactList::CAPACITY) return false;
    out.size = static_cast<std::uint8_t>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& pair = list[i];
        if (!pair) return false;
        CompactPair& packed = out.pairs[i];
        if (!textIndex(pair->id(), packed.seat)) return false;
        if (texts) {
            const auto* text = pair->valueAs<std::string>();
            std::uint8_t index = 0;
            if (text == nullptr || !textIndex(*text, index)) return false;
            // Only the bits matter here: index 200 is stored as -56, and expandList() casts it
            // back to 200.
            packed.value = static_cast<std::int8_t>(index);
        } else {
            const auto* number = pair->valueAs<int>();
            // The stored number has 8 signed bits, so 120 fits, while 130 makes the whole round
            // stay unpacked rather than wrap to -126.
            if (number == nullptr || *number < std::numeric_limits<std::int8_t>::min() ||
                *number > std::numeric_limits<std::int8_t>::max()) {
                return false;
            }
            packed.value = static_cast<std::int8_t>(*number);
        }
    }
    return true;
}

bool GameDataManager::compactRound(const RoundVO& round, FinishedRound& out) {
    return textIndex(round.type(), out.type) && compactList(round.playerCardPoints(), false, out.cardPoints) &&
           compactList(round.roundWinners(), true, out.winners) &&
           compactList(round.roundGamePoints(), false, out.gamePoints);
}

// `texts` must match the flag the list was packed with, since the record does not say whether a
// value is a number or an index.
PairList GameDataManager::expandList(const CompactList& list, bool texts) const {
    PairList pairs;
    pairs.reserve(list.size);
    for (std::size_t i = 0; i < list.size; ++i) {
        const CompactPair& packed = list.pairs[i];
        platform::Data value;
        if (texts) {
            value = texts_[static_cast<std::uint8_t>(packed.value)];
        } else {
            value = static_cast<int>(packed.value);
        }
        pairs.push_back(PlayerPositions::pairOf(texts_[packed.seat], std::move(value)));
    }
    return pairs;
}

RoundPtr GameDataManager::expandRound(const FinishedRound& record) const {
    auto round = std::make_shared<RoundVO>(texts_[record.type]);
    round->playerCardPoints() = expandList(record.cardPoints, false);
    round->setRoundWinners(expandList(record.winners, true));
    round->setRoundGamePoints(expandList(record.gamePoints, false));
    return round;
}

void GameDataManager::endTurn() {
    // The trick takes the table's pairs: once the table is cleared nothing else holds them.
    TrickPtr spare;
    if (!spareTricks_.empty()) {
        spare = std::move(spareTricks_.back());
        spareTricks_.pop_back();
    }
    // With no spare at hand, `spare` is null here.
    const TrickPtr trick = TrickUtils::creatTrick(std::move(currentCardsInPlay_), std::move(spare));
    currentCardsInPlay_.reserve(3);
    // Scoring goes first because the next line files the trick under the winner it then reports.
    TrickUtils::score(trick.get());
    addTrick(trick->trickWinner(), trick);
}

// The state is stored before anyone is told, so the hook and then the listeners already read the
// new one. Storing the same state again is reported again.
void GameDataManager::setCurrentState(const std::string& state) {
    currentState_ = state;
    if (storeHook_) storeHook_(currentState_);
    // A store that nobody hears costs no dispatch.
    if (!dispatcher_ || !dispatcher_->hears(GameManagerEvent::CURRENT_GAME_STATE_CHANGED)) return;
    // This local handle keeps the signal alive through the dispatch even if a listener calls
    // destroy().
    const auto signal = dispatcher_;
    signal->dispatch(GameManagerEvent::CURRENT_GAME_STATE_CHANGED, this, state);
}

void GameDataManager::setPlayingCards(CardVector cards) {
    playingCards_.clear();
    playingCards_ = std::move(cards);
}

void GameDataManager::setTableCards(CardVector cards) {
    tableCards_.clear();
    tableCards_ = std::move(cards);
}

// The referee gets the seat that holds the LIELAIS role, or NONE while no seat has it. Without a
// referee or a round the answer is no.
bool GameDataManager::shouldRoundBeHalted() const {
    if (!referee_ || !currentRound_) return false;
    return referee_->isGameEnded(currentRound_->type(), currentRound_.get(), getUserPositionByRole(PlayerRole::LIELAIS));
}

// Cards, tricks and bids draw on the same spares, so a pair that carried a bid may carry a card
// next.
template <class T>
std::shared_ptr<KeyPairVO> GameDataManager::pairFor(const std::string& seat, const T& value) {
    // Only seat pairs are reused: they are given the seat as its one copy, as a new pair would be.
    const int index = PlayerPositions::indexOf(seat);
    if (index < 0 || sparePairs_.empty()) return PlayerPositions::pairOf(seat, value);
    std::shared_ptr<KeyPairVO> pair = std::move(sparePairs_.back());
    sparePairs_.pop_back();
    pair->setId(KeyPairVO::ConstantId{PlayerPositions::atIndex(index)});
    // A spare card pair still holds its last card: the new one takes its place.
    pair->assignValue(value);
    return pair;
}

// A count of 1 means that only the caller's list holds the pair. Taking it leaves a null entry
// there, so callers clear the list afterwards. The limit is 3 * 32 = 96 pairs; beyond it, the pair
// stays with the caller and goes when the list is cleared.
void GameDataManager::keepSparePair(std::shared_ptr<KeyPairVO>& pair) {
    if (!pair || pair.use_count() != 1 || sparePairs_.size() >= 3 * SPARES) return;
    sparePairs_.push_back(std::move(pair));
}

void GameDataManager::keepSpareRecords() {
    // Called once the last round has let its tricks go: a trick or pair that someone still holds (a screen, a
    // round record) stays theirs.
    for (auto& dropped : droppedCards_) {
        if (!dropped || dropped.use_count() != 1) continue;
        // The handle is moved out of the pair, not copied: a copy left behind would keep the
        // trick's count above 1 and no trick would ever be reused. The pair itself can be kept
        // even when the trick cannot.
        TrickPtr trick = dropped->takeValue<TrickPtr>();
        keepSparePair(dropped);
        if (!trick || trick.use_count() != 1 || spareTricks_.size() >= SPARES) continue;
        for (auto& pair : trick->cardList()) keepSparePair(pair);
        trick->cardList().clear();
        // Winner and points are reset so that a reused trick does not start with those of its last
        // use.
        trick->setTrickWinner(PlayerPositions::NONE);
        trick->setTrickPoints(-1);
        spareTricks_.push_back(std::move(trick));
    }
}

// A null pair or a value that is not text gives the static empty text, so the reference is valid
// either way; otherwise it refers into the pair and lasts only as long as that value.
const std::string& GameDataManager::textOf(const foundation::KeyPairVO* pair) {
    static const std::string none;
    const auto* text = pair != nullptr ? pair->valueAs<std::string>() : nullptr;
    return text != nullptr ? *text : none;
}

}  // namespace vesk::game
