#include "RoundRecorder.hpp"

#include <iostream>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/domain/TurnDecisionEvent.hpp"
#include "game/utils/RoundAudit.hpp"
#include "game/utils/RoundUtils.hpp"

namespace vesk::tools {

using game::GameManagerEvent;
using game::IGameManager;
using game::RoundUtils;

RoundRecorder::RoundRecorder(std::ostream& out, std::shared_ptr<game::CardVector> deck)
    : out_(out), deck_(std::move(deck)) {}

const std::vector<std::string>& RoundRecorder::seats() {
    static const std::vector<std::string> list = {game::PlayerPositions::FIRST, game::PlayerPositions::SECOND,
                                                  game::PlayerPositions::THIRD};
    return list;
}

int RoundRecorder::indexOf(const std::string& seat) {
    const auto& list = seats();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == seat) return static_cast<int>(i);
    }
    return -1;
}

int RoundRecorder::indexOfSeat(IGameManager& seat) {
    for (const auto& [known, index] : seatIndex_) {
        if (known == &seat) return index;
    }
    // A seat keeps its place for the whole game once it has one.
    const int index = indexOf(seat.playerPosition());
    if (index >= 0) seatIndex_.emplace_back(&seat, index);
    return index;
}

RoundRecorder::Json RoundRecorder::idsOf(const game::CardVector& cards) {
    Json out = Json::array();
    for (const auto& card : cards) out.push_back(card ? card->id() : "");
    return out;
}

void RoundRecorder::watch(const std::shared_ptr<IGameManager>& seat) {
    if (!seat) return;
    if (auto signal = seat->dispatcher()) signal->add(this, &RoundRecorder::onSeatEvent);
    watched_.push_back(seat);
}

void RoundRecorder::detach() {
    for (const auto& weak : watched_) {
        if (auto seat = weak.lock()) {
            if (auto signal = seat->dispatcher()) signal->removeOwner(this);
        }
    }
    watched_.clear();
    seatIndex_.clear();
}

void RoundRecorder::onSeatEvent(const std::string& id, platform::Object* target, const platform::Data&) {
    auto* seat = dynamic_cast<IGameManager*>(target);
    if (!seat) return;
    const int me = indexOfSeat(*seat);
    if (me < 0) return;
    if (id == GameManagerEvent::START_TO_PLAY) {
        if (!round_.open) {
            round_ = Round{};
            round_.open = true;
            round_.plays.reserve(24);
            round_.dealer = seat->dealerPosition();
            if (deck_) round_.deck = idsOf(*deck_);
            round_.table = idsOf(seat->tableCards());
            round_.tableCards = seat->tableCards();
        }
        round_.hands[static_cast<std::size_t>(me)] = idsOf(seat->playingCards());
    } else if (id == GameManagerEvent::MAKE_DECISION) {
        round_.bidders.push_back(me);
        round_.bidHands.push_back(seat->getCurrentHand());
    } else if (id == GameManagerEvent::START_ROUND) {
        if (!round_.contract.empty()) return;
        const auto current = seat->currentRound();
        round_.contract = current ? current->type() : "";
        round_.declarer = seat->getUserPositionByRole(game::PlayerRole::LIELAIS);
        if (round_.contract == game::GameType::GALDS) round_.declarer.clear();
        round_.roles = Json::array();
        for (const auto& s : seats()) round_.roles.push_back(seat->getPlayerRoleByID(s));
    } else if (id == GameManagerEvent::DIGG_CARDS) {
        // The seat's owner has buried by now: the pair is the seat's own two-card trick.
        const auto current = seat->currentRound();
        const auto* tricks = RoundUtils::getTricksByPlayerID(seat->playerPosition(), current.get());
        if (tricks) {
            for (const auto& trick : *tricks) {
                if (trick && trick->cardList().size() == 2) {
                    round_.buried = Json::array();
                    for (const auto& pair : trick->cardList()) {
                        const auto* card = pair ? pair->valueAs<game::CardPtr>() : nullptr;
                        round_.buried.push_back(card && *card ? (*card)->id() : "");
                    }
                }
            }
        }
    } else if (id == GameManagerEvent::MAKE_MOVE) {
        const auto& trick = seat->currentCardsInPlay();
        const auto* card = trick.empty() || !trick.back() ? nullptr : trick.back()->valueAs<game::CardPtr>();
        if (card && *card && trick.back()->id() == seat->playerPosition()) {
            round_.plays.emplace_back(me, (*card)->id());
        } else {
            std::cerr << "vesk-selfplay: seat " << seat->playerPosition() << " was asked to move and played nothing\n";
        }
    } else if (id == game::GameRoundEvent::ENDED) {
        round_.views[me] = viewOf(*seat);
        round_.handsLeft[static_cast<std::size_t>(me)] = seat->playingCards();
        if (!round_.record) round_.record = seat->currentRound();
        if (round_.views.size() == 3) finish();
    }
}

RoundRecorder::View RoundRecorder::viewOf(IGameManager& seat) const {
    View view;
    const auto current = seat.currentRound();
    view.cardPoints = view.trickCounts = view.points = view.totals = view.winners = Json::array();
    view.trickWinners = Json::object();
    for (const auto& s : seats()) {
        view.cardPoints.push_back(RoundUtils::getPointsByPlayerID(s, current.get()));
        view.trickCounts.push_back(RoundUtils::getTrickCountByPlayerID(s, current.get()));
        view.points.push_back(RoundUtils::getRoundGamePointsByPlayerID(s, current.get()));
        int total = 0;
        for (const auto& pair : seat.totalGamePoints()) {
            if (pair && pair->id() == s) total = RoundUtils::intOf(pair.get());
        }
        view.totals.push_back(total);
        if (RoundUtils::isPlayerWinner(s, current.get())) view.winners.push_back(indexOf(s));
        if (const auto* tricks = RoundUtils::getTricksByPlayerID(s, current.get())) {
            for (const auto& trick : *tricks) {
                if (!trick || trick->cardList().size() != 3 || !trick->cardList().front()) continue;
                const auto* first = trick->cardList().front()->valueAs<game::CardPtr>();
                if (first && *first) view.trickWinners[(*first)->id()] = indexOf(s);
            }
        }
    }
    return view;
}

namespace {

// The line is written field by field straight to the stream, in the layout of a compact JSON dump:
// building one object per round cost more than the round's play.
void writeString(std::ostream& out, const std::string& text) { out << RoundRecorder::Json(text); }

template <class List, class Write>
void writeArray(std::ostream& out, const List& list, Write write) {
    out << '[';
    bool first = true;
    for (const auto& item : list) {
        if (!first) out << ',';
        first = false;
        write(item);
    }
    out << ']';
}

}  // namespace

void RoundRecorder::writeLine(const Round& done, const View& own, const std::vector<std::string>& bids) {
    auto& out = out_;
    const auto json = [&out](const Json& value) { out << value; };
    const auto text = [&out](const std::string& value) { writeString(out, value); };
    const auto number = [&out](int value) { out << value; };
    out << "{\"round\":" << index_ << ",\"dealer\":" << indexOf(done.dealer) << ",\"deck\":" << done.deck;
    out << ",\"hands\":";
    writeArray(out, done.hands, json);
    out << ",\"table\":" << done.table << ",\"bids\":";
    writeArray(out, bids, text);
    out << ",\"bidders\":";
    writeArray(out, done.bidders, number);
    out << ",\"bid_hands\":";
    writeArray(out, done.bidHands, text);
    out << ",\"contract\":";
    writeString(out, done.contract);
    out << ",\"declarer\":";
    if (done.declarer.empty()) {
        out << "null";
    } else {
        out << indexOf(done.declarer);
    }
    out << ",\"roles\":" << done.roles << ",\"buried\":" << done.buried << ",\"tricks\":[";
    for (std::size_t i = 0; i < done.plays.size(); i += 3) {
        if (i > 0) out << ',';
        out << "{\"leader\":" << done.plays[i].first << ",\"cards\":[";
        for (std::size_t j = i; j < i + 3 && j < done.plays.size(); ++j) {
            if (j > i) out << ',';
            writeString(out, done.plays[j].second);
        }
        out << "],\"winner\":";
        const auto winner = own.trickWinners.find(done.plays[i].second);
        if (winner == own.trickWinners.end()) {
            out << "null";
        } else {
            out << *winner;
        }
        out << '}';
    }
    out << "],\"plays\":";
    writeArray(out, done.plays, [&out](const auto& play) { writeString(out, play.second); });
    const View empty;
    const auto viewAt = [&](int v) -> const View& {
        const auto it = done.views.find(v);
        return it == done.views.end() ? empty : it->second;
    };
    const std::pair<const char*, Json View::*> fields[] = {{"card_points", &View::cardPoints},
                                                           {"trick_counts", &View::trickCounts},
                                                           {"points", &View::points},
                                                           {"totals", &View::totals},
                                                           {"winners", &View::winners}};
    for (const auto& [key, field] : fields) {
        out << ",\"" << key << "\":[" << viewAt(0).*field << ',' << viewAt(1).*field << ',' << viewAt(2).*field << ']';
    }
    out << "}\n";
}

void RoundRecorder::finish() {
    Round done = std::move(round_);
    round_ = Round{};
    const View& own = done.views.begin()->second;
    bool complete = true;
    std::string why;
    for (const auto& [seat, view] : done.views) {
        if (!(view == own)) {
            complete = false;
            why += " seat " + std::to_string(seat) + " disagrees;";
        }
    }
    for (const auto& hand : done.hands) {
        if (hand.size() != 8) {
            complete = false;
            why += " a hand of " + std::to_string(hand.size()) + " cards;";
        }
    }
    if (done.deck.size() != 26 || done.table.size() != 2) {
        complete = false;
        why += " the deck or table is short;";
    }
    const bool littleContract = done.contract == game::GameType::MAZA_VESK;
    if (done.plays.size() != 24 && !(littleContract && done.plays.size() % 3 == 0 && !done.plays.empty())) {
        complete = false;
        why += " " + std::to_string(done.plays.size()) + " cards played;";
    }
    if (done.contract.empty()) {
        complete = false;
        why += " no contract;";
    }
    if (deck_ && done.record) {
        // The table cards lie aside in the table game and the little contract.
        const bool aside = done.contract == game::GameType::GALDS || littleContract;
        const game::CardVector none;
        const std::string fault = game::RoundAudit::fault(
            {*deck_, *done.record, seats(), done.handsLeft, aside ? done.tableCards : none});
        if (!fault.empty()) {
            complete = false;
            why += " " + fault + ";";
        }
    }

    std::vector<std::string> bids;
    for (std::size_t i = 0; i < done.bidders.size(); ++i) {
        // A bid other than a pass decides the contract, so only the last bid can be one.
        std::string bid = game::TurnDecisionEvent::PASS;
        if (i + 1 == done.bidders.size()) {
            if (done.contract == game::GameType::NORMAL) bid = game::TurnDecisionEvent::TAKE_CARDS;
            if (done.contract == game::GameType::VESK) bid = game::TurnDecisionEvent::TAKE_VESK;
            if (littleContract) bid = game::TurnDecisionEvent::TAKE_LITTLE_VESK;
        }
        bids.push_back(std::move(bid));
    }
    if (!done.declarer.empty() && (done.bidders.empty() || done.bidders.back() != indexOf(done.declarer))) {
        complete = false;
        why += " the declarer did not bid last;";
    }
    writeLine(done, own, bids);
    if (!complete) {
        ++faults_;
        std::cerr << "vesk-selfplay: round " << index_ << " is faulty:" << why << "\n";
    }
    ++index_;
    ++written_;
}

}  // namespace vesk::tools
