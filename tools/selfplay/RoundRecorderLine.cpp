// The transcript line of a finished round, written by hand in the layout of a compact JSON dump.
#include "RoundRecorder.hpp"

#include <algorithm>
#include <span>

#include "JsonText.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/TurnDecisionEvent.hpp"

namespace vesk::tools {

namespace json = json_text;

void RoundRecorder::rememberCards(const game::CardVector& deck) {
    bool changed = false;
    for (const auto& card : deck) {
        const int slot = card ? game::CardInfo::slotOf(*card) : -1;
        if (slot < 0) continue;
        CardText& known = cardText_[static_cast<std::size_t>(slot)];
        if (known.card == card) continue;
        known.card = card;
        known.json.clear();
        json::appendString(known.json, card->id());
        known.json += ',';  // as an item of a list, so that a list's card goes in one copy
        known.chunkSize = known.json.size() <= known.chunk.size() ? known.json.size() : 0;
        std::copy_n(known.json.data(), known.chunkSize, known.chunk.data());
        changed = true;
    }
    if (!changed) return;
    // Each record's key is the first record with its id, so that the keys of a round compare by address.
    for (auto& known : cardText_) {
        if (!known.card) continue;
        known.first = known.card.get();
        for (const auto& earlier : cardText_) {
            if (&earlier == &known) break;
            if (earlier.card && earlier.card->id() == known.card->id()) {
                known.first = earlier.card.get();
                break;
            }
        }
    }
}

RoundRecorder::CardKey RoundRecorder::keyOf(Card card) const {
    if (!card) return {};
    const int slot = game::CardInfo::slotOf(*card);
    if (slot >= 0 && cardText_[static_cast<std::size_t>(slot)].card.get() == card) {
        return {cardText_[static_cast<std::size_t>(slot)].first, true};
    }
    // Another record of a deck card (a seat may hold its own): the key of the deck's record with its id.
    for (const auto& known : cardText_) {
        if (known.card && known.card->id() == card->id()) return {known.first, true};
    }
    return {card, false};
}

void RoundRecorder::putCardItem(json::Line& out, Card card) const {
    // A line holds about a hundred cards: a deck card's JSON text is made once and then copied.
    const int slot = card ? game::CardInfo::slotOf(*card) : -1;
    if (slot >= 0 && cardText_[static_cast<std::size_t>(slot)].card.get() == card) {
        const CardText& known = cardText_[static_cast<std::size_t>(slot)];
        if (known.chunkSize != 0) {
            out.chunk(known.chunk.data(), known.chunkSize);
        } else {
            out.raw(known.json);
        }
    } else {
        out.string(card ? std::string_view(card->id()) : std::string_view());
        out.put(',');
    }
}

template <class List, class CardOf>
void RoundRecorder::putCards(json::Line& out, const List& list, CardOf cardOf) const {
    out.put('[');
    for (const auto& item : list) putCardItem(out, cardOf(item));
    // The last item's comma closes the list.
    if (list.empty()) {
        out.put(']');
    } else {
        out.replaceLast(']');
    }
}

namespace {

// A JSON array of the items, each written by `write(out, item)`.
template <class List, class Write>
void putArray(json::Line& out, const List& list, Write write) {
    out.put('[');
    bool first = true;
    for (const auto& item : list) {
        if (!first) out.put(',');
        first = false;
        write(out, item);
    }
    out.put(']');
}

void putInt(json::Line& out, int value) { out.number(value); }

}  // namespace

const std::string& RoundRecorder::bidAt(const Round& done, std::size_t i) const {
    // A bid other than a pass decides the contract, so only the last bid can be one.
    if (i + 1 == done.bidders.size()) {
        if (done.contract == game::GameType::NORMAL) return game::TurnDecisionEvent::TAKE_CARDS;
        if (done.contract == game::GameType::VESK) return game::TurnDecisionEvent::TAKE_VESK;
        if (done.contract == game::GameType::MAZA_VESK) return game::TurnDecisionEvent::TAKE_LITTLE_VESK;
    }
    return game::TurnDecisionEvent::PASS;
}

void RoundRecorder::writeLine(const Round& done) {
    json::Line out(line_);
    const auto cards = [this](json::Line& to, const std::vector<Card>& list) {
        putCards(to, list, [](Card card) { return card; });
    };
    const auto text = [](json::Line& to, const std::string& value) { to.string(value); };
    out.raw("{\"round\":");
    out.number(index_);
    out.raw(",\"dealer\":");
    out.number(done.dealer);
    out.raw(",\"deck\":");
    cards(out, done.deck);
    out.raw(",\"hands\":");
    putArray(out, done.hands, cards);
    out.raw(",\"table\":");
    cards(out, done.table);
    out.raw(",\"bids\":[");
    for (std::size_t i = 0; i < done.bidders.size(); ++i) {
        if (i > 0) out.put(',');
        out.string(bidAt(done, i));
    }
    out.raw("],\"bidders\":");
    putArray(out, done.bidders, putInt);
    out.raw(",\"bid_hands\":");
    putArray(out, std::span(done.bidHands.data(), std::min(done.bidHands.size(), done.bidders.size())), text);
    out.raw(",\"contract\":");
    out.string(done.contract);
    out.raw(",\"declarer\":");
    if (done.hasDeclarer) {
        out.number(done.declarer);
    } else {
        out.raw("null");
    }
    out.raw(",\"roles\":");
    if (done.hasRoles) {
        putArray(out, done.roles, text);
    } else {
        out.raw("[]");
    }
    out.raw(",\"buried\":");
    cards(out, done.buried);
    writeTricks(out, done, done.views[0]);
    writeViews(out, done);
    out.raw("}\n");
    out_.write(out.text().data(), static_cast<std::streamsize>(out.size()));
}

void RoundRecorder::writeTricks(json::Line& out, const Round& done, const View& own) const {
    out.raw(",\"tricks\":[");
    // The plays are the tricks' cards one after the other: each trick's card texts are written again for them.
    auto& cardTexts = trickTexts_;
    cardTexts.clear();
    for (std::size_t i = 0; i < done.plays.size(); i += 3) {
        if (i > 0) out.put(',');
        out.raw("{\"leader\":");
        out.number(done.plays[i].first);
        out.raw(",\"cards\":");
        const std::size_t end = std::min(i + 3, done.plays.size());
        const std::size_t from = out.size() + 1;  // after the bracket
        putCards(out, std::span(done.plays.data() + i, end - i), [](const auto& play) { return play.second; });
        cardTexts.emplace_back(from, out.size() - 1);  // before the bracket
        out.raw(",\"winner\":");
        const int winner = own.winnerOf(keyOf(done.plays[i].second));
        if (winner < 0) {
            out.raw("null");
        } else {
            out.number(winner);
        }
        out.put('}');
    }
    out.raw("],\"plays\":[");
    for (const auto& [from, to] : cardTexts) {
        out.repeat(from, to);
        out.put(',');
    }
    // The last comma closes the list.
    if (cardTexts.empty()) {
        out.put(']');
    } else {
        out.replaceLast(']');
    }
}

void RoundRecorder::writeViews(json::Line& out, const Round& done) const {
    using Numbers = std::array<int, SEATS> View::*;
    const std::pair<std::string_view, Numbers> fields[] = {{",\"card_points\":[", &View::cardPoints},
                                                           {",\"trick_counts\":[", &View::trickCounts},
                                                           {",\"points\":[", &View::points},
                                                           {",\"totals\":[", &View::totals}};
    // The seats' records nearly always agree: a record equal to the first seat's is its text written again.
    const auto putViews = [&out, &done](const auto& recordOf) {
        const std::size_t from = out.size();
        putArray(out, recordOf(done.views[0]), putInt);
        const std::size_t to = out.size();
        for (std::size_t v = 1; v < SEATS; ++v) {
            out.put(',');
            if (recordOf(done.views[v]) == recordOf(done.views[0])) {
                out.repeat(from, to);
            } else {
                putArray(out, recordOf(done.views[v]), putInt);
            }
        }
    };
    for (const auto& [key, field] : fields) {
        out.raw(key);
        putViews([field = field](const View& view) -> const std::array<int, SEATS>& { return view.*field; });
        out.put(']');
    }
    out.raw(",\"winners\":[");
    putViews([](const View& view) -> const std::vector<int>& { return view.winners; });
    out.put(']');
}

}  // namespace vesk::tools
