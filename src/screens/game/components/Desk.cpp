/*
 * Runs the table of three seats, where places 0 and 1 are the upper left and right and place 2 is
 * the lower middle. A seat has a plate and a card button that stays hidden until addCard() gives
 * it a face. A pressed card grows to its face's full size and shrinks on release. At the end of a
 * trick moveCardsToPosition() gathers the cards at one plate and raises CARD_MOVE_READY, and
 * cleanTable() then hides them and puts them back at their seats.
 */
#include "screens/game/components/Desk.hpp"

#include <cmath>
#include <iostream>

#include "app/theme/VeskThemeBase.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/display/Transitions.hpp"
#include "screens/game/components/DeskEvent.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/ZoomType.hpp"

namespace vesk::screens::game {

namespace {
double half(double v) { return std::floor(v / 2.0); }
}  // namespace

Desk::Desk() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &Desk::onAddedToStage); }

// --- Building -----------------------------------------------------------------------------------------------

void Desk::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Desk::onAddedToStage);
    // The size and the places are worked out from the initial item size, before the loop replaces
    // it with the measured one. With items of 100 by 80 and a margin of 10, the places are (0, 0),
    // (220, 0) and (110, 80), on a desk of 320 by 160.
    const double itemW = tableItemWidth;
    const double itemH = tableItemHeight;
    setSize(itemW * 3 + margin * 2, itemH * 2);
    const platform::Point places[PLACES] = {{0, 0}, {itemW * 2 + margin * 2, 0}, {itemW + margin, itemH}};
    for (unsigned i = 0; i < PLACES; ++i) {
        auto item = std::make_shared<TableItem>();
        item->setId(std::to_string(i));
        item->setPosition(places[i].x, places[i].y);
        addChild(item);
        plates_.push_back(item);
        tableItemWidth = static_cast<unsigned>(std::trunc(item->w()));
        tableItemHeight = static_cast<unsigned>(std::trunc(item->h()));
    }
    cardContainer_ = std::make_shared<foundation::ExtendedSprite>();
    addChild(cardContainer_);
    for (unsigned i = 0; i < PLACES; ++i) {
        auto card = std::make_shared<platform::Button>();
        card->setStyleName(app::VeskThemeBase::DESK_CARD_BUTTON);
        card->setHasLabelTextRenderer(false);
        // The name carries the place, and placeOf() reads it back as a number, so it must stay
        // numeric: std::stoul throws on other text.
        card->setName(std::to_string(i));
        card->setVisible(false);
        card->addEventListener(platform::TouchEvent::TOUCH, this, &Desk::onCardTouch);
        card->setPosition(plates_[i]->x(), plates_[i]->y() + plates_[i]->headerMargin());
        cardContainer_->addChild(card);
        cards_.push_back(card);
        // A null entry means that the seat has had no face yet; addCard() makes the image then and
        // reuses it afterwards.
        faces_.push_back(nullptr);
    }
    highlight_ = GamePictures::image("table_bg_highlight", plates_[2]->w(), plates_[2]->h() - plates_[2]->bgY());
    // The highlight lies over the lower middle seat and its card, so it must not take the presses
    // meant for the card.
    highlight_->setTouchable(false);
    highlight_->setPosition(plates_[2]->x(), plates_[2]->y() + plates_[2]->bgY());
    highlight_->setVisible(false);
    addChild(highlight_);
    built_ = true;
    ready();
}

// Returns null for a place out of range and before the build, which turns the seat calls into
// no-ops. A name or role given that early is dropped, not kept for later.
TableItem* Desk::plate(unsigned place) const { return place < plates_.size() ? plates_[place].get() : nullptr; }

platform::Button* Desk::seatCard(unsigned place) const {
    return place < cards_.size() ? cards_[place].get() : nullptr;
}

// --- Seats --------------------------------------------------------------------------------------------------

void Desk::showHighlight() {
    if (highlight_) highlight_->setVisible(true);
}

void Desk::hideHighlight() {
    if (highlight_) highlight_->setVisible(false);
}

void Desk::addPlayer(const std::string& nick, unsigned place) {
    if (auto* item = plate(place)) item->setPlayerName(nick);
}

void Desk::setPlayerRole(const std::string& role, unsigned place) {
    if (auto* item = plate(place)) item->setPlayerType(role);
}

// At most one plate ends up selected; a place beyond the last clears the selection.
void Desk::setCurrentPlayer(unsigned place) {
    for (unsigned i = 0; i < plates_.size(); ++i) plates_[i]->setIsItemSelected(i == place);
}

void Desk::removeCrown() {
    for (auto& item : plates_) item->hideCrown();
}

// --- Played cards -------------------------------------------------------------------------------------------

void Desk::addCard(const std::shared_ptr<platform::Texture>& face, unsigned place) {
    auto* card = seatCard(place);
    if (!card) return;
    if (!face) {
        card->setVisible(false);
        return;
    }
    // The face's own size is the zoomed size. One set of sizes serves the whole desk and the last
    // face added decides it, so the zoom relies on faces of equal size.
    zoomWidth_ = face->width();
    zoomHeight_ = face->height();
    if (faces_[place]) {
        faces_[place]->setTexture(face);
        // The reused image would keep the size of its earlier texture without this.
        faces_[place]->readjustSize();
    } else {
        faces_[place] = std::make_shared<platform::Image>(face);
        card->setDefaultSkin(faces_[place]);
    }
    card->setVisible(true);
    // Shrinks the face to the plate's width: a face 200 wide on a plate 80 wide gets a scale of
    // 0.4. The card is not moved here, so after a gathering cleanTable() has to put it back first.
    card->setScale(zoomWidth_ > 0 ? tableItemWidth / zoomWidth_ : 1.0);
    card->validate();
    cardWidth_ = card->width();
    cardHeight_ = card->height();
}

void Desk::cleanTable() {
    if (!built_) return;
    for (unsigned i = 0; i < cards_.size(); ++i) {
        cards_[i]->setPosition(plates_[i]->x(), plates_[i]->y() + plates_[i]->headerMargin());
        cards_[i]->setVisible(false);
    }
    // With -1 the zoom goes by the card's own seat again.
    currentCompletePosition_ = -1;
}

void Desk::moveCardsToPosition(unsigned place) {
    auto* target = plate(place);
    if (!target) {
        // The seat waits for the end of the gathering: a place with no plate must not stall it.
        std::cerr << "vesk: a trick cannot be gathered to the table place " << place
                  << ", which has no seat; the cards stay where they are\n";
        std::weak_ptr<platform::Object> weak = weakSelf();
        if (pendingReady_) platform::Clock::main().cancel(pendingReady_);
        // The event is put off to the clock, so the caller gets control back before its listener
        // runs. Cancelling an earlier pending call keeps it to one event, and the weak reference
        // stops the callback from using a desk that is gone.
        pendingReady_ = platform::Clock::main().callLater(0, [this, weak] {
            if (weak.expired()) return;
            pendingReady_ = 0;
            dispatchEventWith(DeskEvent::CARD_MOVE_READY);
        });
        return;
    }
    // The cards end up as a fan, a fifth of a card apart, centred on the plate. For cards 80 wide
    // and a plate at 220 that is 100 wide, the spacing is 16, the fan is 112 wide and the cards go
    // to 214, 230 and 246.
    const double spacing = std::trunc(cardWidth_ * 0.2);
    const double targetX = target->x() + half(target->w());
    const double targetY = target->y() + target->headerMargin();
    currentCompletePosition_ = static_cast<int>(place);
    collectionTweens_.clear();
    // onCardTouch() ignores disabled cards, so none can be zoomed while they move.
    for (auto& card : cards_) card->setIsEnabled(false);
    double x = std::trunc(targetX - half(2 * spacing + cardWidth_));
    std::weak_ptr<platform::Object> weak = weakSelf();
    for (unsigned i = 0; i < cards_.size(); ++i) {
        auto& card = cards_[i];
        zoomOut(*card);
        auto tween = std::make_shared<platform::Tween>(card, MOVE_TIME, platform::Transitions::EASE_IN_OUT);
        tween->moveTo(x, targetY);
        tween->setDelay(MOVE_DELAY * i);
        // The tweens last equally long and start one after another, so the last card's end is the
        // end of the gathering. That is where the cards are enabled again and the event is raised.
        if (i + 1 == cards_.size()) {
            tween->setOnComplete([this, weak] {
                if (weak.expired()) return;
                for (auto& c : cards_) c->setIsEnabled(true);
                dispatchEventWith(DeskEvent::CARD_MOVE_READY);
            });
        }
        platform::Juggler::main().add(tween);
        collectionTweens_.push_back(tween);
        x += spacing;
    }
}

// --- Press to zoom ------------------------------------------------------------------------------------------

unsigned Desk::placeOf(const platform::Button& card) {
    return static_cast<unsigned>(std::stoul(card.name()));
}

// After a gathering the cards lie at one plate, so that plate decides which way they grow, not the
// seat they came from.
unsigned Desk::zoomPlace(const platform::Button& card) const {
    return currentCompletePosition_ >= 0 ? static_cast<unsigned>(currentCompletePosition_) : placeOf(card);
}

void Desk::onCardTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    auto* card = dynamic_cast<platform::Button*>(event.currentTarget());
    if (!touchEvent || !card || !card->isEnabled()) return;
    if (touchEvent->getTouch(card, platform::TouchPhase::BEGAN)) {
        pressedCard_ = card;
        zoomIn(*card);
    }
    // The release counts just for the card that was pressed, so one that ends on another card
    // shrinks nothing.
    if (touchEvent->getTouch(card, platform::TouchPhase::ENDED) && pressedCard_ == card) {
        zoomOut(*card);
        pressedCard_ = nullptr;
    }
}

void Desk::zoomIn(platform::Button& card) {
    auto* item = plate(zoomPlace(card));
    if (!item) return;
    card.setScale(1.0);
    const std::string& anchor = ZoomType::forPlace(zoomPlace(card));
    // The card grows away from the desk's edge. At the right the right edge holds: at plate x 220,
    // a card of 80 grown to 200 moves to 100 and still ends at 300. At the bottom the lower edge
    // holds in the same way, and otherwise the position stays.
    if (anchor == ZoomType::RIGHT_TOP) {
        card.setX(item->x() + cardWidth_ - zoomWidth_);
    } else if (anchor == ZoomType::LEFT_BOTTOM) {
        card.setY(item->y() + item->headerMargin() + cardHeight_ - zoomHeight_);
    }
    cardContainer_->bringToFront(&card);
}

void Desk::zoomOut(platform::Button& card) {
    // A card at its table size is left alone, so the gathering can call this for each card without
    // checking.
    if (card.width() == cardWidth_) return;
    auto* item = plate(zoomPlace(card));
    if (!item) return;
    const std::string& anchor = ZoomType::forPlace(zoomPlace(card));
    if (anchor == ZoomType::RIGHT_TOP) {
        card.setX(item->x());
    } else if (anchor == ZoomType::LEFT_BOTTOM) {
        card.setY(item->y() + item->headerMargin());
    }
    if (zoomWidth_ > 0) card.setScale(cardWidth_ / zoomWidth_);
    // zoomIn() brought the card to the front. The cards were added in the order of their places,
    // so the place is also the depth to return to.
    cardContainer_->setChildObjectDepth(&card, static_cast<int>(placeOf(card)));
}

// --- Lifetime -----------------------------------------------------------------------------------------------

void Desk::stopCollection() {
    for (auto& tween : collectionTweens_) platform::Juggler::main().remove(tween.get());
    collectionTweens_.clear();
    if (pendingReady_) platform::Clock::main().cancel(pendingReady_);
    pendingReady_ = 0;
}

void Desk::dispose() {
    // Movement stops first, because the tweens work on the cards that are disposed next.
    stopCollection();
    for (auto& card : cards_) {
        card->removeEventListener(platform::TouchEvent::TOUCH, this, &Desk::onCardTouch);
        card->dispose();
    }
    for (auto& item : plates_) item->dispose();
    if (highlight_) highlight_->dispose();
    if (cardContainer_) cardContainer_->dispose();
    pressedCard_ = nullptr;
    built_ = false;
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
