#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/service/GameAssetsModel.hpp"

namespace vesk::game {

// The deck service: the one shared list of the 26 cards and lookup by card id.
class GameAssetsController : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "GameAssetsController.ID";  // registry id

    GameAssetsController() = default;

    // Looks up the model.
    void initInject() override;

    // The deck list itself (no copy either way); null before the deck step.
    std::shared_ptr<CardVector> cardInfoList() const { return model_ ? model_->cardInfoList : nullptr; }
    // The deck list, borrowed for the current call; null before the deck step.
    const CardVector* deck() const { return model_ ? model_->cardInfoList.get() : nullptr; }
    void setCardInfoList(std::shared_ptr<CardVector> value) {
        if (model_) model_->cardInfoList = std::move(value);
    }
    // The achievement list itself; null for the app's life.
    std::shared_ptr<GameAssetsModel::AchievementList> achievements() const {
        return model_ ? model_->achievements : nullptr;
    }
    void setAchievements(std::shared_ptr<GameAssetsModel::AchievementList> value) {
        if (model_) model_->achievements = std::move(value);
    }

    // The deck's record whose id equals `id` exactly, or null (also before the deck step).
    CardPtr getCardByID(std::string_view id) const;
    // Whether the record is the one getCardByID gives for its id, found without reading the id where it can be.
    bool isDeckCard(const CardPtr& card) const;

    // Uses this model instead of the registry's.
    void setModel(std::shared_ptr<GameAssetsModel> model) { model_ = std::move(model); }

private:
    // Finds every indexed record's place in the deck again (a record no longer in it gets the deck's size).
    void relocate(const CardVector& deck) const;
    // Indexes the deck's records by id, the first of each id.
    void reindex(const CardVector& deck) const;
    // The card slot of an id of the form rank, underscore, suit (the ranks and suits of the card rules), or -1.
    static int slotOf(std::string_view id);
    // The only slot whose card id `id` can be, told by its first letters, or -1; any other text may get a slot,
    // so a record found there is compared with the whole id.
    static int likelySlotOf(std::string_view id);

    std::shared_ptr<GameAssetsModel> model_;  // holds the deck
    // A record of the deck and where it was last found in the list.
    struct Entry {
        const CardVO* card = nullptr;
        std::size_t at = 0;
    };
    // Card id to record, of indexedDeck_: a card id names its slot, so a lookup hashes no text.
    mutable std::array<Entry, CardInfo::SLOTS> index_{};
    mutable const CardVector* indexedDeck_ = nullptr;  // the deck list the index was made of
    mutable std::size_t indexedSize_ = 0;  // its size then
};

}  // namespace vesk::game
