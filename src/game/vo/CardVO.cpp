/*
 * Keeps a card's suit and rank indexes and its trump flag in step with the names they are derived
 * from.
 */
#include "game/vo/CardVO.hpp"

#include "game/domain/CardInfo.hpp"
#include "game/domain/CardList.hpp"
#include "game/domain/SuitList.hpp"

namespace vesk::game {

CardVO::CardVO(std::string id, std::string suit, std::string type, std::shared_ptr<platform::Texture> img,
               unsigned points)
    : AbstractVO(std::move(id)), img_(std::move(img)), points_(points) {
    // After this call the rank index is still -1; the trump flag is final only once setType has
    // run.
    setSuit(std::move(suit));
    setType(std::move(type));
}

void CardVO::setSuit(std::string value) {
    suit_ = std::move(value);
    suitIndex_ = SuitList::suitIndex(suit_);
    trump_ = CardInfo::isTrumpOf(suitIndex_, rankIndex_);
}

void CardVO::setType(std::string value) {
    type_ = std::move(value);
    rankIndex_ = CardList::rankIndex(type_);
    trump_ = CardInfo::isTrumpOf(suitIndex_, rankIndex_);
}

}  // namespace vesk::game
