// The transcript line of a finished round, written by hand in the layout of a compact JSON dump.
#include "RoundRecorder.hpp"

#include <algorithm>
#include <span>

#include "JsonText.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/TurnDecisionEvent.hpp"

namespace vesk::tools {

namespace json = json_text;

namespace {

void appendInt(std::string& out, int value) { json::appendNumber(out, value); }

}  // namespace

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
        known.json += ',';  // as an item of a list, so that a list's card goes in one append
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

void RoundRecorder::appendCardItem(std::string& out, Card card) const {
    // A line holds about a hundred cards: a deck card's JSON text is made once and then copied.
    const int slot = card ? game::CardInfo::slotOf(*card) : -1;
    if (slot >= 0 && cardText_[static_cast<std::size_t>(slot)].card.get() == card) {
        out += cardText_[static_cast<std::size_t>(slot)].json;
    } else {
        json::appendString(out, card ? std::string_view(card->id()) : std::string_view());
        out += ',';
    }
}

template <class List, class CardOf>
void RoundRecorder::appendCards(std::string& out, const List& list, CardOf cardOf) const {
    out += '[';
    for (const auto& item : list) appendCardItem(out, cardOf(item));
    // The last item's comma closes the list.
    if (list.empty()) {
        out += ']';
    } else {
        out.back() = ']';
    }
}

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
    auto& out = line_;
    out.clear();
    const auto cards = [this](std::string& to, const std::vector<Card>& list) {
        appendCards(to, list, [](Card card) { return card; });
    };
    const auto text = [](std::string& to, const std::string& value) { json::appendString(to, value); };
    out += "{\"round\":";
    json::appendNumber(out, index_);
    out += ",\"dealer\":";
    appendInt(out, done.dealer);
    out += ",\"deck\":";
    cards(out, done.deck);
    out += ",\"hands\":";
    json::appendArray(out, done.hands, cards);
    out += ",\"table\":";
    cards(out, done.table);
    out += ",\"bids\":[";
    for (std::size_t i = 0; i < done.bidders.size(); ++i) {
        if (i > 0) out += ',';
        json::appendString(out, bidAt(done, i));
    }
    out += "],\"bidders\":";
    json::appendArray(out, done.bidders, appendInt);
    out += ",\"bid_hands\":";
    json::appendArray(out, std::span(done.bidHands.data(), std::min(done.bidHands.size(), done.bidders.size())), text);
    out += ",\"contract\":";
    json::appendString(out, done.contract);
    out += ",\"declarer\":";
    if (done.hasDeclarer) {
        appendInt(out, done.declarer);
    } else {
        out += "null";
    }
    out += ",\"roles\":";
    if (done.hasRoles) {
        json::appendArray(out, done.roles, text);
    } else {
        out += "[]";
    }
    out += ",\"buried\":";
    cards(out, done.buried);
    writeTricks(done, done.views[0]);
    writeViews(done);
    out += "}\n";
    out_.write(out.data(), static_cast<std::streamsize>(out.size()));
}

void RoundRecorder::writeTricks(const Round& done, const View& own) {
    auto& out = line_;
    out += ",\"tricks\":[";
    for (std::size_t i = 0; i < done.plays.size(); i += 3) {
        if (i > 0) out += ',';
        out += "{\"leader\":";
        appendInt(out, done.plays[i].first);
        out += ",\"cards\":";
        const std::size_t end = std::min(i + 3, done.plays.size());
        appendCards(out, std::span(done.plays.data() + i, end - i), [](const auto& play) { return play.second; });
        out += ",\"winner\":";
        const int winner = own.winnerOf(keyOf(done.plays[i].second));
        if (winner < 0) {
            out += "null";
        } else {
            appendInt(out, winner);
        }
        out += '}';
    }
    out += "],\"plays\":";
    appendCards(out, done.plays, [](const auto& play) { return play.second; });
}

void RoundRecorder::writeViews(const Round& done) {
    auto& out = line_;
    using Numbers = std::array<int, SEATS> View::*;
    const std::pair<const char*, Numbers> fields[] = {{"card_points", &View::cardPoints},
                                                      {"trick_counts", &View::trickCounts},
                                                      {"points", &View::points},
                                                      {"totals", &View::totals}};
    for (const auto& [key, field] : fields) {
        out += ",\"";
        out += key;
        out += "\":[";
        for (std::size_t v = 0; v < SEATS; ++v) {
            if (v > 0) out += ',';
            json::appendArray(out, done.views[v].*field, appendInt);
        }
        out += ']';
    }
    out += ",\"winners\":[";
    for (std::size_t v = 0; v < SEATS; ++v) {
        if (v > 0) out += ',';
        json::appendArray(out, done.views[v].winners, appendInt);
    }
    out += ']';
}

}  // namespace vesk::tools
