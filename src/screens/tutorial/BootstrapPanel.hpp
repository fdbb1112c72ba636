#pragma once

#include <memory>
#include <string>

#include "app/controller/StyleController.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollText.hpp"
#include "screens/tutorial/BootstrapPanelBase.hpp"

namespace vesk::screens::tutorial {

// The tutorial's instruction drawer: a headline and a scrolling instruction text above the drawer's buttons,
// never taller than the stage (a long text scrolls inside it).
class BootstrapPanel : public BootstrapPanelBase {
public:
    BootstrapPanel() = default;

    void changeText(const std::string& headlineTextID, const std::string& contentTextID) override;

    const std::shared_ptr<platform::Label>& header() const { return header_; }
    const std::shared_ptr<platform::ScrollText>& txt() const { return txt_; }

    void dispose() override;

protected:
    void inject() override;
    void addTexts() override;
    void updateBackground() override;
    void positionElements() override;
    void updateSize() override;

private:
    // Sets both texts from the "tutorial" collection at the drawer's inner width and measures them.
    void setTexts(const std::string& headlineTextID, const std::string& contentTextID);
    // Caps the text area so that the drawer stays within the stage height.
    void applyHeightRule();

    std::shared_ptr<platform::Label> header_;
    std::shared_ptr<platform::ScrollText> txt_;
    std::shared_ptr<app::StyleController> styleController_;
    // The text's own height before the height rule.
    double naturalTextHeight_ = 0.0;
};

}  // namespace vesk::screens::tutorial
