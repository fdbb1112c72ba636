#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Touch.hpp"
#include "platform/geom/Point.hpp"
#include "screens/game/behaviours/IDragDropTarget.hpp"

namespace vesk::screens::game {

// Moves one display object, its owner, under a touch that the gesture controller passes in, finds the
// registered target that the owner overlaps, and on release reports a drop on an accepting target or the end,
// putting the owner back to where and at which depth it began.
// The owner's and the targets' rectangles are compared in the stage's space, so a hand container that is moved
// away from its view's origin (the hand's bump) still meets the right target.
class DragDropBehaviour : public platform::Object {
public:
    DragDropBehaviour();

    // --- Set-up -----------------------------------------------------------------------------------------
    // clean(), then the owner is set; its parent must be an ExtendedSprite.
    void addOwner(std::shared_ptr<platform::DisplayObject> owner);
    platform::DisplayObject* owner() const { return owner_.get(); }
    // The signal of the DragDropEvent ids; null once destroyed.
    const std::shared_ptr<platform::Signal>& dispatcher() const { return dispatcher_; }
    // A blocked behaviour starts and moves nothing; blocking a running drag ends it as a release does.
    bool blocked() const { return blocked_; }
    void setBlocked(bool value);
    // Put the owner back to startPoint when a drag ends without a drop.
    bool autoReset() const { return autoReset_; }
    void setAutoReset(bool value) { autoReset_ = value; }

    // --- Targets ----------------------------------------------------------------------------------------
    // A shared list of targets.
    using Targets = std::vector<std::shared_ptr<IDragDropTarget>>;
    // Each list is unique by id, in the order added. Targets are held weakly: their view owns them, and one
    // that is gone is skipped.
    void addTarget(const std::shared_ptr<IDragDropTarget>& target);
    void addTargetList(const Targets& list);
    void addCorrectTarget(const std::shared_ptr<IDragDropTarget>& target);
    void addCorrectTargetList(const Targets& list);
    // Removes and returns the first listed target with that id, or null.
    std::shared_ptr<IDragDropTarget> removeTargetByID(const std::string& id);
    std::shared_ptr<IDragDropTarget> removeCorrectTargetByID(const std::string& id);
    // True when an accepting target has the target's id.
    bool isCorrectTarget(const IDragDropTarget* target) const;
    // The listed targets that are still alive.
    Targets targetList() const { return alive(targetList_); }
    Targets correctTargetList() const { return alive(correctTargetList_); }
    // The target overlapped at the last search, or null.
    std::shared_ptr<IDragDropTarget> currentTarget() const { return currentTarget_.lock(); }

    // --- Drag -------------------------------------------------------------------------------------------
    void onPanBegan(const platform::Touch& touch);
    void onPanChanged(const platform::Touch& touch);
    void onPanEnded(const platform::Touch* touch = nullptr);
    bool started() const { return started_; }
    // Where, and at which child index, a rejected drag puts the owner back; an END listener may change them.
    const platform::Point& startPoint() const { return startPoint_; }
    void setStartPoint(const platform::Point& p) { startPoint_ = p; }
    int currentOwnerIndex() const { return currentOwnerIndex_; }
    void setCurrentOwnerIndex(int index) { currentOwnerIndex_ = index; }

    // --- Lifetime ---------------------------------------------------------------------------------------
    // Empties both lists, start point (0, 0), no current target, unblocked, index -1, no listeners.
    void reset();
    // reset(), then autoReset off and no owner.
    void clean();
    // clean(), then the signal and the lists are dropped.
    void destroy();

private:
    void send(const std::string& id);
    void placeUnderFinger(const platform::Touch& touch);
    void searchTarget();
    using WeakTargets = std::vector<std::weak_ptr<IDragDropTarget>>;
    static Targets alive(const WeakTargets& list);
    static void addUnique(WeakTargets& list, const std::shared_ptr<IDragDropTarget>& target);
    static std::shared_ptr<IDragDropTarget> removeById(WeakTargets& list, const std::string& id);

    std::shared_ptr<platform::DisplayObject> owner_;
    std::shared_ptr<platform::Signal> dispatcher_;
    WeakTargets targetList_;
    WeakTargets correctTargetList_;
    std::weak_ptr<IDragDropTarget> currentTarget_;
    platform::Point startPoint_;
    platform::Point offset_;
    int currentOwnerIndex_ = 0;
    bool blocked_ = false;
    bool autoReset_ = false;
    bool started_ = false;
};

}  // namespace vesk::screens::game
