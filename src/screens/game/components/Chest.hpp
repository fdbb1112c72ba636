/*
 * Joins a display sprite with the box interface that the game uses for burying and the one for
 * drop targets. The parts come into being on the first addition to the stage, so the part
 * accessors return null before that, while the card list and the target id exist from
 * construction. Opening and closing change which pictures show and leave the card list alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/Button.hpp"
#include "screens/game/behaviours/IDragDropTarget.hpp"
#include "screens/game/components/Card.hpp"
#include "screens/game/components/IDiggingBox.hpp"

namespace vesk::screens::game {

// The burying box: slides up (its presenter moves it), opens, takes two hand cards that stick out of its front,
// lights up while a dragged card is over it and, once it holds two, offers confirm and cancel. A drop target.
class Chest : public foundation::ExtendedSprite, public IDiggingBox, public IDragDropTarget {
public:
    // These two are the names given to the buttons; the events raised by a tap are those of
    // ChestEvent.
    static inline const std::string CONFIRM_BTN = "CONFIRM";
    static inline const std::string RESET_BTN = "RESET";
    static inline const std::string ID = "chest";
    // Two cards are buried.
    static constexpr std::size_t CAPACITY = 2;

    Chest();

    // --- IDiggingBox ------------------------------------------------------------------------------------
    bool addCard(const std::shared_ptr<Card>& card) override;
    void removeCard(const std::shared_ptr<Card>& card) override;
    const std::vector<std::shared_ptr<Card>>& cards() const override { return cards_; }
    // Depends on the list and not on the sprites, so a card taken out of the container still fills
    // a place.
    bool isFull() const override { return cards_.size() >= CAPACITY; }
    void removeAllCards() override;
    bool isCardInChest(const std::string& cardId) const override;
    void removeCardFromContainer(const std::shared_ptr<Card>& card) override;
    void showHighlight() override;
    void hideHighlight() override;
    void open() override;
    void close() override;
    bool opened() const { return opened_; }

    // --- IDragDropTarget --------------------------------------------------------------------------------
    const std::string& dragDropTargetID() const override { return dragDropTargetID_; }
    void setDragDropTargetID(const std::string& id) override { dragDropTargetID_ = id; }

    // --- Layout -----------------------------------------------------------------------------------------
    int buttonMarginBottom = 4;
    // Half the gap between the buttons: 8 puts them 16 apart. Both margins are read during the
    // build, so a later change moves nothing.
    int buttonMarginCenter = 8;
    // Parts, once built.
    platform::Button* confirmButton() const { return confirm_.get(); }
    platform::Button* cancelButton() const { return cancel_.get(); }
    platform::Image* front() const { return front_.get(); }
    platform::Image* lid() const { return lid_.get(); }
    platform::Image* openBox() const { return openBox_.get(); }
    platform::Image* highlight() const { return highlight_.get(); }
    foundation::ExtendedSprite* cardContainer() const { return container_.get(); }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onButton(platform::Event& event);
    void layoutCards();
    void updateButtons();
    static std::string idOf(const Card& card);

    std::string dragDropTargetID_ = ID;
    std::shared_ptr<platform::Image> front_;
    std::shared_ptr<platform::Image> openBox_;
    std::shared_ptr<platform::Image> lid_;
    std::shared_ptr<platform::Image> highlight_;
    std::shared_ptr<platform::Button> confirm_;
    std::shared_ptr<platform::Button> cancel_;
    std::shared_ptr<foundation::ExtendedSprite> container_;
    // Cards in the order they were added; the index picks the slot, 0 on the left and 1 on the
    // right. Ownership is shared with whoever else holds the card.
    std::vector<std::shared_ptr<Card>> cards_;
    bool opened_ = false;
    // True between the end of the build and dispose(); the methods that touch the parts without a
    // null check test it first.
    bool built_ = false;
};

}  // namespace vesk::screens::game
