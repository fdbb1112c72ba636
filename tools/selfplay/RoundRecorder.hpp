#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "JsonText.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/manager/IGameManager.hpp"

namespace vesk::tools {

// Watches the three seats of a game and writes one transcript line a round, once all three have ended it:
// the deal, the bidding, the contract, the burial, the tricks, and each seat's own record of the result.
// It checks that the round is complete and that the three records agree.
// It runs on every seat event of a long self-play, so a round reuses the buffers of the one before: cards are
// kept as references to the deck's records and the line is built in one string that leaves in one write.
class RoundRecorder : public platform::Object {
public:
    // Lines go to `out`; `deck` is the shared deck list (read just after each shuffle).
    RoundRecorder(std::ostream& out, std::shared_ptr<game::CardVector> deck);

    // Listens to a seat; call after the seat's owner has subscribed, so the owner's answers are in place.
    void watch(const std::shared_ptr<game::IGameManager>& seat);
    // Stops listening to every seat.
    void detach();

    // Rounds written so far.
    long roundsWritten() const { return written_; }
    // Rounds that were incomplete or whose records disagreed.
    long faults() const { return faults_; }

    // The seat ids in transcript order.
    static const std::vector<std::string>& seats();

private:
    // A card as recorded: the deck's record (cards live as long as the deck), or null for a missing one.
    using Card = const game::CardVO*;
    static constexpr std::size_t SEATS = 3;

    // A card as a key: the deck's record that stands for its id (so that equal keys are found by address), or
    // the card itself when the deck has no card of that id.
    struct CardKey {
        Card card = nullptr;
        bool deck = false;  // `card` is the deck's record for its id
        // Two records stand for the same card when they carry its id (seats may resolve a card to their own
        // record); two keys that both are the deck's records for their ids are the same card only as the same
        // record, which settles nearly every comparison without a text.
        bool operator==(const CardKey& other) const {
            if (card == other.card) return true;
            if (deck && other.deck) return false;
            return sameId(other);
        }
        bool sameId(const CardKey& other) const;
    };
    // One seat's own record of a round's result.
    struct View {
        std::array<int, SEATS> cardPoints{}, trickCounts{}, points{}, totals{};
        std::vector<int> winners;  // seat indexes, in seat order
        std::vector<std::pair<CardKey, int>> trickWinners;  // a trick's first card and its winner, in seat order
        bool operator==(const View& other) const;
        int winnerOf(CardKey first) const;  // the winner of the trick led with `first`, or -1
    };
    // What is known of the round in progress.
    struct Round {
        bool open = false;
        int dealer = -1;
        std::vector<Card> deck;
        std::array<std::vector<Card>, SEATS> hands;
        std::vector<Card> table;
        std::vector<int> bidders;
        // The bidding hand of each bid, the first bidders.size() of them: the texts are kept from round to round,
        // so that a round's hands are written into room the last one made.
        std::vector<std::string> bidHands;
        std::string contract;
        bool hasDeclarer = false;
        int declarer = -1;
        std::array<std::string, SEATS> roles;
        bool hasRoles = false;
        std::vector<Card> buried;
        std::vector<std::pair<int, Card>> plays;  // seat index and card, in play order
        std::array<View, SEATS> views;
        std::array<bool, SEATS> ended{};  // whose view is in
        std::size_t endedCount = 0;
        std::vector<game::CardVector> handsLeft = std::vector<game::CardVector>(SEATS);  // at the round end
        game::CardVector tableCards;  // the table cards as dealt
        game::RoundPtr record;        // one seat's record of the round, for the audit

        void clear();  // empties the round, keeping what its lists have allocated
    };
    // A watched seat: what its events carry as target, and its transcript index once it has a place.
    struct Watched {
        const platform::Object* target = nullptr;
        game::IGameManager* seat = nullptr;
        std::weak_ptr<game::IGameManager> owner;
        int index = -1;
    };

    // The seat events the recorder reads.
    enum class Heard { NOTHING, MOVE, DEAL, BID, CONTRACT, BURIAL, ENDED };
    static Heard heardOf(const std::string& id);

    void onSeatEvent(const std::string& id, platform::Object* target, const platform::Data& data);  // records what the seat signals
    void onDeal(game::IGameManager& seat, int me);  // the first seat's deal opens the round
    void onContract(game::IGameManager& seat);      // the contract, declarer and roles, once a round
    void onBurial(game::IGameManager& seat, int me);
    void onMove(game::IGameManager& seat, int me);
    void onEnded(game::IGameManager& seat, int me);
    void viewOf(game::IGameManager& seat, View& view) const;  // the seat's record of the round just scored
    void finish();  // checks the round is whole and its views agree, then writes it
    std::string faultsOf(const Round& done) const;  // why the round is not whole; empty when it is
    void writeLine(const Round& done);  // one transcript line
    void writeTricks(json_text::Line& out, const Round& done, const View& own) const;
    void writeViews(json_text::Line& out, const Round& done) const;
    const std::string& bidAt(const Round& done, std::size_t i) const;  // the bid a round's i-th bidder made
    static int indexOf(const std::string& seat);  // the seat as 0, 1 or 2, or -1
    // The seat id at a transcript index, as the process's one copy (the engine finds it by its address).
    static const std::string& seatAt(std::size_t i);
    Watched* watchedOf(const platform::Object* target);  // the watched seat behind an event, placed once known
    static void copyCards(const game::CardVector& cards, std::vector<Card>& into);
    void rememberCards(const game::CardVector& deck);  // makes the JSON text of deck cards not yet seen
    // The card's id as JSON ("" for a missing card) and the comma that follows a list item.
    void putCardItem(json_text::Line& out, Card card) const;
    // A JSON list of the cards `cardOf` gives for the items of `list`.
    template <class List, class CardOf>
    void putCards(json_text::Line& out, const List& list, CardOf cardOf) const;
    CardKey keyOf(Card card) const;  // the card as a key

    std::ostream& out_;  // where the transcript goes
    std::shared_ptr<game::CardVector> deck_;  // the shuffled deck
    std::vector<Watched> watched_;  // the seats listened to
    Round round_;  // the round in progress
    std::string line_;  // the line being written, reused
    mutable std::vector<std::pair<std::size_t, std::size_t>> trickTexts_;  // where each trick's cards are in line_
    // A deck card's id as JSON text, kept in the card's slot; the record is held so that its address stays its own.
    struct CardText {
        game::CardPtr card;
        std::string json;
        Card first = nullptr;  // the record of the lowest slot that carries the same id
        // The same text in a line's fixed-size piece when it fits (its size, else 0), for a copy of known length.
        std::array<char, json_text::Line::CHUNK> chunk{};
        std::size_t chunkSize = 0;
    };
    std::array<CardText, game::CardInfo::SLOTS> cardText_;
    long index_ = 0;  // the number of the next round
    long written_ = 0;  // rounds written
    long faults_ = 0;  // rounds found broken
};

}  // namespace vesk::tools
