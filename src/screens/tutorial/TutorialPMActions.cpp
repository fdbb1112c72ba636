// The tutorial presenter's game actions: the scripted deal, the talon, the burial and the trick, played on the
// model's records without a seat.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/controller/LanguageController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/VeskInfo.hpp"
#include "app/view/AbstractPopup.hpp"
#include "screens/game/components/IPointBox.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/domain/CurrentHand.hpp"
#include "game/domain/GameState.hpp"
#include "game/domain/PlayerPositions.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/utils/CardSort.hpp"
#include "game/vo/ChatEntryVO.hpp"
#include "game/vo/UserVO.hpp"
#include "platform/display/Transitions.hpp"
#include "screens/tutorial/BootstrapEvent.hpp"
#include "screens/tutorial/TutorialPM.hpp"

namespace vesk::screens::tutorial {

using vesk::game::CardPtr;
using vesk::game::GameState;
using vesk::game::PlayerPositions;

namespace {

// The scripted deal: eight cards of the hand, then the two of the talon.
const std::vector<std::string>& tutorialCards() {
    // The order counts: initCards deals by index, so the last two ids, "queen_spade" and
    // "jack_club", form the talon.
    static const std::vector<std::string> ids{"queen_club", "jack_spade", "ace_club",    "10_club",    "king_club",
                                              "9_club",     "ace_spade",  "10_spade",    "queen_spade", "jack_club"};
    return ids;
}
// Also the measure for later steps: setUpDigging takes a hand no larger than this as one without
// the talon, and autoDiggCards buries down to it.
constexpr std::size_t HAND_SIZE = 8;

// Past rounds of the score sheet, one row a round (FIRST, SECOND, THIRD), and their sums.
constexpr int POINT_ROWS[10][3] = {{4, -2, -2}, {2, 2, -4},  {-2, -2, 4}, {4, -2, -2},  {6, -3, -3},
                                   {-3, -3, 6}, {12, -6, -6}, {8, -4, -4}, {12, -6, -6}, {4, -2, -2}};

std::string playerPositionById(const std::string& userId) {
    // An id other than "p1" and "p2" counts as the third seat, here and in tablePositionByUserId.
    if (userId == "p1") return PlayerPositions::FIRST;
    if (userId == "p2") return PlayerPositions::SECOND;
    return PlayerPositions::THIRD;
}

unsigned tablePositionByUserId(const std::string& userId) {
    // The table's places do not follow the seat order: the user sits at place 2, the second player
    // at 0 and the third at 1. setUpCardPlay puts the scripted cards and the roles on the same
    // places.
    if (userId == "p1") return 2;
    if (userId == "p2") return 0;
    return 1;
}

std::shared_ptr<platform::DisplayObject> shared(platform::DisplayObject& object) {
    return std::static_pointer_cast<platform::DisplayObject>(object.sharedSelf());
}

bool contains(const TutorialModel::CardList& list, const CardPtr& card) {
    // Compares pointers, so it finds the very same record and not one with an equal id. That holds
    // because the lists share the deck's records.
    return std::find(list.begin(), list.end(), card) != list.end();
}

}  // namespace

// --- The script ---------------------------------------------------------------------------------------------

void TutorialPM::initModelData() {
    tutorialModel_->setCurrentRound(std::make_shared<vesk::game::RoundVO>());
    // The players must exist before the sheet is filled, since its names are read back from the
    // game record's user list.
    initPlayers();
    initCards();
    initMessages();
    if (auto table = view_->cardTable()) table->setCurrentPlayer(0);
    if (auto sheet = view_->pointBox()) {
        for (const auto& user : *tutorialModel_->gameInfo()->userList()) {
            sheet->addUserToList(playerPositionById(user->userID()), user->nick());
        }
    }
    initPointBoxPoints();
}

void TutorialPM::initPlayers() {
    auto game = tutorialModel_->gameInfo();
    // Emptied first, so opening the tutorial again does not add the three users a second time.
    game->removeAllUsers();
    for (const auto& [id, textId] : {std::pair{"p1", "player_1_txt"}, {"p2", "player_2_txt"}, {"p3", "player_3_txt"}}) {
        game->addUser(std::make_shared<vesk::game::UserVO>(id, text(textId, "multiplayer_game")));
    }
}

void TutorialPM::initCards() {
    // Resolved now, not when the presenter was made: the deck is read by a boot step that runs later.
    auto& hand = tutorialModel_->currentHandCards();
    auto& talon = tutorialModel_->tableCards();
    hand.clear();
    talon.clear();
    const auto& ids = tutorialCards();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A card the deck does not know is reported and left out. The index, not the list's
        // length, decides where a card goes, so without "10_club" the hand has seven cards and the
        // talon still two.
        CardPtr card = gameAssetsController ? gameAssetsController->getCardByID(ids[i]) : nullptr;
        if (!card) {
            std::cerr << "[Vesk] the tutorial finds no card " << ids[i] << " in the deck\n";
            continue;
        }
        (i < HAND_SIZE ? hand : talon).push_back(card);
    }
}

void TutorialPM::initMessages() {
    // Goes into the same list object that init has handed to the tab menu.
    tutorialModel_->messageList()->addItem(
        std::make_shared<vesk::game::ChatEntryVO>(text("admin_txt", "tutorial"), text("admin_message_txt", "tutorial")));
    if (auto tabs = view_->tabMenu()) tabs->addLogMessage(text("game_started", "log"));
}

void TutorialPM::initPointBoxPoints() {
    auto sheet = view_->pointBox();
    if (!sheet) return;
    // Summed from the rows themselves, so the totals cannot drift from them. Each row adds up to
    // zero, and so do the totals: 47, -28 and -19.
    int totals[3] = {0, 0, 0};
    for (const auto& row : POINT_ROWS) {
        // The rows need the IPointBox interface; a display without it shows the totals alone.
        if (auto* rows = dynamic_cast<game::IPointBox*>(&sheet->display())) rows->addCompletedRoundByPoints(row[0], row[1], row[2]);
        for (int i = 0; i < 3; ++i) totals[i] += row[i];
    }
    sheet->setTotalPointsForUser(PlayerPositions::FIRST, totals[0]);
    sheet->setTotalPointsForUser(PlayerPositions::SECOND, totals[1]);
    sheet->setTotalPointsForUser(PlayerPositions::THIRD, totals[2]);
}

// --- The base's hooks -----------------------------------------------------------------------------------------

double TutorialPM::getMovementIndicatorAngleByPosition(const std::string& position) {
    if (position == PlayerPositions::THIRD) return 180;
    if (position == PlayerPositions::FIRST) return -40;
    if (position == PlayerPositions::SECOND) return 40;
    // Reached for a position that is none of the three seats.
    return -120;
}

void TutorialPM::onTabMenu(const std::string& id, const std::any& data) {
    if (id != TAB_ADD_MESSAGE || !tutorialModel_) return;
    // The pointer form of any_cast gives null on another type instead of throwing, so data that
    // holds anything but a std::string is ignored. The message goes straight into the model's list
    // under the first player's nick.
    const auto* typed = std::any_cast<std::string>(&data);
    if (!typed) return;
    tutorialModel_->messageList()->addItem(
        std::make_shared<vesk::game::ChatEntryVO>(text("player_1_txt", "multiplayer_game"), *typed));
}

std::string TutorialPM::currentState() const { return tutorialModel_ ? tutorialModel_->currentState() : ""; }

void TutorialPM::enableControls() {
    GamePMBase::enableControls();
    enableCardZoom();
}

void TutorialPM::disableControls() {
    GamePMBase::disableControls();
    disableCardZoom();
}

void TutorialPM::addPlayers() {
    auto table = view_ ? view_->cardTable() : nullptr;
    if (!table) return;
    auto game = tutorialModel_->gameInfo();
    for (const char* id : {"p2", "p3"}) {
        if (auto user = game->getUserById(id)) table->addPlayer(user->nick(), tablePositionByUserId(id));
    }
    if (auto user = game->getUserById("p1")) table->addPlayer(user->nick(), 2);
}

void TutorialPM::deleteCard(const std::shared_ptr<game::Card>& card) {
    if (!card) return;
    auto& hand = tutorialModel_->currentHandCards();
    // The record leaves the hand before the base removes the control, while the card still gives
    // its data. Cards are taken out through here so that the records and the controls stay in
    // step.
    if (card->data()) std::erase(hand, card->data());
    GamePMBase::deleteCard(card);
}

// --- Hand -----------------------------------------------------------------------------------------------------

double TutorialPM::handY(const game::Card& card, double baseLine) const {
    // On a compact height the card sits half its height lower: a base line of 600 and a card 180
    // high give 690.
    return app::AppConstants::compactHeight ? baseLine + std::floor(card.height() / 2) : baseLine;
}

// Records and controls are sorted by the same rule, so both lists keep one order. Code that adds
// cards must call this afterwards, because autoDiggCards relies on the order when it takes cards
// from the end.
void TutorialPM::sortHand() {
    auto& hand = tutorialModel_->currentHandCards();
    std::stable_sort(hand.begin(), hand.end(),
                     [](const CardPtr& a, const CardPtr& b) { return vesk::game::CardSort::before(a, b); });
    auto& cards = cardList();
    std::stable_sort(cards.begin(), cards.end(), [](const std::shared_ptr<game::Card>& a,
                                                    const std::shared_ptr<game::Card>& b) {
        return vesk::game::CardSort::before(a, b);
    });
}

void TutorialPM::addCards() {
    auto hand = view_ ? view_->cardHand() : nullptr;
    if (!hand) return;
    sortHand();
    const auto& records = tutorialModel_->currentHandCards();
    // Lays the hand out from right to left. With a stage of 1000, a margin of 10, cards 100 wide
    // and an offset of 0.5, the last card ends at 990. x then goes to 890, its left edge, and on
    // to 840, where the next card starts and runs 50 under it.
    double x = std::trunc(app::AppConstants::stageWidth() - HAND_MARGIN);
    for (std::size_t i = records.size(); i-- > 0;) {
        auto card = createCard(records[i]);
        if (!card) continue;
        card->setAlpha(0.0);
        card->setVisible(true);
        // Added at the bottom, so a card further left lies beneath its right neighbour.
        hand->addChildAt(card, 0);
        card->zoomOut(false);
        card->setY(handY(*card, getCardBaseY()));
        const platform::Rectangle own = card->getBounds(card.get());
        const bool first = i + 1 == records.size();
        // The rightmost card is placed by its right edge, the others by their left one; this is
        // why x is moved by a full card width once, after the first card.
        card->alignPivot(first ? own.right() : 0.0, own.bottom());
        card->setX(x);
        if (first) x = std::trunc(x - card->width());
        // The delay grows with the index, so the cards appear from left to right although they are
        // made from right to left: of eight cards the leftmost starts after 0.1 seconds, the last
        // after 0.8.
        tween(shared(*card), 0.4, {{"alpha", 1.0}, {"delay", 0.1 * static_cast<double>(i + 1)}},
              platform::Transitions::EASE_IN_OUT);
        x = std::trunc(x - card->width() * cardWidthOffset());
    }
    // The controls were made in reverse, so they are put back into hand order before their
    // positions are registered.
    sortHand();
    registerCardPositions();
}

// Lends cards to the hand. No x is set here: the callers follow with showTableCards or
// makeHandCardsVisisble, which lay the hand out.
void TutorialPM::addCardsToHandFromTable(const TutorialModel::CardList& source) {
    auto hand = view_ ? view_->cardHand() : nullptr;
    if (!hand) return;
    auto& records = tutorialModel_->currentHandCards();
    for (const auto& record : source) {
        // Skips a record the hand already has, so lending the same card twice does not double it.
        if (record && !contains(records, record)) records.push_back(record);
    }
    for (const auto& record : source) {
        if (!record) continue;
        auto card = createCard(record);
        if (!card) continue;
        card->setAlpha(1.0);
        hand->addChild(card);
        card->zoomOut(false);
        card->setY(handY(*card, app::AppConstants::stageHeight() - HAND_MARGIN));
    }
    sortHand();
}

void TutorialPM::showTableCards() {
    // The layout comes first, so that the raise of the talon cards is put on top of it and is not
    // undone by it.
    layoutHandAtOnce();
    const auto& talon = tutorialModel_->tableCards();
    for (const auto& card : cardList()) {
        if (card->data() && contains(talon, card->data())) card->setY(handY(*card, getCardBaseY()) - RAISE);
    }
}

void TutorialPM::makeHandCardsVisisble() {
    // Sorted before the layout, because cards have just been added at the end of the lists.
    sortHand();
    layoutHandAtOnce();
}

void TutorialPM::removeHandCardsFromTable() {
    const auto& talon = tutorialModel_->tableCards();
    // A copy, because deleteCard takes cards out of the list being walked.
    const std::vector<std::shared_ptr<game::Card>> lent = cardList();
    for (const auto& card : lent) {
        // Matches by id, not by pointer as contains does.
        const bool fromTalon = card->data() && std::any_of(talon.begin(), talon.end(), [&card](const CardPtr& record) {
            return record && record->id() == card->data()->id();
        });
        if (fromTalon) deleteCard(card);
    }
    sortHand();
}

// --- Step 6: the bid ------------------------------------------------------------------------------------------

void TutorialPM::showDecisionPopup() {
    auto popup = view_ ? view_->decisionPopup() : nullptr;
    if (!popup) return;
    showShadow();
    // Brought up to date before it is shown, so the dialog does not open with an older state.
    popup->update(vesk::game::CurrentHand::THIRD);
    popup->showPopup();
}

void TutorialPM::hideDecisionPopup() {
    auto popup = view_ ? view_->decisionPopup() : nullptr;
    if (!popup) return;
    hideShadow();
    // init has switched the dialog's own hiding off, so a bid does not close it; this call does.
    if (auto* frame = dynamic_cast<app::AbstractPopup*>(&popup->display())) frame->hidePopup();
}

void TutorialPM::onDecisionPopup(const std::string& bid) {
    // Any other bid leaves the dialog open and the walk at step 6. A bid during a change is
    // dropped as well, so the walk cannot move two steps at once.
    if (bid != "take_cards" || !acceptsGameTrigger(6)) return;
    hideDecisionPopup();
    stepForward();
}

// --- Step 7: the burial ---------------------------------------------------------------------------------------

void TutorialPM::setUpDigging() {
    enableCardZoom();
    tutorialModel_->setCurrentState(GameState::DIGING);
    // Next may have left step 6 without a bid, with the dialog still open.
    hideDecisionPopup();
    // Coming from step 6 the hand has eight cards and the talon makes ten. Coming back from step
    // 8, cleanCardPlay has already returned the buried cards, so a hand of ten is left as it is.
    if (tutorialModel_->currentHandCards().size() <= HAND_SIZE) addCardsToHandFromTable(tutorialModel_->tableCards());
    showTableCards();
    // Registered after the talon cards are raised, so the stored places include the raise.
    registerCardPositions();
    // Moved aside before it is shown, so the chest does not appear under the drawer and then jump.
    placeDiggingBox();
    showDiggingBox();
    enableAllCards();
    enableControls();
}

void TutorialPM::startDigging() {
    tutorialModel_->setCurrentState(GameState::DIGING);
    GamePMBase::startDigging();
}

void TutorialPM::onDiggingBoxConfirm() {
    // Only keeps the user from pressing Next or Back while the chest closes; the burial itself
    // waits for onDiggingBoxHidden.
    if (auto drawer = tutorialView() ? tutorialView()->bootstrap() : nullptr) drawer->blockButtons(BootstrapButtonList::ALL);
}

void TutorialPM::onDiggingBoxHidden() {
    if (!view_ || !view_->diggingBox()) return;
    // The base's confirm has closed the box already.
    diggCardsFromChest();
    // The hand is lowered and updated before the walk moves on, as changeStep switches the
    // controls off at once.
    moveCardsDown();
    updateCardList();
    // A confirm that came during a change, or after Next left the step, buries but does not move the walk.
    if (!changing_ && currentStep_ == 7) stepForward();
}

void TutorialPM::diggCardsFromChest() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    if (!box) return;
    // Taken as a copy, since the cards are deleted while the loop runs. The chest is empty
    // afterwards, so when setUpCardPlay calls this again after a confirm, nothing is buried twice.
    const std::vector<std::shared_ptr<game::Card>> buried = box->cards();
    for (const auto& card : buried) {
        // Noted before the control is deleted: cleanCardPlay gives the cards back to the hand from
        // this list.
        if (card->data()) tutorialModel_->digingCardList().push_back(card->data());
        deleteCard(card);
    }
    box->removeAllCards();
    box->close();
}

void TutorialPM::autoDiggCards() {
    // Makes up for a burial the user skipped or left half done, taking cards from the end of the
    // hand order. Ten cards lose two, nine lose one, and a hand of eight is left alone.
    while (cardList().size() > HAND_SIZE) {
        auto weakest = cardList().back();
        if (weakest->data()) tutorialModel_->digingCardList().push_back(weakest->data());
        deleteCard(weakest);
    }
}

void TutorialPM::hideDiggingBoxAuto() {
    auto box = view_ ? view_->diggingBox() : nullptr;
    hideShadow();
    if (!box) return;
    // Slides the chest to just below the stage's bottom edge. The shadow has gone by then, even
    // where there is no chest.
    tween(shared(*box), 0.4, {{"y", app::AppConstants::stageHeight()}}, platform::Transitions::EASE_IN_OUT);
}

void TutorialPM::cleanDigging() {
    // First of all, so that a talon card lying in the chest is removed with the other talon cards
    // below, and a hand card lying there is kept. The hand is then back to its own eight.
    returnCardsFromChestToHand();
    registerDragDropBehavioursForMoving();
    hideDiggingBoxAuto();
    removeHandCardsFromTable();
    updateCardList();
    tutorialModel_->setCurrentState("");
    disableControls();
    tutorialModel_->digingCardList().clear();
    cleanCardPositions();
}

// --- Step 8: the trick ----------------------------------------------------------------------------------------

void TutorialPM::setUpCardPlay() {
    enableCardZoom();
    tutorialModel_->setCurrentState(GameState::PLAYING);
    hideIndicator();
    registerDragDropBehavioursForMoving();
    diggCardsFromChest();
    autoDiggCards();
    hideDiggingBoxAuto();
    moveCardsDown();
    auto table = view_->cardTable();
    if (table) table->cleanTable();
    // Read before the trick is cleared below, or the user's card would be lost on the way back
    // from step 9.
    if (auto played = tutorialModel_->getPlayedCardByUserPosition(PlayerPositions::FIRST)) {
        addCardsToHandFromTable({played});
    }
    makeHandCardsVisisble();
    if (table) {
        table->setCurrentPlayer(2);
        table->setPlayerRole("mazais", 0);
        table->setPlayerRole("mazais", 1);
        table->setPlayerRole("lielais", 2);
    }
    auto& trick = tutorialModel_->currentCardsInPlay();
    trick.clear();
    // Neither of these two cards is in the scripted deal, so they cannot be in the user's hand as
    // well.
    const CardPtr lead = gameAssetsController ? gameAssetsController->getCardByID("7_diamond") : nullptr;
    const CardPtr follow = gameAssetsController ? gameAssetsController->getCardByID("8_diamond") : nullptr;
    // The lead has to be played first, because updateCardAvailibility takes the front of the trick
    // as the lead. A card missing from the deck is still entered as a null, but it is not drawn.
    tutorialModel_->playCard(PlayerPositions::SECOND, lead);
    tutorialModel_->playCard(PlayerPositions::THIRD, follow);
    if (table) {
        if (lead) table->addCard(lead->img(), 0);
        if (follow) table->addCard(follow->img(), 1);
    }
    enableControls();
    // After enableControls, so that the choice made card by card has the last word.
    updateCardAvailibility();
}

void TutorialPM::cleanCardPlay() {
    auto table = view_->cardTable();
    if (table) {
        table->setCurrentPlayer(0);
        for (unsigned place = 0; place < 3; ++place) table->setPlayerRole("", place);
        table->cleanTable();
    }
    // The buried cards go back into the hand before their list is emptied, which is the only
    // record of what was buried.
    addCardsToHandFromTable(tutorialModel_->digingCardList());
    showTableCards();
    tutorialModel_->digingCardList().clear();
    tutorialModel_->currentCardsInPlay().clear();
    enableAllCards();
    disableControls();
}

void TutorialPM::updateCardAvailibility() {
    const auto& trick = tutorialModel_->currentCardsInPlay();
    const CardPtr* lead = trick.empty() ? nullptr : trick.front()->valueAs<CardPtr>();
    const auto& hand = tutorialModel_->currentHandCards();
    // False with an empty trick, a null lead, or a hand that has nothing to follow with; every
    // card may then be played.
    const bool canFollow = lead && *lead && vesk::game::CardInfo::containsNeededCard(lead->get(), hand);
    for (const auto& card : cardList()) {
        bool blocked = false;
        if (canFollow && card->data()) {
            using vesk::game::CardInfo;
            const bool trump = CardInfo::isTrump(card->data().get());
            // A trump lead blocks everything but trumps. A plain lead blocks the trumps and the
            // other suits, so a trump of the lead's own suit is blocked too.
            blocked = CardInfo::isTrump(lead->get()) ? !trump : (trump || card->data()->suit() != (*lead)->suit());
        }
        card->setBlocked(blocked);
        enableDragdropBehaviourByID(card.get(), blocked);
    }
}

void TutorialPM::playCard(const std::shared_ptr<game::Card>& card) {
    if (!card || !card->data()) return;
    // The record and the picture are used first, because deleteCard gives the control away.
    tutorialModel_->playCard(PlayerPositions::FIRST, card->data());
    if (auto table = view_ ? view_->cardTable() : nullptr) table->addCard(card->data()->img(), tablePositionByUserId("p1"));
    deleteCard(card);
    updateCardList();
}

void TutorialPM::sendCardToTable(const std::shared_ptr<game::Card>& card) {
    // The drawer waits while the card flies: the change of step starts when it has landed.
    if (auto drawer = tutorialView() ? tutorialView()->bootstrap() : nullptr) drawer->blockButtons(BootstrapButtonList::ALL);
    GamePMBase::sendCardToTable(card);
}

void TutorialPM::onCardSent(const std::shared_ptr<game::Card>& card) {
    // The base deals with the card first; then the walk moves on, unless a change is running or
    // step 8 has been left.
    GamePMBase::onCardSent(card);
    if (!changing_ && currentStep_ == 8) stepForward();
}

void TutorialPM::onCardDropped(const std::shared_ptr<game::Card>&) {
    // A sent card and a dropped one both lead to step 9. The first raises changing_, so a second
    // report does not move the walk again.
    if (acceptsGameTrigger(8)) stepForward();
}

void TutorialPM::autoPlayCard() {
    // Three pairs mean that the user's card is already down beside the two scripted ones. With
    // fewer, the first card in hand order that is not blocked is played; if all are blocked, none
    // is.
    if (tutorialModel_->currentCardsInPlay().size() >= 3) return;
    const std::vector<std::shared_ptr<game::Card>> lent = cardList();
    for (const auto& card : lent) {
        if (!card->blocked()) {
            playCard(card);
            return;
        }
    }
}

// --- Chat -----------------------------------------------------------------------------------------------------

void TutorialPM::cleanMessageBox() {
    // Takes messages from the end, so the three oldest stay: of five, index 4 goes first and then
    // index 3.
    auto list = tutorialModel_->messageList();
    while (list->length() > 3) list->removeItemAt(list->length() - 1);
}

}  // namespace vesk::screens::tutorial
