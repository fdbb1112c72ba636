#pragma once

#include <memory>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "screens/game/components/IDesk.hpp"
#include "screens/game/components/TableItem.hpp"

namespace vesk::screens::game {

// The card table: three seat plates in a triangle, the card each seat played in this trick over its plate
// (pressed, it shows at full size), the light over the own seat, and the gathering of a trick onto its winner.
// It builds its parts when it is added; operations before that change nothing.
class Desk : public foundation::ExtendedSprite, public IDesk {
public:
    static constexpr unsigned PLACES = 3;
    // Seconds of a card's flight when a trick is gathered, and the delay between the cards.
    static constexpr double MOVE_TIME = 0.4;
    static constexpr double MOVE_DELAY = 0.1;

    Desk();

    // --- IDesk ------------------------------------------------------------------------------------------
    void showHighlight() override;
    void hideHighlight() override;
    void addCard(const std::shared_ptr<platform::Texture>& face, unsigned place) override;
    void addPlayer(const std::string& nick, unsigned place) override;
    void setPlayerRole(const std::string& role, unsigned place) override;
    void setCurrentPlayer(unsigned place) override;
    void cleanTable() override;
    void removeCrown() override;
    void moveCardsToPosition(unsigned place) override;

    // --- Layout -----------------------------------------------------------------------------------------
    // Plate width and height for the places; after building, the built plate's, which scales played cards.
    unsigned tableItemWidth = 58;
    unsigned tableItemHeight = 107;
    int margin = 2;
    // The size of a played card at seat scale, and at full size (its face's size).
    double cardWidth() const { return cardWidth_; }
    double cardHeight() const { return cardHeight_; }
    // The place of the last gathering since cleanTable, or -1.
    int currentCompletePosition() const { return currentCompletePosition_; }

    // Parts, once built (null for a place of 3 or more).
    TableItem* plate(unsigned place) const;
    platform::Button* seatCard(unsigned place) const;
    const std::shared_ptr<platform::Image>& highlight() const { return highlight_; }

    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void onCardTouch(platform::Event& event);
    void zoomIn(platform::Button& card);
    void zoomOut(platform::Button& card);
    // The place whose plate a card zooms by: the gathering's while gathered, else its own.
    unsigned zoomPlace(const platform::Button& card) const;
    static unsigned placeOf(const platform::Button& card);
    void stopCollection();

    std::vector<std::shared_ptr<TableItem>> plates_;
    std::vector<std::shared_ptr<platform::Button>> cards_;
    std::vector<std::shared_ptr<platform::Image>> faces_;
    std::shared_ptr<foundation::ExtendedSprite> cardContainer_;
    std::shared_ptr<platform::Image> highlight_;
    std::vector<std::shared_ptr<platform::Tween>> collectionTweens_;
    platform::Button* pressedCard_ = nullptr;
    platform::Clock::TaskId pendingReady_ = 0;
    double cardWidth_ = 0.0;
    double cardHeight_ = 0.0;
    double zoomWidth_ = 0.0;
    double zoomHeight_ = 0.0;
    int currentCompletePosition_ = -1;
    bool built_ = false;
};

}  // namespace vesk::screens::game
