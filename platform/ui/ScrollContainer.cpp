/*
 * Redirects child calls to an inner layout group that serves as the scroller's view port, and asks
 * for a new measurement when that content changes.
 */
#include "platform/ui/ScrollContainer.hpp"

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

ScrollContainer::ScrollContainer() : group_(std::make_shared<LayoutGroup>()) {
    setViewPort(group_);
    // The content's own size changes (a child that resizes) reach the scroller.
    group_->addEventListener(Event::RESIZE, "ScrollContainer.content", [this](Event& e) {
        // Events whose target is another object are ignored; only the group's own resize counts.
        if (e.target() == group_.get()) invalidate(INVALIDATION_FLAG_SIZE);
    });
}

std::shared_ptr<IStyleProvider> ScrollContainer::defaultStyleProvider() const { return globalStyleProvider; }

DisplayObject* ScrollContainer::addChild(const Ptr& child) {
    DisplayObject* added = group_->addChild(child);
    // More content can change the scroll range, which draw() works out again only on a flag other
    // than SCROLL.
    invalidate(INVALIDATION_FLAG_SIZE);
    return added;
}

DisplayObject* ScrollContainer::addChildAt(const Ptr& child, int index) {
    DisplayObject* added = group_->addChildAt(child, index);
    invalidate(INVALIDATION_FLAG_SIZE);
    return added;
}

DisplayObject* ScrollContainer::removeChild(const DisplayObject* child, bool dispose) {
    DisplayObject* removed = group_->removeChild(child, dispose);
    // Null from the group means the child is not in the content, so the scroller's own children
    // are tried.
    if (removed == nullptr) removed = Scroller::removeChild(child, dispose);
    invalidate(INVALIDATION_FLAG_SIZE);
    return removed;
}

int ScrollContainer::numContentChildren() const { return group_->numChildren(); }

}  // namespace vesk::platform
