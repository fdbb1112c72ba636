#pragma once

#include <memory>

#include "app/view/AbstractPopup.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "screens/menu/SingleGameContent.hpp"

namespace vesk::screens::menu {

// The new-game dialog: the frame, titled like the main menu's single-player button, around a vertically
// scrolling container that holds the form. The main menu adds it to the pop-up manager as a modal pop-up that
// the manager does not centre; the frame centres itself.
class SingleGame : public app::AbstractPopup {
public:
    SingleGame();

    const std::shared_ptr<platform::ScrollContainer>& scroller() const { return scroller_; }
    const std::shared_ptr<SingleGameContent>& content() const { return content_; }

    // Releases the frame, the form and the scroll container.
    void dispose() override;

protected:
    void addContent() override;

private:
    // The form is built and sized: the frame fits around it and slides in.
    void onContentReady(platform::Event& event);

    std::shared_ptr<platform::ScrollContainer> scroller_;
    std::shared_ptr<SingleGameContent> content_;
};

}  // namespace vesk::screens::menu
