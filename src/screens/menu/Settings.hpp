#pragma once

#include <memory>

#include "app/view/AbstractPopup.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "screens/menu/SettingsContent.hpp"

namespace vesk::screens::menu {

// The settings dialog: the language form in a scroll container, titled "Settings".
class Settings : public app::AbstractPopup {
public:
    // Inner padding of the scroll container on every side.
    static constexpr double PADDING = 15.0;

    Settings();

    const std::shared_ptr<SettingsContent>& content() const { return content_; }
    const std::shared_ptr<platform::ScrollContainer>& scroller() const { return scroller_; }

    // Releases the form and the scroll container, then the frame.
    void dispose() override;

protected:
    void addContent() override;

private:
    void onContentReady(platform::Event& event);

    std::shared_ptr<platform::ScrollContainer> scroller_;
    std::shared_ptr<SettingsContent> content_;
};

}  // namespace vesk::screens::menu
