/*
 * Keeps the shown pop-ups in the order they were added, the last one on top, and puts each overlay
 * into the root just before its pop-up. Removal always passes through forget(): removePopUp()
 * calls it directly, and a REMOVED listener calls it when a pop-up leaves by another route.
 * setRoot() has to come before addPopUp(), which otherwise returns null. The stage's resize
 * listener is dropped with the last entry.
 */
#include "platform/ui/PopUpManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/LayoutItems.hpp"

namespace vesk::platform {

namespace {
const ListenerKey kPopUpKey{"PopUpManager.popUp"};
const ListenerKey kStageKey{"PopUpManager.stage"};
}  // namespace

PopUpManager& PopUpManager::instance() {
    static PopUpManager manager;
    return manager;
}

void PopUpManager::setRoot(const std::shared_ptr<DisplayObjectContainer>& root) {
    if (root.get() == root_.lock().get()) return;
    // Must run while root_ still names the old container, since forget() reaches the stage through
    // it to take the resize listener off.
    removeAllPopUps(false);
    root_ = root;
}

DisplayObject* PopUpManager::addPopUp(const std::shared_ptr<DisplayObject>& popUp, bool isModal, bool isCentered,
                                      OverlayFactory customOverlayFactory) {
    auto root = root_.lock();
    if (!popUp) return nullptr;
    if (!root) {
        std::fprintf(stderr, "ui: the pop-up manager has no root; the pop-up is not shown\n");
        return nullptr;
    }
    // Adding a shown pop-up again takes it out first, undisposed, so it has a single entry and
    // moves to the top.
    if (isPopUp(popUp.get())) removePopUp(popUp.get(), false);
    Entry entry;
    entry.popUp = popUp;
    entry.centered = isCentered;
    if (isModal) {
        // The pop-up's own factory goes before the shared one; if the chosen factory is empty or
        // returns null, the transparent quad is used.
        OverlayFactory factory = customOverlayFactory ? customOverlayFactory : overlayFactory;
        entry.overlay = factory ? factory() : nullptr;
        if (!entry.overlay) {
            auto quad = std::make_shared<Quad>(100.0, 100.0, 0x000000);
            quad->setAlpha(0.0);
            entry.overlay = quad;
        }
        sizeOverlay(entry.overlay.get());
        root->addChild(entry.overlay);
    }
    root->addChild(popUp);
    entries_.push_back(entry);
    // However the pop-up leaves the root, its overlay and entry go with it.
    popUp->addEventListener(Event::REMOVED, kPopUpKey, [this, raw = popUp.get()](Event& e) {
        // The target check ignores events that come from something inside the pop-up. The raw
        // pointer is captured because a shared one, stored in the pop-up's own listener, would
        // keep the pop-up alive.
        if (e.target() == raw) forget(raw);
    });
    if (isCentered) {
        popUp->addEventListener(Event::RESIZE, kPopUpKey, [this, raw = popUp.get()](Event& e) {
            if (e.target() == raw) centerPopUp(raw);
        });
        centerPopUp(popUp.get());
    }
    if (Stage* stage = root->stage()) {
        stage->addEventListener(Event::RESIZE, kStageKey, [this](Event&) { onStageResize(); });
    }
    return popUp.get();
}

void PopUpManager::removePopUp(const DisplayObject* popUp, bool dispose) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    if (it == entries_.end()) return;
    // forget() erases the entry and its reference, so this one keeps the pop-up alive until it has
    // left its parent. Since forget() also takes off the REMOVED listener, the removal below does
    // not come back here.
    auto keep = it->popUp;
    forget(popUp);
    keep->removeFromParent(dispose);
}

void PopUpManager::forget(const DisplayObject* popUp) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    if (it == entries_.end()) return;
    Entry entry = *it;
    entries_.erase(it);
    entry.popUp->removeEventListener(Event::REMOVED, kPopUpKey);
    entry.popUp->removeEventListener(Event::RESIZE, kPopUpKey);
    // The overlay is disposed with its pop-up, so a factory has to return a new object on each
    // call.
    if (entry.overlay) entry.overlay->removeFromParent(true);
    if (entries_.empty()) {
        if (auto root = root_.lock()) {
            if (Stage* stage = root->stage()) stage->removeEventListener(Event::RESIZE, kStageKey);
        }
    }
}

void PopUpManager::removeAllPopUps(bool dispose) {
    // Each removal erases from entries_, so the loop runs over a copy; a pop-up already gone by
    // its turn is skipped by removePopUp().
    auto snapshot = entries_;
    for (const auto& entry : snapshot) removePopUp(entry.popUp.get(), dispose);
}

bool PopUpManager::isPopUp(const DisplayObject* popUp) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
}

bool PopUpManager::isModal(const DisplayObject* popUp) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.popUp.get() == popUp && e.overlay != nullptr; });
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Searched from the top, with the match tested before the overlay. For A, modal B and
        // plain C, added in that order, C and B give true, and A gives false because B's overlay
        // is met first.
        if (it->popUp.get() == popUp) return true;
        if (it->overlay) return false;
    }
    return false;
}

void PopUpManager::sizeOverlay(DisplayObject* overlay) const {
    auto root = root_.lock();
    Stage* stage = root ? root->stage() : nullptr;
    if (overlay == nullptr || stage == nullptr) return;
    // The stage's corner in the root's coordinates, so the overlay still starts there when the
    // root has been moved.
    const Point origin = root->globalToLocal({0.0, 0.0});
    overlay->setPosition(origin.x, origin.y);
    overlay->setWidth(stage->stageWidth());
    overlay->setHeight(stage->stageHeight());
}

void PopUpManager::centerPopUp(DisplayObject* popUp) {
    auto root = root_.lock();
    Stage* stage = root ? root->stage() : nullptr;
    if (popUp == nullptr || stage == nullptr) return;
    LayoutItems::validate(popUp);
    const Point origin = root->globalToLocal({0.0, 0.0});
    const double w = LayoutItems::widthOf(popUp);
    const double h = LayoutItems::heightOf(popUp);
    // A pop-up 301 wide on a stage 800 wide gets round(249.5) = 250. One that is wider than the
    // stage gets a negative offset and sticks out on both sides.
    popUp->setPosition(origin.x + std::round((stage->stageWidth() - w) / 2.0),
                       origin.y + std::round((stage->stageHeight() - h) / 2.0));
}

void PopUpManager::onStageResize() {
    // Sizing and centring can run listeners that add or remove pop-ups, so the loop uses a copy,
    // which also keeps its objects alive.
    auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (entry.overlay) sizeOverlay(entry.overlay.get());
        if (entry.centered) centerPopUp(entry.popUp.get());
    }
}

}  // namespace vesk::platform
