/*
 * Keeps factories by id and swaps the one live screen for the next in two steps. changeScreen
 * makes, sizes and adds the new screen and starts the transition; finishTransition, reached
 * through the transition's callback, removes and disposes the old one. In between both screens are
 * children of the navigator. transitionActive_ marks that span: a show or clear that arrives
 * during it is stored in pending_, and finishTransition runs it.
 */
#include "platform/ui/ScreenNavigator.hpp"

#include <cstdio>

#include "platform/display/Stage.hpp"
#include "platform/ui/IScreen.hpp"
#include "platform/ui/LayoutItems.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::platform {

ScreenNavigator::ScreenNavigator() = default;

void ScreenNavigator::addScreen(const std::string& id, ScreenNavigatorItem item) { items_[id] = std::move(item); }

void ScreenNavigator::removeScreen(const std::string& id) {
    // The empty transition completes at once, so the screen is gone when this returns, unless a
    // transition is running: then the clear waits in pending_.
    if (id == activeScreenID_) clearScreen(ScreenTransition{});
    items_.erase(id);
}

void ScreenNavigator::removeAllScreens() {
    clearScreen(ScreenTransition{});
    items_.clear();
}

std::vector<std::string> ScreenNavigator::screenIDs() const {
    std::vector<std::string> ids;
    // Ids come out in the map's sorted order, not in the order they were added.
    for (const auto& [id, item] : items_) ids.push_back(id);
    return ids;
}

DisplayObject* ScreenNavigator::showScreen(const std::string& id, std::optional<ScreenTransition> transition) {
    if (!hasScreen(id)) {
        std::fprintf(stderr, "ui: no screen registered as \"%s\"\n", id.c_str());
        return nullptr;
    }
    // An empty ScreenTransition counts as given and forces an immediate change; only nullopt falls
    // back to transition_. The lambda below copies id and t because a stored action outlives this
    // call.
    const ScreenTransition t = transition ? *transition : transition_;
    if (deferWhileTransitioning([this, id, t] { changeScreen(id, t); })) return nullptr;
    return changeScreen(id, t);
}

void ScreenNavigator::clearScreen(std::optional<ScreenTransition> transition) {
    const ScreenTransition t = transition ? *transition : transition_;
    if (deferWhileTransitioning([this, t] { changeScreen("", t); })) return;
    changeScreen("", t);
}

// True means the action was stored and the caller must change nothing now. False means it was not
// run, and the caller makes the change itself.
bool ScreenNavigator::deferWhileTransitioning(std::function<void()> action) {
    if (!transitionActive_) return false;
    pending_ = std::move(action);
    return true;
}

DisplayObject* ScreenNavigator::changeScreen(const std::string& id, const ScreenTransition& transition) {
    if (disposed()) return nullptr;
    std::shared_ptr<DisplayObject> oldScreen = activeScreen_;
    std::shared_ptr<DisplayObject> newScreen;
    if (!id.empty()) {
        auto it = items_.find(id);
        // A change that waited looks its id up again here, as the id may have been removed
        // meanwhile; the active screen then stays.
        if (it == items_.end()) return nullptr;
        newScreen = it->second.createScreen();
        if (!newScreen) {
            std::fprintf(stderr, "ui: the item of screen \"%s\" made no screen\n", id.c_str());
            return nullptr;
        }
        // Id and owner are set before addChild, so the screen already has them when it joins the
        // display tree.
        if (auto* screen = dynamic_cast<IScreen*>(newScreen.get())) {
            screen->setScreenID(id);
            screen->setOwner(this);
        }
        sizeScreen(newScreen.get());
        addChild(newScreen);
    }
    // Set before the start event, so its listeners already read the new screen and id.
    activeScreen_ = newScreen;
    activeScreenID_ = newScreen ? id : std::string();
    // Clearing when nothing is shown raises no events.
    if (oldScreen || newScreen) {
        transitionActive_ = true;
        dispatchEventWith(UIEventType::TRANSITION_START);
        auto weak = std::weak_ptr<ScreenNavigator>(std::static_pointer_cast<ScreenNavigator>(
            std::dynamic_pointer_cast<Control>(sharedSelf())));
        // The callback may come after the navigator is gone; the weak pointer detects that.
        // hasOwner tells this from a navigator that had no shared owner to begin with, whose weak
        // pointer is expired from the start. Capturing oldScreen keeps it alive while it is
        // animated.
        auto complete = [this, weak, hasOwner = !weak.expired(), oldScreen]() {
            if (hasOwner && weak.expired()) return;
            finishTransition(oldScreen);
        };
        if (transition) {
            transition(oldScreen.get(), newScreen.get(), complete);
        } else {
            complete();
        }
    }
    return newScreen.get();
}

// Ends the change that changeScreen began. dispose() lowers the flag too, so a callback that
// arrives after it stops at the first check.
void ScreenNavigator::finishTransition(std::shared_ptr<DisplayObject> oldScreen) {
    if (!transitionActive_) return;  // a transition that calls back twice ends once
    if (oldScreen && oldScreen != activeScreen_) {
        if (auto* screen = dynamic_cast<IScreen*>(oldScreen.get())) screen->setOwner(nullptr);
        if (oldScreen->parent() == this) removeChild(oldScreen.get());
        oldScreen->dispose();
    }
    // Lowered before the event, so a listener that shows another screen starts it at once instead
    // of having it deferred.
    transitionActive_ = false;
    if (disposed()) return;
    dispatchEventWith(UIEventType::TRANSITION_COMPLETE);
    if (pending_) {
        // Moved out first, since the action may start a transition during which a new request is
        // stored in pending_.
        auto next = std::move(pending_);
        pending_ = nullptr;
        next();
    }
}

// Off the stage both sizes start at 0 before the clamps are applied.
Point ScreenNavigator::navigatorSize() {
    double w = 0.0;
    double h = 0.0;
    if (Stage* s = stage()) {
        w = s->stageWidth();
        h = s->stageHeight();
    }
    return {clampWidth(w), clampHeight(h)};
}

void ScreenNavigator::sizeScreen(DisplayObject* screen) {
    if (screen == nullptr) return;
    // Only controls are resized; a plain display object keeps its own size.
    if (auto* control = dynamic_cast<Control*>(screen)) {
        const Point size = navigatorSize();
        control->setSize(size.x, size.y);
    }
}

// Resizes the active screen along with the navigator; a screen on its way out keeps the size it
// had.
void ScreenNavigator::draw() {
    const Point size = navigatorSize();
    saveMeasurements(size.x, size.y);
    sizeScreen(activeScreen_.get());
}

void ScreenNavigator::dispose() {
    pending_ = nullptr;
    if (activeScreen_) {
        // A screen that someone else still holds must not keep a pointer to this navigator.
        if (auto* screen = dynamic_cast<IScreen*>(activeScreen_.get())) screen->setOwner(nullptr);
    }
    activeScreen_.reset();
    activeScreenID_.clear();
    transitionActive_ = false;
    items_.clear();
    Control::dispose();
}

}  // namespace vesk::platform
