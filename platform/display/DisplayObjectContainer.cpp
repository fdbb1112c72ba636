/*
 * Keeps an ordered list of shared child pointers, each paired with the child's parent_ back
 * pointer, and runs the tree operations over that list. Adding and removing dispatch events whose
 * listeners may change the tree in the middle of the operation, so the code looks up positions and
 * parents again after them. Broadcasts, hit tests and rendering work from a copy taken at the
 * start. Hit tests walk it from the last child to the first, rendering from the first to the last.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"

namespace vesk::platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other shared pointers, so their back pointers
    // must not keep its address.
    for (auto& child : children_) child->parent_ = nullptr;
}

DisplayObject* DisplayObjectContainer::addChildAt(const Ptr& child, int index) {
    if (!child) return nullptr;
    // The ancestor test also holds for the container itself; without it the tree could contain a
    // cycle and recursive walks would not end.
    if (child->isAncestorOf(this)) {
        std::fprintf(stderr, "display: a container cannot be added to itself or to one of its children\n");
        return child.get();
    }
    if (child->parent_ == this) {
        // A child already here is only reordered: no events are raised, and setChildIndex clamps
        // the index. With three children, index 3 ends up as 2.
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (index < 0 || index > numChildren()) {
        std::fprintf(stderr, "display: child index %d out of range 0..%d, added on top\n", index, numChildren());
        index = numChildren();
    }
    Ptr keep = child;
    child->removeFromParent();
    // A listener of the removal may have changed this container: keep the index valid.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, child);
    // The list and parent_ are both updated before ADDED goes out, so listeners find the child in
    // place and the event can bubble through this container.
    child->parent_ = this;
    changed();
    child->dispatchEventWith(Event::ADDED, true);
    // An ADDED listener may have moved the child away again, so the stage event is sent only if it
    // still belongs here.
    if (child->parent_ == this && stage() != nullptr) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->broadcastEventWith(Event::ADDED_TO_STAGE);
        } else {
            child->dispatchEventWith(Event::ADDED_TO_STAGE);
        }
    }
    return child.get();
}

DisplayObject* DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    // Looking the child up first means that an object which is not a direct child gives null
    // without the message removeChildAt prints.
    const int index = getChildIndex(child);
    if (index < 0) return nullptr;
    Ptr removed = removeChildAt(index, dispose);
    return removed.get();
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        std::fprintf(stderr, "display: no child at index %d to remove\n", index);
        return nullptr;
    }
    Ptr child = children_[static_cast<std::size_t>(index)];
    // Both removal events go out while the child is still attached, so REMOVED can bubble up
    // through this container and listeners can still see the old parent.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage() != nullptr) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->broadcastEventWith(Event::REMOVED_FROM_STAGE);
        } else {
            child->dispatchEventWith(Event::REMOVED_FROM_STAGE);
        }
    }
    // The listeners may have moved the child; remove it from wherever it is now.
    auto it = std::find(children_.begin(), children_.end(), child);
    // When a listener has already taken the child out, parent_ is left alone because it may now
    // point to another container.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    changed();
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    beginIndex = std::max(beginIndex, 0);
    // Each removal shifts the rest down, so the same index is removed repeatedly. With five
    // children and the range 1 to 3, index 1 is removed three times and the former children 0 and
    // 4 stay. The second condition ends the loop if listeners have shortened the list below
    // beginIndex.
    for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i) removeChildAt(beginIndex, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const { return getChildPtrAt(index).get(); }

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildPtrAt(int index) const {
    // With four children, -1 becomes 3, while -5 becomes -1 and gives null.
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (child == nullptr) return -1;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) {
        std::fprintf(stderr, "display: setChildIndex on an object that is not a child\n");
        return;
    }
    // The child was found, so there is at least one and the upper bound of the clamp cannot be
    // negative.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == old) return;
    Ptr keep = children_[static_cast<std::size_t>(old)];
    // The index is the final position, counted after the erase: moving A to 2 in A, B, C, D leaves
    // B, C, D and then B, C, A, D.
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
    changed();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    const int ia = getChildIndex(a);
    const int ib = getChildIndex(b);
    if (ia < 0 || ib < 0) {
        std::fprintf(stderr, "display: swapChildren on an object that is not a child\n");
        return;
    }
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
        std::fprintf(stderr, "display: swapChildrenAt with an index out of range\n");
        return;
    }
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
    changed();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // Collect first: listeners may change the tree while the event travels.
    std::vector<std::shared_ptr<Object>> keep;
    std::vector<DisplayObject*> nodes;
    auto collect = [&](auto&& self, DisplayObject* node) -> void {
        // A node is recorded before its children, so the event reaches a container ahead of its
        // descendants.
        nodes.push_back(node);
        keep.push_back(node->sharedSelf());
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(node)) {
            for (const auto& child : c->children_) self(self, child.get());
        }
    };
    collect(collect, this);
    for (DisplayObject* node : nodes) {
        Event copy = event;  // each object is the target of its own dispatch
        node->dispatchEvent(copy);
    }
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, const std::any& data) {
    // The event must not bubble, or an ancestor would hear it again for each object below it.
    Event event(type, false, data);
    broadcastEvent(event);
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) return DisplayObject::getBounds(targetSpace);
    Rectangle result;
    bool first = true;
    for (const auto& child : children_) {
        const Rectangle r = child->getBounds(targetSpace);
        // The first child seeds the union; starting from a default rectangle could pull it into
        // the result. Bounds of {10, 10, 20, 20} and {40, 5, 10, 10} join to {10, 5, 40, 25}.
        if (first) {
            result = r;
            first = false;
        } else {
            const double l = std::min(result.x, r.x);
            const double t = std::min(result.y, r.y);
            result = {l, t, std::max(result.right(), r.right()) - l, std::max(result.bottom(), r.bottom()) - t};
        }
    }
    return result;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Front to back; a snapshot so that a hit test never sees a half-changed list.
    auto snapshot = children_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        DisplayObject* child = it->get();
        if (forTouch && !child->visible()) continue;
        // The point arrives in this container's space, and the inverse of the child's matrix takes
        // it into the child's.
        const Point p = child->transformationMatrix().inverted().transformPoint(localPoint);
        if (DisplayObject* hit = child->hitTest(p, forTouch)) return touchGroup_ && forTouch ? this : hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    auto snapshot = children_;
    for (const auto& child : snapshot) {
        // A skipped child takes its whole subtree with it, since nothing below it could show.
        if (!child->visible() || child->alpha() <= 0.0 || child->scaleX() == 0.0 || child->scaleY() == 0.0) continue;
        painter.pushObject(*child);
        child->render(painter);
        painter.popObject();
    }
}

void DisplayObjectContainer::dispose() {
    // The list is emptied first, so code run by a child's dispose already sees a container without
    // children. No removal events are raised here.
    auto snapshot = std::move(children_);
    children_.clear();
    for (auto& child : snapshot) {
        child->dispose();
        child->parent_ = nullptr;
    }
    DisplayObject::dispose();
}

}  // namespace vesk::platform
