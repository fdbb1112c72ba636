/*
 * Drags one display object under the finger and reports each stage through a signal. onPanBegan
 * remembers position, depth and grip, onPanChanged moves the object and looks for a target beneath
 * it, and onPanEnded either announces a drop or sends the object back. One list holds the targets
 * that can be hovered, a second those that accept a drop; both hold weak references and compare by
 * ID. Listeners may block, reset or destroy the behaviour during a signal, so the owner is kept
 * alive and tested again after sending.
 */
#include "screens/game/behaviours/DragDropBehaviour.hpp"

#include <cmath>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "screens/game/behaviours/DragDropEvent.hpp"

namespace vesk::screens::game {

DragDropBehaviour::DragDropBehaviour() : dispatcher_(std::make_shared<platform::Signal>()) {}

void DragDropBehaviour::addOwner(std::shared_ptr<platform::DisplayObject> owner) {
    // Wipes targets, listeners and the auto-reset flag as well, so all of these must be set after
    // the owner, not before.
    clean();
    owner_ = std::move(owner);
}

void DragDropBehaviour::setBlocked(bool value) {
    if (value == blocked_) return;
    blocked_ = value;
    // Blocking in mid-drag finishes the drag as if the finger had lifted, so it can end in a drop
    // too.
    if (blocked_ && started_) onPanEnded();
}

// --- Targets ------------------------------------------------------------------------------------------------

DragDropBehaviour::Targets DragDropBehaviour::alive(const WeakTargets& list) {
    Targets out;
    for (const auto& weak : list) {
        if (auto t = weak.lock()) out.push_back(std::move(t));
    }
    return out;
}

void DragDropBehaviour::addUnique(WeakTargets& list, const std::shared_ptr<IDragDropTarget>& target) {
    if (!target) return;
    for (const auto& weak : list) {
        auto t = weak.lock();
        // The first target with an ID wins and a later one is ignored. An expired entry does not
        // count, so its ID can be added again.
        if (t && t->dragDropTargetID() == target->dragDropTargetID()) return;
    }
    list.push_back(target);
}

std::shared_ptr<IDragDropTarget> DragDropBehaviour::removeById(WeakTargets& list, const std::string& id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        auto t = it->lock();
        if (t && t->dragDropTargetID() == id) {
            list.erase(it);
            return t;
        }
    }
    return nullptr;
}

void DragDropBehaviour::addTarget(const std::shared_ptr<IDragDropTarget>& target) { addUnique(targetList_, target); }

void DragDropBehaviour::addTargetList(const Targets& list) {
    for (const auto& t : list) addTarget(t);
}

void DragDropBehaviour::addCorrectTarget(const std::shared_ptr<IDragDropTarget>& target) {
    addUnique(correctTargetList_, target);
}

void DragDropBehaviour::addCorrectTargetList(const Targets& list) {
    for (const auto& t : list) addCorrectTarget(t);
}

std::shared_ptr<IDragDropTarget> DragDropBehaviour::removeTargetByID(const std::string& id) {
    return removeById(targetList_, id);
}

std::shared_ptr<IDragDropTarget> DragDropBehaviour::removeCorrectTargetByID(const std::string& id) {
    return removeById(correctTargetList_, id);
}

bool DragDropBehaviour::isCorrectTarget(const IDragDropTarget* target) const {
    if (!target) return false;
    for (const auto& weak : correctTargetList_) {
        auto t = weak.lock();
        if (t && t->dragDropTargetID() == target->dragDropTargetID()) return true;
    }
    return false;
}

// --- Drag ---------------------------------------------------------------------------------------------------

void DragDropBehaviour::send(const std::string& id) {
    // The signal stays alive through its own dispatch even if a listener destroys the behaviour.
    if (auto signal = dispatcher_) signal->dispatch(id, this);
}

void DragDropBehaviour::onPanBegan(const platform::Touch& touch) {
    if (started_ || blocked_ || !owner_) return;
    // The depth handling needs an ExtendedSprite as parent; under any other parent the drag does
    // not start.
    auto* parent = dynamic_cast<foundation::ExtendedSprite*>(owner_->parent());
    if (!parent) return;
    auto keep = owner_;
    started_ = true;
    startPoint_ = platform::Point{owner_->x(), owner_->y()};
    const platform::Point at = touch.getLocation(parent);
    // The grip is stored without a sign; placeUnderFinger() picks the direction from the pivot.
    offset_ = platform::Point{std::abs(at.x - owner_->x()), std::abs(at.y - owner_->y())};
    // Read before bringToFront() changes it, as onPanEnded() needs the old depth.
    currentOwnerIndex_ = parent->getChildIndex(owner_.get());
    parent->bringToFront(owner_.get());
    send(DragDropEvent::START);
    // A START listener may have moved the owner to another parent or removed it, so the parent is
    // looked up afresh.
    if (owner_ && owner_->parent()) placeUnderFinger(touch);
}

void DragDropBehaviour::placeUnderFinger(const platform::Touch& touch) {
    const platform::Point at = touch.getLocation(owner_->parent());
    // With a zero pivot, an owner at x 100 gripped at 130 has offset 30 and goes to 120 when the
    // finger is at 150. With any other pivot the finger is taken to be left of x: gripped at 80,
    // offset 20, it goes to 170.
    owner_->setX(owner_->pivotX() == 0.0 ? at.x - offset_.x : at.x + offset_.x);
    owner_->setY(owner_->pivotY() == 0.0 ? at.y - offset_.y : at.y + offset_.y);
}

void DragDropBehaviour::onPanChanged(const platform::Touch& touch) {
    if (!started_ || blocked_ || !owner_ || !owner_->parent() || !dispatcher_) return;
    auto keep = owner_;
    placeUnderFinger(touch);
    searchTarget();
    send(DragDropEvent::MOVE);
}

void DragDropBehaviour::searchTarget() {
    if (!owner_->stage() || !owner_->parent()) return;
    // Both rectangles in the stage's space: the hand container need not sit at its view's origin.
    const platform::Rectangle own = owner_->getBounds(nullptr);
    auto current = currentTarget_.lock();
    // The first target in list order that touches the owner wins, so the order of adding settles
    // overlaps. Passing straight from one target to another sends OVER for the new one and no OUT
    // for the old.
    for (const auto& weak : targetList_) {
        auto target = weak.lock();
        auto* object = dynamic_cast<platform::DisplayObject*>(target.get());
        if (!object || !object->parent()) continue;
        if (!object->getBounds(nullptr).intersects(own)) continue;
        if (target != current) {
            currentTarget_ = target;
            send(DragDropEvent::OVER);
        }
        // Leaving the loop right after the signal matters, because an OVER listener may have
        // changed the list.
        return;
    }
    if (current) {
        currentTarget_.reset();
        send(DragDropEvent::OUT);
    }
}

void DragDropBehaviour::onPanEnded(const platform::Touch*) {
    if (!started_ || !owner_ || !owner_->parent()) return;
    auto keep = owner_;
    // Cleared before any signal, so a listener that blocks the behaviour does not enter this
    // method again.
    started_ = false;
    auto current = currentTarget_.lock();
    // The decision rests on the target found by the last move. After DROP neither position nor
    // depth is restored; placing the object is left to the listeners.
    if (current && isCorrectTarget(current.get())) {
        send(DragDropEvent::DROP);
        return;
    }
    send(DragDropEvent::END);
    if (!owner_) return;
    if (autoReset_) owner_->setPosition(startPoint_.x, startPoint_.y);
    if (auto* parent = owner_->parent()) {
        const int highest = parent->numChildren() - 1;
        // Siblings may have left during the drag: with a remembered index of 7 and five children
        // remaining, the owner goes to 4. An index of -1, left by reset(), changes nothing.
        if (currentOwnerIndex_ > highest) {
            parent->setChildIndex(owner_.get(), highest);
        } else if (currentOwnerIndex_ >= 0) {
            parent->setChildIndex(owner_.get(), currentOwnerIndex_);
        }
    }
    send(DragDropEvent::RESET_COMPLETED);
}

// --- Lifetime -----------------------------------------------------------------------------------------------

void DragDropBehaviour::reset() {
    // Keeps the owner, the auto-reset flag and a running drag; clean() drops those as well.
    // blocked_ is set directly, so no signal goes out.
    targetList_.clear();
    correctTargetList_.clear();
    startPoint_ = platform::Point{0.0, 0.0};
    currentTarget_.reset();
    blocked_ = false;
    currentOwnerIndex_ = -1;
    if (dispatcher_) dispatcher_->removeAll();
}

void DragDropBehaviour::clean() {
    reset();
    autoReset_ = false;
    started_ = false;
    owner_.reset();
}

void DragDropBehaviour::destroy() {
    clean();
    // From here on send() does nothing, since no new signal is made.
    dispatcher_.reset();
}

}  // namespace vesk::screens::game
