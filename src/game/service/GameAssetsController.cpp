#include "game/service/GameAssetsController.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/injection/Injector.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::game {

void GameAssetsController::initInject() {
    if (auto model = foundation::Injector::getInstance().injectById<GameAssetsModel>(GameAssetsModel::ID)) {
        model_ = model;
    }
}

CardPtr GameAssetsController::getCardByID(std::string_view id) const {
    // Read in place: the model holds the list for as long as this call runs.
    if (!model_ || !model_->cardInfoList) return nullptr;
    const auto& deck = model_->cardInfoList;
    // The deck is shuffled in place and its records keep their ids: an index made once serves every round. A hit
    // is checked to be in the deck (before it is read: the indexed list may be gone) under that id, at the place
    // where it was last found or else by a walk, so a list changed in place is found out and indexed anew.
    if (indexedDeck_ != deck.get() || indexedSize_ != deck->size()) reindex(*deck);
    const int slot = likelySlotOf(id);
    if (slot >= 0 && index_[static_cast<std::size_t>(slot)].card != nullptr) {
        Entry& entry = index_[static_cast<std::size_t>(slot)];
        const auto moved = [&] { return entry.at >= deck->size() || (*deck)[entry.at].get() != entry.card; };
        // A shuffle moves every record at once: one walk finds them all again.
        if (moved()) relocate(*deck);
        if (moved()) {
            const auto found = std::find_if(deck->begin(), deck->end(),
                                            [&entry](const CardPtr& card) { return card.get() == entry.card; });
            entry.at = static_cast<std::size_t>(found - deck->begin());
        }
        if (entry.at < deck->size() && entry.card->id() == id) return (*deck)[entry.at];
    }
    for (const auto& card : *deck) {
        if (card && card->id() == id) {
            // An id of no slot is never indexed; one of a slot was indexed before the list changed.
            if (slotOf(id) >= 0) indexedDeck_ = nullptr;
            return card;
        }
    }
    return nullptr;
}

bool GameAssetsController::isDeckCard(const CardPtr& card) const {
    if (!card || !model_ || !model_->cardInfoList) return false;
    const CardVector& deck = *model_->cardInfoList;
    if (indexedDeck_ != &deck || indexedSize_ != deck.size()) reindex(deck);
    // A deck card's rank and suit name the slot its id was indexed under; the walk settles every other case.
    if (const int slot = CardInfo::slotOf(*card); slot >= 0) {
        const Entry& entry = index_[static_cast<std::size_t>(slot)];
        if (entry.card == card.get() && entry.at < deck.size() && deck[entry.at] == card) return true;
    }
    return getCardByID(card->id()) == card;
}

int GameAssetsController::slotOf(std::string_view id) {
    static_assert(std::tuple_size_v<std::decay_t<decltype(CardList::order())>> *
                      std::tuple_size_v<std::decay_t<decltype(SuitList::order())>> ==
                  CardInfo::SLOTS);
    const auto mark = id.find('_');
    if (mark == std::string_view::npos) return -1;
    return CardInfo::slotOf(CardList::rankIndex(id.substr(0, mark)), SuitList::suitIndex(id.substr(mark + 1)));
}

namespace {

// Every rank and every suit of the orders starts with a letter of its own: the letters and lengths pick the
// one slot an id can be, without comparing names. Made at start-up, so that a look-up asks no guard.
struct Letters {
    std::array<std::int8_t, 256> rank{};  // rank index + 1 by first letter, 0 for none
    std::array<std::int8_t, 256> suit{};  // suit index + 1 by first letter, 0 for none
    std::array<std::size_t, 8> rankLength{};
    Letters() {
        const auto& ranks = CardList::order();
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            rank[static_cast<unsigned char>(ranks[i].front())] = static_cast<std::int8_t>(i + 1);
            rankLength[i] = ranks[i].size();
        }
        const auto& suits = SuitList::order();
        for (std::size_t i = 0; i < suits.size(); ++i) {
            suit[static_cast<unsigned char>(suits[i].front())] = static_cast<std::int8_t>(i + 1);
        }
    }
};
const Letters LETTERS;

}  // namespace

int GameAssetsController::likelySlotOf(std::string_view id) {
    const Letters& letters = LETTERS;
    if (id.empty()) return -1;
    const int rank = letters.rank[static_cast<unsigned char>(id.front())] - 1;
    if (rank < 0) return -1;
    const std::size_t suitAt = letters.rankLength[static_cast<std::size_t>(rank)] + 1;
    if (suitAt >= id.size()) return -1;
    const int suit = letters.suit[static_cast<unsigned char>(id[suitAt])] - 1;
    return CardInfo::slotOf(rank, suit);
}

void GameAssetsController::relocate(const CardVector& deck) const {
    for (auto& entry : index_) entry.at = deck.size();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const CardVO* card = deck[i].get();
        if (card == nullptr) continue;
        // The slot of the record's rank and suit is where its id was indexed, when the record was indexed at all.
        const int slot = CardInfo::slotOf(*card);
        if (slot < 0) continue;
        Entry& entry = index_[static_cast<std::size_t>(slot)];
        if (entry.card == card) entry.at = i;
    }
}

void GameAssetsController::reindex(const CardVector& deck) const {
    index_.fill(Entry{});
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (!deck[i]) continue;
        const int slot = slotOf(deck[i]->id());
        if (slot < 0) continue;
        Entry& entry = index_[static_cast<std::size_t>(slot)];
        if (entry.card == nullptr) entry = Entry{deck[i].get(), i};
    }
    indexedDeck_ = &deck;
    indexedSize_ = deck.size();
}

}  // namespace vesk::game
