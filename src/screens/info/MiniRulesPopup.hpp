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
    MiniRulesPopup();

    // Adds the pop-up to the pop-up manager (never centred by it) unless it is there already.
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
