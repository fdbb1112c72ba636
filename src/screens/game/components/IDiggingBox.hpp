#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vesk::screens::game {

class Card;

// The burying box as the presenters see it.
class IDiggingBox {
public:
    virtual ~IDiggingBox() = default;
    // Puts a card in; a full box refuses it (false) and leaves it where it is.
    virtual bool addCard(const std::shared_ptr<Card>& card) = 0;
    // Takes the listed card of that card's id out.
    virtual void removeCard(const std::shared_ptr<Card>& card) = 0;
    // The cards in the box, in the order put in.
    virtual const std::vector<std::shared_ptr<Card>>& cards() const = 0;
    // Two cards are in.
    virtual bool isFull() const = 0;
    // Forgets every card; they stay in the container until each is taken out with removeCardFromContainer.
    virtual void removeAllCards() = 0;
    virtual bool isCardInChest(const std::string& cardId) const = 0;
    // Takes a card out of the container only; the list keeps it.
    virtual void removeCardFromContainer(const std::shared_ptr<Card>& card) = 0;
    virtual void showHighlight() = 0;
    virtual void hideHighlight() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
};

}  // namespace vesk::screens::game
