#include "screens/info/TrumpOrder.hpp"

#include <algorithm>
#include <memory>

#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::screens::info {

const std::vector<TrumpOrder::Trump>& TrumpOrder::trumps() {
    static const std::vector<Trump> order = [] {
        // Every rank of every suit that the deck can hold; the card rules say which are trumps and how they rank.
        std::vector<std::shared_ptr<game::CardVO>> cards;
        for (const auto suit : game::SuitList::order()) {
            for (const auto rank : game::CardList::order()) {
                cards.push_back(std::make_shared<game::CardVO>(std::string(rank) + "_" + std::string(suit),
                                                               std::string(suit), std::string(rank)));
            }
        }
        std::vector<const game::CardVO*> trumps;
        for (const auto& card : cards) {
            if (!game::CardInfo::isTrump(card.get())) continue;
            // Plain suits hold no 8 and no 7; only the diamonds run down to the 7.
            const bool lowRank = card->type() == "8" || card->type() == "7";
            if (lowRank && card->suit() != game::SuitList::DIAMOND) continue;
            trumps.push_back(card.get());
        }
        std::stable_sort(trumps.begin(), trumps.end(), [](const game::CardVO* a, const game::CardVO* b) {
            return game::CardInfo::isCardStrongerAs(a, b);
        });
        std::vector<Trump> out;
        for (const auto* card : trumps) out.push_back({card->type(), card->suit()});
        return out;
    }();
    return order;
}

}  // namespace vesk::screens::info
