#pragma once

#include <memory>

#include "app/view/AbstractPopup.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace vesk::screens::game {

// A dialog frame whose content scrolls vertically inside the content area: once the content is ready, the area
// shrinks to the content's size (never beyond the area) and the frame is finalised; the content is centred
// across the area by its w whenever the frame places its parts.
class ScrolledContentPopup : public app::AbstractPopup {
public:
    const std::shared_ptr<platform::ScrollContainer>& scroller() const { return scroller_; }

    // Disposes the content and the scroll container, then the frame.
    void dispose() override;

protected:
    // Makes the scroll container, vertical scrolling always on, horizontal off.
    void addScroller();
    // Puts a content into the scroll container sized to the content area, replacing and disposing one there; the
    // content builds itself on being added, and the frame is finalised when it announces that it is ready.
    void setScrolledContent(std::shared_ptr<foundation::ExtendedSprite> content);
    void positionParts() override;

private:
    void onContentReady(platform::Event& event);

    std::shared_ptr<platform::ScrollContainer> scroller_;
    std::shared_ptr<foundation::ExtendedSprite> content_;
};

}  // namespace vesk::screens::game
