#pragma once

#include <memory>

#include "app/view/AbstractPopup.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "screens/info/MiniRulesPage.hpp"

namespace vesk::screens::info {

// The in-game short rules at the top left: built on its first adding and kept; hiding takes it off the screen
// and each later adding slides the same content in again.
class MiniRulesPopup : public app::AbstractPopup {
public:
    // The narrowest content area on a large screen: the two tables' card labels and suit icons fit their cells.
    static constexpr double MIN_CONTENT_WIDTH = 500.0;

    MiniRulesPopup();

    // Shows the pop-up: adds it to the pop-up manager (never centred by it) unless it is there already; it builds
    // itself on the first showing and slides in. Hide it with hidePopup(); it stays built for the next show().
    void show(bool modal);

    const std::shared_ptr<platform::ScrollContainer>& scroller() const { return scroller_; }
    const std::shared_ptr<MiniRulesPage>& page() const { return page_; }

    void dispose() override;

protected:
    void initSizeData() override;
    void addContent() override;
    void onPopupHidden() override;

private:
    void onPageReady(platform::Event& event);

    std::shared_ptr<platform::ScrollContainer> scroller_;
    std::shared_ptr<MiniRulesPage> page_;
};

}  // namespace vesk::screens::info
