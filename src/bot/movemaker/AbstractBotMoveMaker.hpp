#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bot/movemaker/IVeskBotMoveMaker.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/vo/CardVO.hpp"

namespace vesk::bot {

// A list borrowed for the length of one choice: the hand and the trick a getCard is given are read where they
// lie instead of being copied on every move. It stands for the empty list when nothing is borrowed.
class BorrowedCards {
public:
    BorrowedCards& operator=(const game::CardVector& list) {
        list_ = &list;
        return *this;
    }
    BorrowedCards& operator=(game::CardVector&&) = delete;  // a temporary would be gone before it is read
    operator const game::CardVector&() const { return *list_; }  // NOLINT(google-explicit-constructor)
    const game::CardVector& list() const { return *list_; }
    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    const game::CardPtr& operator[](std::size_t i) const { return (*list_)[i]; }
    const game::CardPtr& front() const { return list_->front(); }
    game::CardVector::const_iterator begin() const { return list_->begin(); }
    game::CardVector::const_iterator end() const { return list_->end(); }
    // Gives the list back.
    void clear() { list_ = &none(); }

private:
    static const game::CardVector& none() {
        static const game::CardVector empty;
        return empty;
    }
    const game::CardVector* list_ = &none();
};

// The card knowledge and the follow rule shared by every card-play policy of the computer players, with the
// card queries the policies are written in. A policy overrides the two choice hooks. An empty list stands
// for "no list" throughout: every query treats an absent list and an empty one alike.
class AbstractBotMoveMaker : public IVeskBotMoveMaker {
public:
    // Trumps in the deck.
    static constexpr unsigned TOTAL_THRUMPHS = 14;
    // Plain cards of each of clubs, spades and hearts (ace, 10, king, 9).
    static constexpr unsigned NON_THRUMPH_CARDS_PER_SUIT = 4;

    ~AbstractBotMoveMaker() override = default;

    // --- IVeskBotMoveMaker ---
    void init(const game::CardVector& cards) override;
    game::CardPtr getCard(const game::CardVector& handCards, const game::CardVector& tableCards = {}) override;
    void addKnownCard(const std::string& userID, const game::CardPtr& card,
                      const game::CardPtr& neededCard = nullptr) override;
    void setNextPlayerRole(const std::string& value) override { nextPlayerRole = value; }
    void setPreviousPlayerRole(const std::string& value) override { previousPlayerRole = value; }
    void setRole(const std::string& value) override { role = value; }
    void setNextPlayerID(const std::string& id) override { nextPlayerID = id; }
    void setPreviousPlayerID(const std::string& id) override { previousPlayerID = id; }
    void setPlayerID(const std::string& id) override { playerID = id; }
    void setTurn(unsigned value) override { turn = value; }
    void setGameType(const std::string& type) override { gameType = type; }
    void destroy() override;
    void forgetRound() override;

protected:
    // --- the choice ---
    // The lead hook on an empty table, else the answer hook.
    virtual game::CardPtr choseCard(const game::CardVector& allowed);
    // The card to lead; none in the base.
    virtual game::CardPtr choseTurnStartCard(const game::CardVector& allowed);
    // The card to answer with; none in the base.
    virtual game::CardPtr choseAntwortCard(const game::CardVector& allowed);
    // The follow rule: the whole hand on an empty table or when it cannot follow, else the cards that follow.
    game::CardVector getAllowedCards(const game::CardVector& cardsInPlay, const game::CardVector& handCards) const;

    // --- table and led-card tests ---
    // True when the table is empty.
    bool isTurnStartCard() const { return currentTableCards.empty(); }
    // Whether the own hand can follow the led card; false when none is led.
    bool hasNeededSuit() const;
    // The card points of a list.
    unsigned getTableValue(const game::CardVector& source) const;
    // The card now winning the trick (a card neither of the led suit nor a trump never takes over).
    game::CardPtr getStrongestCardOnTable(const game::CardVector& table) const;
    // Whether some card of `allowed` beats the trick's winning card; true on an empty table.
    bool canIBeatTable(const game::CardVector& table, const game::CardVector& allowed) const;
    // The same, with the trick's winning card (getStrongestCardOnTable) already found.
    bool canIBeatTable(const game::CardVector& table, const game::CardPtr& winner,
                       const game::CardVector& allowed) const;
    // Whether some card of `cards` does not beat the trick's winning card; true on an empty table.
    bool canIGetUnderTable(const game::CardVector& table, const game::CardVector& cards) const;
    // As third hand: whether the partner's card holds the trick against the declarer's.
    bool isTableTakenByOurTeam() const;

    // --- filters (each keeps the order of its source) ---
    // The trumps.
    game::CardVector getTrumphs(const game::CardVector& source) const;
    // The trumps (the other spelling the policies use).
    game::CardVector getThrumps(const game::CardVector& source) const { return getTrumphs(source); }
    // The plain cards.
    game::CardVector getNonThrumpCards(const game::CardVector& source) const;
    // The trumps of 0 points: 9, 8 and 7 of diamonds.
    game::CardVector getNonPointThrumphs(const game::CardVector& source) const;
    // The trumps of 4 points or more: ace, 10 and king of diamonds.
    game::CardVector getPlatie(const game::CardVector& source) const;
    // The cards of the given types; diamonds only when `thrumps` is set.
    game::CardVector getCardsByType(std::initializer_list<std::string_view> types, const game::CardVector& source,
                                    bool thrumps = false) const;
    // Every jack and queen.
    game::CardVector getThrumpJacksAndQueens(const game::CardVector& source) const;
    // The kings and 9s of clubs, spades and hearts.
    game::CardVector getNeedlesCards(const game::CardVector& source) const;
    // The cards with the fewest points.
    game::CardVector getLeastPointCards(const game::CardVector& source) const;
    // The cards with the most points.
    game::CardVector getMostPointCards(const game::CardVector& source) const;
    // The first of the cards with the fewest points, the first of those with the most, and one of the fewest at
    // random: the picks the policies make of those lists, without the lists.
    game::CardPtr getLeastPointCard(const game::CardVector& source) const;
    game::CardPtr getMostPointCard(const game::CardVector& source) const;
    game::CardPtr randomLeastPointCard(const game::CardVector& source) const;
    // The strongest of the platie (getPlatie) and the weakest of the trumps, picked in place.
    game::CardPtr getStrongestPlatie(const game::CardVector& source) const;
    game::CardPtr getWeakestThrumpOf(const game::CardVector& source) const;
    // One of the needless cards (getNeedlesCards) at random.
    game::CardPtr randomNeedlesCard(const game::CardVector& source) const;
    // The plain cards of suits counted at least `count` in the source.
    game::CardVector getNonThurpCardsWhereCardsCountBiggerEqualAs(unsigned count,
                                                                  const game::CardVector& source) const;
    // The strongest card (getStrongestCard) and the first of the fewest points of those plain cards, picked in place.
    game::CardPtr getStrongestOfLongSuits(unsigned count, const game::CardVector& source) const;
    game::CardPtr getLeastPointOfLongSuits(unsigned count, const game::CardVector& source) const;
    // The plain cards of suits counted at most `count` in the source.
    game::CardVector getNonThurpCardsWhereCardsCountLessOrEqualAs(unsigned count,
                                                                  const game::CardVector& source) const;
    // Of the plain kings and 9s of the source, those of the suit or suits among them with the fewest.
    game::CardVector getSmallestNonThrumphCardsWithLeastCount(const game::CardVector& source) const;
    // The cards of suits that neither neighbour has played this round.
    game::CardVector getCardsThatWhereNotUsed(const game::CardVector& source) const;

    // --- picks of one card ---
    // The card that beats every other of the list as scanned; none for an empty list.
    game::CardPtr getStrongestCard(const game::CardVector& source) const;
    // The card that no later card undercuts as scanned (of trumps: the weakest); none for an empty list.
    game::CardPtr getWeakestThrump(const game::CardVector& source) const;
    // The cheapest card that beats `card`: a plain card of its suit before any trump, the weakest of them.
    game::CardPtr getStrongerCardAs(const game::CardPtr& card, const game::CardVector& source) const;
    // The weakest trump of the list that `card` beats.
    game::CardPtr getThrumphWeakerAs(const game::CardPtr& card, const game::CardVector& source) const;

    // --- knowledge of the other hands ---
    // The deck's card of that type and suit.
    game::CardPtr getCardByTypeAndSuit(std::string_view type, std::string_view suit) const;
    // Whether the list holds the card of that type and suit.
    bool isCardAvailiable(std::string_view type, std::string_view suit, const game::CardVector& source) const;
    // Whether the card is neither in the own hand nor among the known cards.
    bool isCardInHandsOfOpponents(std::string_view type, std::string_view suit) const;
    // Whether any of the king, 10 and ace of diamonds may still be with the opponents.
    bool arePlatieInHandsOfOpponents() const;
    // Whether a trump that beats this one may still be with the opponents; true for a plain or unknown card.
    bool hasOpponentsStrongerTrumphAs(std::string_view type, std::string_view suit) const;
    // For a trump: the trumps that beat it and are in the own hand or known; else the trumps not yet seen.
    unsigned getThrumpsCountInGameStrongerAs(const game::CardPtr& card) const;
    // The plain cards of `suit` in the list.
    unsigned getCardCountBySuit(std::string_view suit, const game::CardVector& source) const;
    // The cards of the suit (for diamonds: the trumps) neither in the hand, on the table nor known.
    unsigned getCardCountLeftOnOtherHandsBySuit(std::string_view suit) const;
    // Whether the next seat has played the suit this round (for diamonds: any trump).
    bool nextPlayerDropedCard(std::string_view suit) const;

    // --- lead choices ---
    // The weakest trump of the list, else one of its lowest-point cards at random.
    game::CardPtr getBestAttackingCard(const game::CardVector& source) const;
    // A plain ace or 10 that is likely to win its trick, at random among them; none when there is none.
    game::CardPtr getNonTrumphAttackingCard(const game::CardVector& source) const;
    // The trump to lead: the weakest queen or jack, or the weakest trump once the top is safe; none if neither.
    game::CardPtr getTrumphAttackingCard(const game::CardVector& trumphs) const;
    // getTrumphAttackingCard of the source's trumps.
    game::CardPtr getTrumphAttackingCardOf(const game::CardVector& source) const;

    // --- small steps the policies chain ---
    // The first card of a list; none for an empty list.
    static game::CardPtr firstOf(const game::CardVector& source);
    // One card of a list at random, each equally likely; none for an empty list.
    static game::CardPtr randomOf(const game::CardVector& source);
    // Whether the card belongs to the list (by identity).
    static bool contains(const game::CardVector& source, const game::CardVO* card);

    // Cards reported, as their records: a card is one record for as long as the deck lives, so the lists that
    // grow on every card played take no share of it.
    using CardRefs = std::vector<const game::CardVO*>;
    // The cards that the previous seat has played this round.
    CardRefs previousPlayerUsedCards;
    // The cards that the next seat has played this round.
    CardRefs nextPlayerUsedCards;
    // Every card reported this round: all three seats' plays and the own buried pair.
    CardRefs knownCards;
    // The own role.
    std::string role;
    // The role of the next seat.
    std::string nextPlayerRole;
    // The role of the previous seat.
    std::string previousPlayerRole;
    // The next seat.
    std::string nextPlayerID;
    // The previous seat.
    std::string previousPlayerID;
    // The own seat.
    std::string playerID;
    // The hand given to the getCard in progress, borrowed from the caller until it returns.
    BorrowedCards currentHandCards;
    // The trick in progress given to the getCard in progress, borrowed likewise.
    BorrowedCards currentTableCards;
    // The cards of the hand that the follow rule allows, when a getCard's hand must follow (a hand that need not
    // is allowed whole and is not copied here).
    game::CardVector allowedCards;
    // The led card of the last getCard, or none.
    game::CardPtr neededCard;
    // The trumps not yet reported.
    unsigned thrumphsInPlay = TOTAL_THRUMPHS;
    // The value last given to setTurn.
    unsigned turn = 0;
    // The whole deck.
    game::CardVector cardList;
    // The contract of the round.
    std::string gameType;

private:
    // Whether the deck card is neither in the own hand nor among the known cards.
    bool opponentsMayHold(const game::CardVO* card) const;
    // opponentsMayHold for a card of cardList.
    bool opponentsMayHoldDeckCard(const game::CardVO* card) const;
    // Brings the slot bits up to the cards reported since they were last read; forgets them all.
    void foldKnownSlots() const;
    void forgetKnownSlots();
    // The slots of the deck cards that are not with the opponents: reported or in the hand (a distinct deck).
    std::uint64_t awayDeckSlots() const;
    // hasOpponentsStrongerTrumphAs for a deck card.
    bool opponentsMayHoldTrumpOver(const game::CardPtr& card) const;
    // The first deck card of a slot; none for a slot the deck lacks or -1.
    const game::CardPtr& deckCard(int slot) const;

    // The distinct cards a count has met, kept between calls so that counting allocates nothing.
    mutable std::vector<const game::CardVO*> seenScratch;

    using DeckSlots = std::array<std::int16_t, game::CardInfo::SLOTS>;
    static constexpr DeckSlots noDeckSlots() {
        DeckSlots none{};
        none.fill(-1);
        return none;
    }
    // The place in cardList of the first deck card of each slot, -1 for none: set by init.
    DeckSlots deckSlots_ = noDeckSlots();
    // The slots of the deck's trumps: set by init.
    std::uint64_t deckTrumpSlots_ = 0;
    // The slots of the cards reported this round, and of those among them that are the deck's own records (a
    // deck card is found in knownCards by identity), as of the first knownFolded_ of them: questions about the
    // other hands read a bit instead of walking the list, and only the policies that ask pay for the bits.
    mutable std::uint64_t knownSlots_ = 0;
    mutable std::uint64_t knownDeckSlots_ = 0;
    mutable std::size_t knownFolded_ = 0;
    // While a getCard chooses: whether its hand must follow the led card, settled once for the choice.
    bool choosing_ = false;
    bool mustFollow_ = false;
    // Whether cardList holds one card of each of its slots and no card outside the order: then no query depends
    // on the order of the deck, and a shuffle of the same cards is the deck kept.
    bool distinctDeck_ = false;
    // Whether `cards` are the cards of a distinct deck kept in cardList, in any order.
    bool keepsDeck(const game::CardVector& cards) const;
};

}  // namespace vesk::bot
