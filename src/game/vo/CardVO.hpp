#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/AbstractVO.hpp"

namespace vesk::platform {
class Texture;
}

namespace vesk::game {

// One card of the deck; its id (from the base) is rank, underscore, suit ("queen_club").
// Each card exists as exactly one record for the app's life; hands, tricks and lists hold shared references
// to it, so two cards are the same card exactly when they are the same record.
class CardVO final : public foundation::AbstractVO {
public:
    explicit CardVO(std::string id, std::string suit = {}, std::string type = {},
                    std::shared_ptr<platform::Texture> img = nullptr, unsigned points = 0);

    // A SuitList name.
    const std::string& suit() const { return suit_; }
    void setSuit(std::string value);
    // The suit's place in SuitList's order, or -1 for a name outside it: the rules compare cards by these.
    int suitIndex() const { return suitIndex_; }

    // The rank, a CardList name.
    const std::string& type() const { return type_; }
    void setType(std::string value);
    // The rank's place in CardList's order, or -1 for a name outside it.
    int rankIndex() const { return rankIndex_; }
    // Whether the card is a trump, worked out by the card rules whenever the suit or the rank is set.
    bool trump() const { return trump_; }

    // Card points: ace 11, 10 10, king 4, queen 3, jack 2, others 0.
    unsigned points() const { return points_; }
    void setPoints(unsigned value) { points_ = value; }

    // The face picture; none until the deck step sets it.
    const std::shared_ptr<platform::Texture>& img() const { return img_; }
    void setImg(std::shared_ptr<platform::Texture> value) { img_ = std::move(value); }

    // The text form: the id.
    const std::string& toString() const { return id(); }

private:
    std::string suit_;  // a SuitList value
    std::string type_;  // a CardList rank
    int suitIndex_ = -1;  // of suit_
    int rankIndex_ = -1;  // of type_
    bool trump_ = false;  // of suit_ and type_
    std::shared_ptr<platform::Texture> img_;  // the face, once the deck step set it
    unsigned points_ = 0;  // card points
};

// A shared card record.
using CardPtr = std::shared_ptr<CardVO>;
// A list of shared card records (a hand, the table cards, the deck).
using CardVector = std::vector<CardPtr>;

}  // namespace vesk::game
