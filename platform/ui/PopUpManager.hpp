#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"

namespace vesk::platform {

// Shows pop-ups above everything else in one root container: optionally modal (an overlay under the pop-up
// takes every touch aimed at what lies below) and centred on the stage (again whenever the pop-up or the
// stage changes size). A pop-up removed from the root in any way takes its overlay with it.
class PopUpManager {
public:
    // Makes a modal overlay.
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // The modal overlay of every pop-up without an overlay factory of its own (the theme sets it); when empty,
    // an invisible full-stage quad.
    static inline OverlayFactory overlayFactory;

    // The app's pop-up manager.
    static PopUpManager& instance();

    // The container that holds the pop-ups (the root view's pop-up layer); held weakly.
    std::shared_ptr<DisplayObjectContainer> root() const { return root_.lock(); }
    void setRoot(const std::shared_ptr<DisplayObjectContainer>& root);

    // Adds a pop-up on top; gives it back, or null when there is no root to add it to.
    DisplayObject* addPopUp(const std::shared_ptr<DisplayObject>& popUp, bool isModal = true, bool isCentered = true,
                            OverlayFactory customOverlayFactory = {});
    // Removes a pop-up and its overlay, disposing the pop-up when asked; nothing for another object.
    void removePopUp(const DisplayObject* popUp, bool dispose = false);
    // Removes every pop-up.
    void removeAllPopUps(bool dispose = false);
    // True for an object shown by the manager.
    bool isPopUp(const DisplayObject* popUp) const;
    // True when no modal pop-up lies above this one.
    bool isTopLevelPopUp(const DisplayObject* popUp) const;
    // True for a pop-up shown with an overlay.
    bool isModal(const DisplayObject* popUp) const;
    // Places the pop-up in the middle of the stage (a control is validated first, so its size is known).
    void centerPopUp(DisplayObject* popUp);
    // Number of pop-ups shown.
    std::size_t popUpCount() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<DisplayObject> popUp;
        std::shared_ptr<DisplayObject> overlay;
        bool centered = false;
    };

    PopUpManager() = default;
    // Drops a pop-up's entry and disposes its overlay.
    void forget(const DisplayObject* popUp);
    // Makes an overlay cover the stage.
    void sizeOverlay(DisplayObject* overlay) const;
    // Overlays and centred pop-ups follow the stage's size.
    void onStageResize();

    std::weak_ptr<DisplayObjectContainer> root_;
    std::vector<Entry> entries_;
};

}  // namespace vesk::platform
