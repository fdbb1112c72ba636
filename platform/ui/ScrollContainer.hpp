#pragma once

#include <memory>

#include "platform/ui/ILayout.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/Scroller.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A scroller whose content is a layout group: children added to it go into the scrolled content.
class ScrollContainer : public Scroller {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    // An empty container; give it a size and a layout.
    ScrollContainer();

    // Adds to the scrolled content (not to the scroller's own parts).
    DisplayObject* addChild(const Ptr& child);
    DisplayObject* addChildAt(const Ptr& child, int index);
    // Removes from the content (or from the scroller's own parts).
    DisplayObject* removeChild(const DisplayObject* child, bool dispose = false);
    // Number of children in the content.
    int numContentChildren() const;
    // The group holding the content.
    LayoutGroup* content() const { return group_.get(); }
    void setLayout(std::shared_ptr<ILayout> layout) { group_->setLayout(std::move(layout)); }

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;

private:
    std::shared_ptr<LayoutGroup> group_;
};

}  // namespace vesk::platform
