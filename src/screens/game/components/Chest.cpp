/*
 * Builds the burying box from pictures and two buttons when it first reaches the stage, then holds
 * up to two cards in it. The list cards_ decides whether the box is full, while container_ holds
 * the card sprites between the open box and its front; some methods change just one of the two.
 * Confirm and cancel show while the list is full, and a tap on either leaves as a ChestEvent.
 * Before the build, addCard(), open() and close() do nothing.
 */
#include "screens/game/components/Chest.hpp"

#include <algorithm>
#include <cmath>

#include "app/theme/VeskThemeBase.hpp"
#include "screens/game/components/ChestEvent.hpp"
#include "screens/game/components/GamePictures.hpp"

namespace vesk::screens::game {

namespace {
double half(double v) { return std::floor(v / 2.0); }
}  // namespace

Chest::Chest() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &Chest::onAddedToStage); }

void Chest::onAddedToStage(platform::Event&) {
    // The build runs once: dropping the listener first keeps a later return to the stage from
    // making a second set of parts.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &Chest::onAddedToStage);
    front_ = GamePictures::image("front", 200, 62);
    openBox_ = GamePictures::image("opened", 200, 48);
    openBox_->setVisible(false);
    lid_ = GamePictures::image("closed", 200, 51);
    highlight_ = GamePictures::image("roll_over", 196, 24);
    highlight_->setVisible(false);
    highlight_->setTouchable(false);
    const auto makeButton = [this](const std::string& style, const std::string& name) {
        auto button = std::make_shared<platform::Button>();
        button->setStyleName(style);
        button->setName(name);
        button->setVisible(false);
        button->addEventListener(platform::Event::TRIGGERED, this, &Chest::onButton);
        return button;
    };
    confirm_ = makeButton(app::VeskThemeBase::BOX_CONFIRM_BUTTON, CONFIRM_BTN);
    cancel_ = makeButton(app::VeskThemeBase::BOX_CANCEL_BUTTON, RESET_BTN);
    for (const auto& part : std::vector<std::shared_ptr<platform::DisplayObject>>{front_, openBox_, lid_, highlight_,
                                                                               confirm_, cancel_}) {
        addChild(part);
    }
    // The layout below reads the buttons' sizes, so both are validated first.
    confirm_->validate();
    cancel_->validate();
    container_ = std::make_shared<foundation::ExtendedSprite>();
    addChild(container_);

    // The parts stack down from the button row. With a confirm button at y 0 and 30 high, the open
    // box starts at 34, the front at 34 + 48 = 82 and the lid at 82 - 51 + 3 = 34, so the lid
    // reaches 3 below the front's top edge.
    openBox_->setY(confirm_->y() + confirm_->height() + buttonMarginBottom);
    front_->setY(openBox_->y() + openBox_->height());
    lid_->setY(front_->y() - lid_->height() + 3);
    highlight_->setPosition(openBox_->x() + half(openBox_->width()) - half(highlight_->width()),
                            openBox_->y() + openBox_->height() - highlight_->height());
    // The margin lies on both sides of the box's middle: on a 200 wide box a 60 wide confirm
    // button spans 32 to 92 and cancel starts at 108.
    confirm_->setPosition(half(openBox_->width()) - buttonMarginCenter - confirm_->width(),
                          openBox_->y() - confirm_->height() - buttonMarginBottom);
    cancel_->setPosition(half(openBox_->width()) + buttonMarginCenter, confirm_->y());
    setSize(front_->width(), front_->y() + front_->height());
    arrangeChildsFromBottom(std::vector<const platform::DisplayObject*>{
        confirm_.get(), cancel_.get(), openBox_.get(), container_.get(), front_.get(), highlight_.get(), lid_.get()});
    built_ = true;
    ready();
}

std::string Chest::idOf(const Card& card) { return card.data() ? card.data()->id() : card.name(); }

// --- Cards --------------------------------------------------------------------------------------------------

bool Chest::addCard(const std::shared_ptr<Card>& card) {
    if (!card || !built_) return false;
    // Two cards are buried: a third would stand outside the box and be lost with them.
    if (isFull()) return false;
    cards_.push_back(card);
    container_->addChild(card);
    layoutCards();
    updateButtons();
    // The front has to cover the lower part of the cards. This also lifts it over the lid, so
    // close() raises the lid again.
    bringToFront(front_.get());
    return true;
}

// Matches by id, so another Card object with the same id takes the listed one out. The card that
// remains keeps its place until the next addCard() lays the cards out again; a null card just
// refreshes the buttons.
void Chest::removeCard(const std::shared_ptr<Card>& card) {
    if (card) {
        const std::string id = idOf(*card);
        const auto it = std::find_if(cards_.begin(), cards_.end(), [&id](const auto& c) { return idOf(*c) == id; });
        if (it != cards_.end()) {
            auto listed = *it;
            cards_.erase(it);
            if (listed->parent() == container_.get()) listed->removeFromParent();
        }
    }
    updateButtons();
}

// Empties the list alone; the sprites stay in container_ until removeCardFromContainer() or
// dispose() takes them out.
void Chest::removeAllCards() {
    cards_.clear();
    updateButtons();
}

bool Chest::isCardInChest(const std::string& cardId) const {
    return std::any_of(cards_.begin(), cards_.end(), [&cardId](const auto& c) { return idOf(*c) == cardId; });
}

// Takes the sprite out but leaves the list as it is, so the card still counts for isFull().
void Chest::removeCardFromContainer(const std::shared_ptr<Card>& card) {
    if (card && container_ && card->parent() == container_.get()) card->removeFromParent();
}

void Chest::layoutCards() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto& card = cards_[i];
        const double cardW = card->width();
        // Two cards leave three equal gaps: with a front 200 wide and cards 70 wide the gap is 20
        // and the slots start at 20 and 110. A single card takes the left slot.
        const double gap = std::trunc((front_->width() - std::trunc(2 * cardW)) / 3.0);
        const double slot = gap + static_cast<double>(i) * (cardW + gap);
        // A pivot other than 0 is taken to lie on the card's far edge, hence the shift by the
        // whole width. Vertically the card is centred on the front's top edge, so its upper half
        // sticks out: 100 high at a front y of 82, it spans 32 to 132.
        card->setX(card->pivotX() == 0.0 ? slot : slot + cardW);
        const double halfH = half(card->height());
        card->setY(card->pivotY() == 0.0 ? front_->y() - halfH : front_->y() + halfH);
    }
}

void Chest::updateButtons() {
    if (!built_) return;
    confirm_->setVisible(isFull());
    cancel_->setVisible(isFull());
}

void Chest::onButton(platform::Event& event) {
    auto* button = dynamic_cast<platform::Button*>(event.currentTarget());
    if (!button) return;
    // Both buttons go before the event is sent, so one decision cannot be followed by a second
    // tap.
    confirm_->setVisible(false);
    cancel_->setVisible(false);
    dispatchEventWith(button == confirm_.get() ? ChestEvent::CONFIRM : ChestEvent::RESET);
}

// --- States -------------------------------------------------------------------------------------------------

void Chest::showHighlight() {
    if (highlight_) highlight_->setVisible(true);
}

void Chest::hideHighlight() {
    if (highlight_) highlight_->setVisible(false);
}

void Chest::open() {
    if (opened_ || !built_) return;
    lid_->setVisible(false);
    openBox_->setVisible(true);
    opened_ = true;
}

void Chest::close() {
    if (!opened_ || !built_) return;
    for (auto& card : cards_) card->setVisible(false);
    bringToFront(lid_.get());
    lid_->setVisible(true);
    openBox_->setVisible(false);
    opened_ = false;
}

void Chest::dispose() {
    // The cards belong to the pool, which lends them again: take them out before the container goes.
    if (container_) container_->removeChildren();
    for (auto* button : {confirm_.get(), cancel_.get()}) {
        if (button) button->removeEventListener(platform::Event::TRIGGERED, this, &Chest::onButton);
    }
    for (auto* part : std::vector<platform::DisplayObject*>{front_.get(), openBox_.get(), lid_.get(), highlight_.get(),
                                                           confirm_.get(), cancel_.get(), container_.get()}) {
        if (part) part->dispose();
    }
    cards_.clear();
    built_ = false;
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::game
