#pragma once

#include <memory>

#include "platform/ui/Control.hpp"
#include "platform/ui/ILayout.hpp"

namespace vesk::platform {

// A container control whose children are placed by a layout (or stay where they are without one); it measures
// itself around them. An optional background skin lies behind the children and takes the group's size.
class LayoutGroup : public Control {
public:
    // A group without a layout: children keep their places.
    LayoutGroup();

    // Places the children (none: they stay where they are).
    const std::shared_ptr<ILayout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<ILayout> layout);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
    // Sets the background; the previous one is removed (not disposed: the caller may hold it).
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    void dispose() override;

protected:
    void draw() override;
    // The children that the layout places (all but the background skin).
    std::vector<DisplayObject*> layoutItems() const;

private:
    // Children added and removed are listened to symmetrically; a resize lays the group out again.
    void onChildAdded(Event& event);
    void onChildRemoved(Event& event);
    void onChildResize(Event& event);
    void onLayoutChange(Event& event);

    std::shared_ptr<ILayout> layout_;
    std::shared_ptr<DisplayObject> backgroundSkin_;
    bool layingOut_ = false;
};

}  // namespace vesk::platform
