#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.hpp"
#include "platform/ui/ScreenNavigatorItem.hpp"
#include "platform/ui/ScreenTransition.hpp"

namespace vesk::platform {

// Shows one screen at a time out of screens registered by id, each made anew when it is shown, and changes
// between them with a transition. A change asked for while a transition runs waits for its end (the latest
// request wins). The old screen is removed and disposed when the transition ends, then "transitionComplete"
// is raised. Without a set size the navigator takes the stage's size; screens take the navigator's.
class ScreenNavigator : public Control {
public:
    // A navigator without screens.
    ScreenNavigator();

    // --- Screens ----------------------------------------------------------------------------------------
    void addScreen(const std::string& id, ScreenNavigatorItem item);
    // Forgets a screen id; the active screen of that id is cleared first.
    void removeScreen(const std::string& id);
    // Clears the active screen and forgets every id.
    void removeAllScreens();
    // True for a registered id.
    bool hasScreen(const std::string& id) const { return items_.count(id) != 0; }
    std::vector<std::string> screenIDs() const;

    // Shows the screen of an id (with the given transition, else the navigator's); gives the new screen,
    // or null for an unknown id or while the change waits for a running transition.
    DisplayObject* showScreen(const std::string& id, std::optional<ScreenTransition> transition = std::nullopt);
    // Removes the active screen.
    void clearScreen(std::optional<ScreenTransition> transition = std::nullopt);

    // The shown screen and its id (empty: none).
    const std::string& activeScreenID() const { return activeScreenID_; }
    DisplayObject* activeScreen() const { return activeScreen_.get(); }
    bool isTransitionActive() const { return transitionActive_; }

    // The transition of showScreen and clearScreen when none is given.
    const ScreenTransition& transition() const { return transition_; }
    void setTransition(ScreenTransition transition) { transition_ = std::move(transition); }

    void dispose() override;

protected:
    void draw() override;
    // Replaces the active screen by a new one of `id` (empty id: no screen) with the transition.
    DisplayObject* changeScreen(const std::string& id, const ScreenTransition& transition);
    // Runs an action now, or after the running transition when one runs.
    bool deferWhileTransitioning(std::function<void()> action);

private:
    // The navigator's size: the set one, else the stage's.
    Point navigatorSize();
    void sizeScreen(DisplayObject* screen);
    // Removes and disposes the old screen, announces the end and runs a waiting change.
    void finishTransition(std::shared_ptr<DisplayObject> oldScreen);

    std::map<std::string, ScreenNavigatorItem> items_;
    std::string activeScreenID_;
    std::shared_ptr<DisplayObject> activeScreen_;
    ScreenTransition transition_;
    bool transitionActive_ = false;
    std::function<void()> pending_;
};

}  // namespace vesk::platform
