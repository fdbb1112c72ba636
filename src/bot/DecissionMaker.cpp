/*
 * Turns a hand into a bid or into two cards to bury. A bid weighs the stored hand for each
 * contract in a fixed order and stops at the first weight that passes its threshold. A burial
 * splits off the plain cards: up to two of them settle it at once, otherwise cards worth holding
 * are set aside and the pair with the most points goes. The helpers read the stored hand, so it
 * must be set first.
 */
#include "bot/DecissionMaker.hpp"

#include <algorithm>

#include "bot/BotRandom.hpp"
#include "bot/CardKeys.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/TurnDecisionEvent.hpp"

namespace vesk::bot {

using game::CardInfo;
using game::CardPtr;
using game::CardVector;

namespace {

bool trump(const CardPtr& card) { return CardInfo::isTrump(card.get()); }

unsigned trumpCount(const CardVector& cards) {
    return static_cast<unsigned>(std::count_if(cards.begin(), cards.end(), trump));
}

// The plain cards of the card's suit in the list, the card itself included.
unsigned suitLength(const CardPtr& card, const CardVector& cards) {
    const SuitKey suit(*card);
    return static_cast<unsigned>(std::count_if(
        cards.begin(), cards.end(), [&](const CardPtr& other) { return !trump(other) && suit.of(*other); }));
}

}  // namespace

// The weights take no parameters and read these members. A later diggCards replaces the hand
// alone; the bidding hand and the option stay from the last bid.
std::string DecissionMaker::getDecission(const CardVector& cards, const std::string& bidHand, bool mazaVeskOption) {
    cardList = cards;
    hand = bidHand;
    mazaVesk = mazaVeskOption;
    return makeDecission();
}

// The first contract that passes wins. The vesk must beat its threshold while the others need only
// reach theirs, so a vesk weight of exactly 100 falls through.
std::string DecissionMaker::makeDecission() const {
    if (countVeskWeight() > VESK_THRESHOLD) return game::TurnDecisionEvent::TAKE_VESK;
    if (mazaVesk && countMazaVeskWeight() >= MAZA_VESK_THRESHOLD) return game::TurnDecisionEvent::TAKE_LITTLE_VESK;
    if (countStandardWeight() >= STANDARD_THRESHOLD) return game::TurnDecisionEvent::TAKE_CARDS;
    return game::TurnDecisionEvent::PASS;
}

std::int32_t DecissionMaker::countVeskWeight() const {
    if (trumpCount(cardList) < 6) return -MAX_POINTS;
    const CardKeys& keys = CardKeys::get();
    std::int32_t weight = 0;
    for (const auto& card : cardList) {
        const int type = card->rankIndex();
        // Rank is tested before suit, so the queen of diamonds scores 20 as a queen and nothing
        // more as a diamond. Four queens and two jacks give 80 + 30 = 110 and pass; four queens
        // with the ace and ten of diamonds give 100 and, without a plain ace, do not.
        if (type == keys.queen) {
            weight += 20;
        } else if (type == keys.jack) {
            weight += 15;
        } else if (card->suitIndex() == keys.diamond) {
            if (type == keys.ace || type == keys.ten) weight += 10;
        } else if (type == keys.ace) {
            const unsigned length = suitLength(card, cardList);
            if (length == 1) weight += 10;
            if (length == 2) weight += 5;
        }
    }
    return weight;
}

std::int32_t DecissionMaker::countStandardWeight() const {
    // Only the third bidding hand goes on with fewer than five trumps. Returning here also skips
    // the position bonuses, so a rejection stays at -140.
    if (trumpCount(cardList) < 5 && hand != game::CurrentHand::THIRD) return -MAX_POINTS;
    const CardKeys& keys = CardKeys::get();
    std::int32_t weight = 0;
    for (const auto& card : cardList) {
        const int type = card->rankIndex();
        if (type == keys.queen) {
            weight += 20;
        } else if (type == keys.jack) {
            weight += 15;
        } else if (card->suitIndex() == keys.diamond) {
            weight += 10;
        } else {
            const unsigned length = suitLength(card, cardList);
            // This runs for each card, so a penalty adds up: three plain cards of one suit cost 3
            // * 5 = 15, an ace among them included.
            if (length >= 4) return -MAX_POINTS;
            if (length == 3) weight -= 5;
            if (length == 2 && type == keys.ace) weight += 5;
            if (length == 1 && type == keys.ace) weight += 10;
        }
    }
    // The bonus lowers what the cards must bring: against a threshold of 80, they need 75 in
    // second hand and 70 in third.
    if (hand == game::CurrentHand::SECOND) weight += 5;
    if (hand == game::CurrentHand::THIRD) weight += 10;
    return weight;
}

std::int32_t DecissionMaker::countMazaVeskWeight() const {
    // A hand that may be forced to take a trick is out: many trumps, any queen or jack, a long plain suit, or
    // a plain card that wins its suit's tricks.
    if (trumpCount(cardList) > 4) return -MAX_POINTS;
    const CardKeys& keys = CardKeys::get();
    std::int32_t weight = MAX_POINTS;
    for (const auto& card : cardList) {
        const int type = card->rankIndex();
        if (type == keys.queen || type == keys.jack) return -MAX_POINTS;
        if (!trump(card)) {
            if (suitLength(card, cardList) >= 3) return -MAX_POINTS;
            if (type == keys.ace || type == keys.ten) return -MAX_POINTS;
        }
        // Eight dealt cards that all pass leave 140 - 8 * 5 = 100, which just reaches the
        // threshold, so the verdict rests on the rejections above.
        weight -= 5;
    }
    return weight;
}

CardVector DecissionMaker::diggCards(const CardVector& cards) {
    cardList = cards;
    return getDiggingCards();
}

// Null when there is no trump to pick. `except` is matched by address, so a second call can find
// the next weakest.
CardPtr DecissionMaker::weakestTrump(const game::CardVO* except) const {
    CardPtr pick;
    for (const auto& card : cardList) {
        if (!trump(card) || card.get() == except) continue;
        if (!pick || CardInfo::isCardStrongerAs(pick.get(), card.get())) pick = card;
    }
    return pick;
}

CardVector DecissionMaker::getDiggingCards() const {
    CardVector plain;
    for (const auto& card : cardList) {
        if (card && !trump(card)) plain.push_back(card);
    }
    const auto trumps = trumpCount(cardList);
    if (plain.empty()) {
        // An empty hand also comes here and gives two null pointers, so the caller has to test the
        // cards and not just the size.
        const CardPtr first = weakestTrump(nullptr);
        return {first, weakestTrump(first.get())};
    }
    if (plain.size() == 1) return {plain.front(), weakestTrump(nullptr)};
    if (plain.size() == 2 || trumps >= 8) return {plain[0], plain[1]};
    return getWeakestCards(plain);
}

CardVector DecissionMaker::getWeakestCards(const CardVector& plain) const {
    const SuitKey first(*plain.front());
    const bool oneSuit = std::all_of(plain.begin(), plain.end(), [&](const CardPtr& card) { return first.of(*card); });
    if (oneSuit) {
        // In a single suit the two cards with the most points go; the stable sort leaves equals in
        // hand order, so nothing is drawn.
        CardVector byPoints = plain;
        std::stable_sort(byPoints.begin(), byPoints.end(),
                         [](const CardPtr& a, const CardPtr& b) { return a->points() > b->points(); });
        return {byPoints[0], byPoints[1]};
    }
    const CardVector left = getValuableCards(plain);
    if (left.size() == 2) return left;
    return getMostPointCombination(left);
}

CardVector DecissionMaker::getValuableCards(const CardVector& plain) const {
    CardVector list = plain;
    const CardKeys& keys = CardKeys::get();
    auto countSuit = [&](const SuitKey& suit) {
        return std::count_if(list.begin(), list.end(), [&](const CardPtr& card) { return suit.of(*card); });
    };
    auto holds = [&](int rank, const SuitKey& suit) {
        return std::any_of(list.begin(), list.end(),
                           [&](const CardPtr& card) { return card->rankIndex() == rank && suit.of(*card); });
    };
    // The first plain card is never examined, so at least half of them always remain.
    for (std::size_t i = list.size(); i-- > 1;) {
        // Going backwards keeps the places still to be visited valid after an erase.
        const CardPtr card = list[i];
        const SuitKey suit(*card);
        bool keep = false;
        // `keep` means held back from burial. Of an ace and king alone in their suit the ace is
        // held back; of an ace and ten it is the ten. The counts are taken on the shrinking list,
        // so a suit loses at most one card.
        if (card->rankIndex() == keys.ace) keep = countSuit(suit) == 2 && !holds(keys.ten, suit);
        if (card->rankIndex() == keys.ten) keep = countSuit(suit) == 2 && holds(keys.ace, suit);
        if (keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return list;
}

CardVector DecissionMaker::getMostPointCombination(const CardVector& cards) const {
    // The pairs are kept as the places of their cards: a list of two cards is made only for the one chosen.
    using Pair = std::pair<std::size_t, std::size_t>;
    std::vector<Pair> best;
    unsigned bestSum = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const unsigned sum = cards[i]->points() + cards[j]->points();
            // A higher sum drops the pairs kept so far, an equal one joins them: sums of 14, 21
            // and 21 leave two pairs.
            if (best.empty() || sum > bestSum) {
                best.clear();
                bestSum = sum;
            }
            if (sum == bestSum) best.emplace_back(i, j);
        }
    }
    if (best.empty()) return CardVector(cards.begin(), cards.end());
    const auto cardsOf = [&cards](const Pair& pair) { return CardVector{cards[pair.first], cards[pair.second]}; };
    if (best.size() == 1) return cardsOf(best.front());
    const auto sameSuit = [&cards](const Pair& pair) { return SuitKey(*cards[pair.first]).of(*cards[pair.second]); };
    const auto sameCount = static_cast<std::size_t>(std::count_if(best.begin(), best.end(), sameSuit));
    if (sameCount == 0) return cardsOf(best[BotRandom::index(best.size())]);
    // One of the same-suit pairs, as BotRandom::pick draws it from their list (no draw for a lone one).
    std::size_t nth = BotRandom::index(sameCount);
    for (const auto& pair : best) {
        // The suit test comes first, so `nth` goes down only at same-suit pairs. It starts below
        // their count, so the loop returns one of them.
        if (sameSuit(pair) && nth-- == 0) return cardsOf(pair);
    }
    return {};
}

}  // namespace vesk::bot
