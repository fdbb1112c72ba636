/*
 * Lends drag behaviours and hand cards out of the model's two pools and keeps a list of what is
 * lent. An item taken from a pool goes to the end of its list; giving it back cleans it, takes it
 * off the list and only then returns it to the pool. Lists and pools live in the model, so a model
 * has to be set first: without one, borrowing gives null, returning does nothing and the lists
 * read as empty.
 */
#include "screens/game/presentation/GameViewAssetsController.hpp"

#include <algorithm>
#include <iostream>

#include "foundation/injection/Injector.hpp"

namespace vesk::screens::game {

void GameViewAssetsController::initInject() {
    setModel(foundation::Injector::getInstance().injectById<GameViewAssetsModel>(GameViewAssetsModel::ID));
}

void GameViewAssetsController::setModel(std::shared_ptr<GameViewAssetsModel> model) {
    // Null is accepted and switches lending off; a model that is set again is initialised again.
    model_ = std::move(model);
    if (model_) model_->init();
}

std::shared_ptr<DragDropBehaviour> GameViewAssetsController::getDragDropBehaviour() {
    if (!model_) return nullptr;
    auto item = model_->dragDropBehavioPool().getItem();
    if (!item) {
        std::cerr << "vesk: no drag behaviour left to lend: all " << GameViewAssetsModel::POOL_SIZE
                  << " are in use\n";
        return nullptr;
    }
    // Blocked on every loan, because a single return does not block it; the borrower has to
    // unblock it before use.
    item->setBlocked(true);
    model_->dragDropBehaviouList().push_back(item);
    return item;
}

void GameViewAssetsController::returnDragDropBehaviour(const std::shared_ptr<DragDropBehaviour>& item) {
    if (!model_ || !item) return;
    auto& list = model_->dragDropBehaviouList();
    const auto it = std::find(list.begin(), list.end(), item);
    // Only a lent behaviour goes back: one given back twice would be lent twice.
    if (it == list.end()) return;
    // The caller's reference may be the list's own element, which the erase shifts: hold the item first.
    const std::shared_ptr<DragDropBehaviour> held = item;
    held->clean();
    list.erase(it);
    model_->dragDropBehavioPool().returnItem(held);
}

const std::vector<std::shared_ptr<DragDropBehaviour>>& GameViewAssetsController::dragDropBehaviouList() const {
    return model_ ? model_->dragDropBehaviouList() : noBehaviours_;
}

std::shared_ptr<Card> GameViewAssetsController::getCard() {
    if (!model_) return nullptr;
    auto item = model_->cardPoll().getItem();
    if (!item) {
        std::cerr << "vesk: no hand card left to lend: all " << GameViewAssetsModel::POOL_SIZE << " are in use\n";
        return nullptr;
    }
    model_->cardList().push_back(item);
    return item;
}

void GameViewAssetsController::returnCard(const std::shared_ptr<Card>& item) {
    if (!model_ || !item) return;
    auto& list = model_->cardList();
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // The caller's reference may be the list's own element, which the erase shifts: hold the item first.
    const std::shared_ptr<Card> held = item;
    held->clean();
    // Erasing keeps the order of the rest: with A, B and C lent, returning B leaves A, C.
    list.erase(it);
    model_->cardPoll().returnItem(held);
}

// The list is the live one, so reordering it reorders the loans; returns search by pointer and do
// not depend on the order.
std::vector<std::shared_ptr<Card>>& GameViewAssetsController::cardList() {
    return model_ ? model_->cardList() : noCards_;
}

void GameViewAssetsController::reset() {
    returnAllCards();
    returnAllDragDropBehaviours();
}

void GameViewAssetsController::returnAllDragDropBehaviours() {
    if (!model_) return;
    auto lent = std::move(model_->dragDropBehaviouList());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The loop walks
    // the local copy, so a single return made meanwhile finds nothing and cannot pool an item
    // twice.
    model_->dragDropBehaviouList().clear();
    for (auto& item : lent) {
        item->clean();
        item->setBlocked(true);
        model_->dragDropBehavioPool().returnItem(item);
    }
}

void GameViewAssetsController::returnAllCards() {
    if (!model_) return;
    auto lent = std::move(model_->cardList());
    model_->cardList().clear();
    for (auto& item : lent) {
        item->clean();
        model_->cardPoll().returnItem(item);
    }
}

}  // namespace vesk::screens::game
