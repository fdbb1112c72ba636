/*
 * Turns the events of the three watched seats into one round's data, checks that data and hands it
 * over to be written as a transcript line. onSeatEvent sorts each event by id, finds the seat
 * behind it and passes both to a handler that fills round_. The first deal opens the round; bids,
 * contract, burial and moves add to it; the third seat to report the end triggers finish(), which
 * checks, writes and clears. Cards are held as plain pointers, so their records must outlive the
 * round.
 */
#include "RoundRecorder.hpp"

#include <algorithm>
#include <array>
#include <iostream>

#include "bot/EventIds.hpp"
#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/utils/RoundAudit.hpp"
#include "game/utils/RoundUtils.hpp"

namespace vesk::tools {

using game::GameManagerEvent;
using game::IGameManager;
using game::RoundUtils;

// A null on either side gives false here; two null keys already count as equal in CardKey's
// operator==, which compares addresses first.
bool RoundRecorder::CardKey::sameId(const CardKey& other) const {
    return card && other.card && card->id() == other.card->id();
}

// The list sizes are compared before the loop, which indexes both lists by the same i. The
// comparison depends on order: the same tricks listed in another order count as a difference.
// viewOf fills each view seat by seat, so agreeing records come out in the same order.
bool RoundRecorder::View::operator==(const View& other) const {
    if (cardPoints != other.cardPoints || trickCounts != other.trickCounts || points != other.points ||
        totals != other.totals || winners != other.winners || trickWinners.size() != other.trickWinners.size()) {
        return false;
    }
    for (std::size_t i = 0; i < trickWinners.size(); ++i) {
        if (!(trickWinners[i].first == other.trickWinners[i].first) ||
            trickWinners[i].second != other.trickWinners[i].second) {
            return false;
        }
    }
    return true;
}

// At most one entry can match, because viewOf replaces the winner of a known key instead of adding
// a second entry. writeTricks turns the -1 into a JSON null.
int RoundRecorder::View::winnerOf(CardKey first) const {
    for (const auto& [card, winner] : trickWinners) {
        if (card == first) return winner;
    }
    return -1;
}

// roles, bidHands and views are left as they are: roles counts only while hasRoles is set,
// bidHands only up to bidders.size(), and each seat's view is refilled by onEnded before finish()
// reads it. A new field needs either a reset here or a guard of that kind.
void RoundRecorder::Round::clear() {
    open = false;
    dealer = -1;
    deck.clear();
    for (auto& hand : hands) hand.clear();
    table.clear();
    bidders.clear();
    contract.clear();
    hasDeclarer = false;
    declarer = -1;
    hasRoles = false;
    buried.clear();
    plays.clear();
    ended.fill(false);
    endedCount = 0;
    for (auto& hand : handsLeft) hand.clear();
    tableCards.clear();
    record.reset();
}

RoundRecorder::RoundRecorder(std::ostream& out, std::shared_ptr<game::CardVector> deck)
    : out_(out), deck_(std::move(deck)) {
    // Three seats with eight cards each make 24 plays.
    round_.plays.reserve(24);
}

const std::vector<std::string>& RoundRecorder::seats() {
    static const std::vector<std::string> list = {game::PlayerPositions::FIRST, game::PlayerPositions::SECOND,
                                                  game::PlayerPositions::THIRD};
    return list;
}

const std::string& RoundRecorder::seatAt(std::size_t i) { return game::PlayerPositions::atIndex(static_cast<int>(i)); }

int RoundRecorder::indexOf(const std::string& seat) { return game::PlayerPositions::indexOf(seat); }

// The place is looked up on an event and not in watch(), since a seat may have none yet when it is
// first watched. The index stays -1 until a lookup succeeds, and onSeatEvent drops the event in
// that case. The returned pointer points into watched_, so it must not be kept across a call to
// watch().
RoundRecorder::Watched* RoundRecorder::watchedOf(const platform::Object* target) {
    for (auto& watched : watched_) {
        if (watched.target != target) continue;
        // A seat keeps its place for the whole game once it has one.
        if (watched.index < 0) watched.index = indexOf(watched.seat->playerPosition());
        return &watched;
    }
    return nullptr;
}

// A null card stays in the list as a null pointer, so the sizes checked in faultsOf still match
// the source list.
void RoundRecorder::copyCards(const game::CardVector& cards, std::vector<Card>& into) {
    into.clear();
    for (const auto& card : cards) into.push_back(card.get());
}

void RoundRecorder::watch(const std::shared_ptr<IGameManager>& seat) {
    if (!seat) return;
    if (auto signal = seat->dispatcher()) {
        signal->addForIds({GameManagerEvent::MAKE_MOVE, GameManagerEvent::START_TO_PLAY,
                           GameManagerEvent::MAKE_DECISION, GameManagerEvent::START_ROUND,
                           GameManagerEvent::DIGG_CARDS, game::GameRoundEvent::ENDED},
                          this, &RoundRecorder::onSeatEvent);
    }
    // The seat raises its events with itself as target.
    watched_.push_back({static_cast<const platform::Object*>(seat.get()), seat.get(), seat, -1});
}

// The subscriptions carry this recorder's address, so they have to be removed while it still
// exists. A seat that is already gone fails to lock and is skipped.
void RoundRecorder::detach() {
    for (const auto& watched : watched_) {
        if (auto seat = watched.owner.lock()) {
            if (auto signal = seat->dispatcher()) signal->removeOwner(this);
        }
    }
    watched_.clear();
}

namespace {

// The seat ids the recorder reads, the most frequent first, and what each is.
constexpr std::array<const std::string*, 6> HEARD_IDS = {
    &GameManagerEvent::MAKE_MOVE,   &GameManagerEvent::START_TO_PLAY, &GameManagerEvent::MAKE_DECISION,
    &GameManagerEvent::START_ROUND, &GameManagerEvent::DIGG_CARDS,    &game::GameRoundEvent::ENDED};

}  // namespace

RoundRecorder::Heard RoundRecorder::heardOf(const std::string& id) {
    static constexpr std::array<Heard, HEARD_IDS.size() + 1> HEARD = {
        Heard::MOVE, Heard::DEAL, Heard::BID, Heard::CONTRACT, Heard::BURIAL, Heard::ENDED, Heard::NOTHING};
    // HEARD runs parallel to HEARD_IDS, so the two must be reordered together; the extra last
    // entry answers for an id that is not in the list.
    return HEARD[bot::placeOfId(id, HEARD_IDS)];
}

void RoundRecorder::onSeatEvent(const std::string& id, platform::Object* target, const platform::Data&) {
    // Most events are of no interest: they are told apart before the seat is looked up.
    const Heard heard = heardOf(id);
    if (heard == Heard::NOTHING) return;
    Watched* watched = watchedOf(target);
    if (!watched || watched->index < 0) return;
    IGameManager& seat = *watched->seat;
    const int me = watched->index;
    switch (heard) {
        case Heard::MOVE: onMove(seat, me); break;
        case Heard::DEAL: onDeal(seat, me); break;
        case Heard::BID: {
            // The count before the push is the new bid's place. bidHands only grows, so after a
            // round with three bids the first bid of the next one overwrites slot 0 and leaves the
            // other two as spare room.
            const std::size_t bid = round_.bidders.size();
            round_.bidders.push_back(me);
            if (round_.bidHands.size() <= bid) round_.bidHands.resize(bid + 1);
            round_.bidHands[bid] = seat.getCurrentHand();
            break;
        }
        case Heard::CONTRACT: onContract(seat); break;
        case Heard::BURIAL: onBurial(seat, me); break;
        case Heard::ENDED: onEnded(seat, me); break;
        case Heard::NOTHING: break;
    }
}

// Each seat adds its own hand, but the dealer, deck and table come from whichever seat reports
// first.
void RoundRecorder::onDeal(IGameManager& seat, int me) {
    if (!round_.open) {
        round_.clear();
        round_.open = true;
        round_.dealer = indexOf(seat.dealerPosition());
        if (deck_) {
            copyCards(*deck_, round_.deck);
            // Has to run before the round's end, because keyOf and putCardItem look cards up in
            // the table this fills.
            rememberCards(*deck_);
        }
        copyCards(seat.tableCards(), round_.table);
        round_.tableCards = seat.tableCards();
    }
    copyCards(seat.playingCards(), round_.hands[static_cast<std::size_t>(me)]);
}

// The first seat to report a non-empty contract settles it. While the contract is still empty, the
// next seat's event runs through the whole method again.
void RoundRecorder::onContract(IGameManager& seat) {
    if (!round_.contract.empty()) return;
    const auto current = seat.currentRound();
    if (current) round_.contract = current->type();
    const std::string declarer = seat.getUserPositionByRole(game::PlayerRole::LIELAIS);
    // A GALDS round has no declarer even if a seat names a user in that role, so the transcript
    // gets null.
    round_.hasDeclarer = !declarer.empty() && round_.contract != game::GameType::GALDS;
    round_.declarer = round_.hasDeclarer ? indexOf(declarer) : -1;
    for (std::size_t i = 0; i < SEATS; ++i) round_.roles[i] = seat.getPlayerRoleByID(seatAt(i));
    round_.hasRoles = true;
}

void RoundRecorder::onBurial(IGameManager& seat, int me) {
    // The seat's owner has buried by now: the pair is the seat's own two-card trick.
    const auto current = seat.currentRound();
    const auto* tricks = RoundUtils::getTricksByPlayerID(seatAt(static_cast<std::size_t>(me)), current.get());
    if (!tricks) return;
    for (const auto& trick : *tricks) {
        if (!trick || trick->cardList().size() != 2) continue;
        // Clearing for each match means that the last two-card trick wins and buried holds one
        // pair at most, also when several seats report a burial.
        round_.buried.clear();
        for (const auto& pair : trick->cardList()) {
            const auto* card = pair ? pair->valueAs<game::CardPtr>() : nullptr;
            round_.buried.push_back(card ? card->get() : nullptr);
        }
    }
}

void RoundRecorder::onMove(IGameManager& seat, int me) {
    const auto& trick = seat.currentCardsInPlay();
    const auto* card = trick.empty() || !trick.back() ? nullptr : trick.back()->valueAs<game::CardPtr>();
    // The newest card on the table must belong to the seat that was asked. This works only if the
    // seat's owner has answered before the recorder hears the event; otherwise the last card is
    // another seat's, or there is none, and the move is reported and left out of plays.
    if (card && *card && game::PlayerPositions::same(trick.back()->id(), seatAt(static_cast<std::size_t>(me)))) {
        round_.plays.emplace_back(me, card->get());
    } else {
        std::cerr << "vesk-selfplay: seat " << seat.playerPosition() << " was asked to move and played nothing\n";
    }
}

void RoundRecorder::onEnded(IGameManager& seat, int me) {
    const auto at = static_cast<std::size_t>(me);
    viewOf(seat, round_.views[at]);
    // A repeated end event from one seat refreshes its view and hand but is counted once, so
    // finish() still waits for three different seats.
    if (!round_.ended[at]) {
        round_.ended[at] = true;
        ++round_.endedCount;
    }
    round_.handsLeft[at] = seat.playingCards();
    if (!round_.record) round_.record = seat.currentRound();
    if (round_.endedCount == SEATS) finish();
}

// Reads everything from the seat's own round, so that a difference between seats shows up in
// faultsOf. The view is reused, hence the two lists are emptied first, while the arrays are
// overwritten for each seat. A seat without an entry in the totals gets 0.
void RoundRecorder::viewOf(IGameManager& seat, View& view) const {
    const auto current = seat.currentRound();
    view.winners.clear();
    view.trickWinners.clear();
    for (std::size_t i = 0; i < SEATS; ++i) {
        const std::string& s = seatAt(i);
        const int index = static_cast<int>(i);
        view.cardPoints[i] = RoundUtils::getPointsByPlayerID(s, current.get());
        view.trickCounts[i] = static_cast<int>(RoundUtils::getTrickCountByPlayerID(s, current.get()));
        view.points[i] = RoundUtils::getRoundGamePointsByPlayerID(s, current.get());
        int total = 0;
        for (const auto& pair : seat.totalGamePoints()) {
            if (pair && game::PlayerPositions::same(pair->id(), s)) total = RoundUtils::intOf(pair.get());
        }
        view.totals[i] = total;
        if (RoundUtils::isPlayerWinner(s, current.get())) view.winners.push_back(index);
        const auto* tricks = RoundUtils::getTricksByPlayerID(s, current.get());
        if (!tricks) continue;
        for (const auto& trick : *tricks) {
            // Only three-card tricks were played; this passes over the two-card burial that
            // onBurial looks for.
            if (!trick || trick->cardList().size() != 3 || !trick->cardList().front()) continue;
            const auto* first = trick->cardList().front()->valueAs<game::CardPtr>();
            if (!first || !*first) continue;
            // A trick led with a card already listed takes over its entry, as a keyed record would.
            const CardKey key = keyOf(first->get());
            auto known = std::find_if(view.trickWinners.begin(), view.trickWinners.end(),
                                      [&](const auto& entry) { return entry.first == key; });
            if (known == view.trickWinners.end()) {
                view.trickWinners.emplace_back(key, index);
            } else {
                known->second = index;
            }
        }
    }
}

// Collects every reason instead of stopping at the first. Views are compared with seat 0 only, so
// if seat 0 is the odd one out, both seat 1 and seat 2 are named.
std::string RoundRecorder::faultsOf(const Round& done) const {
    std::string why;
    const View& own = done.views[0];
    for (std::size_t seat = 1; seat < SEATS; ++seat) {
        if (!(done.views[seat] == own)) why += " seat " + std::to_string(seat) + " disagrees;";
    }
    for (const auto& hand : done.hands) {
        if (hand.size() != 8) why += " a hand of " + std::to_string(hand.size()) + " cards;";
    }
    // Three hands of 8 and 2 table cards add up to the 26 of the deck.
    if (done.deck.size() != 26 || done.table.size() != 2) why += " the deck or table is short;";
    const bool littleContract = done.contract == game::GameType::MAZA_VESK;
    // The little contract may end early, but only after whole tricks: 9 plays pass, while 10 plays
    // or none are a fault. Other contracts need all 24.
    if (done.plays.size() != 24 && !(littleContract && done.plays.size() % 3 == 0 && !done.plays.empty())) {
        why.append(" ").append(std::to_string(done.plays.size())).append(" cards played;");
    }
    if (done.contract.empty()) why += " no contract;";
    if (deck_ && done.record) {
        // The table cards lie aside in the table game and the little contract.
        const bool aside = done.contract == game::GameType::GALDS || littleContract;
        const game::CardVector none;
        const std::string fault = game::RoundAudit::fault(
            {*deck_, *done.record, seats(), done.handsLeft, aside ? done.tableCards : none});
        if (!fault.empty()) why += " " + fault + ";";
    }
    if (done.hasDeclarer && (done.bidders.empty() || done.bidders.back() != done.declarer)) {
        why += " the declarer did not bid last;";
    }
    return why;
}

// A faulty round is still written and counts toward roundsWritten(); it adds one to faults_
// however many reasons it has. The line and the message both use index_, so it moves on only after
// them. Clearing closes the round, which lets the next deal open a new one.
void RoundRecorder::finish() {
    const std::string why = faultsOf(round_);
    writeLine(round_);
    if (!why.empty()) {
        ++faults_;
        std::cerr << "vesk-selfplay: round " << index_ << " is faulty:" << why << "\n";
    }
    ++index_;
    ++written_;
    round_.clear();
}

}  // namespace vesk::tools
