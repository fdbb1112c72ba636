#pragma once

#include <memory>
#include <string>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/PickerList.hpp"

namespace vesk::app {
class AbstractPopup;
class AppConfigController;
class AssetsController;
class LanguageController;
class StyleController;
}  // namespace vesk::app

namespace vesk::screens::menu {

// The settings form: "Language" and a picker of the four languages, each by its own name and flag. Choosing
// another language makes it current, stores it under "languageCode", takes the dialog off the screen and asks the
// root view to reload texts and styles.
class SettingsContent : public foundation::ExtendedSprite {
public:
    static constexpr double MARGIN_LEFT = 5.0;

    SettingsContent();

    // The dialog that holds the form; set before the form is added.
    std::weak_ptr<app::AbstractPopup> parentPopup;

    const std::shared_ptr<platform::Label>& label() const { return label_; }
    const std::shared_ptr<platform::PickerList>& picker() const { return picker_; }

    // Releases the label and the picker and drops the services, the items and the dialog.
    void dispose() override;

protected:
    // The form is as large as the picker reaches.
    void reportSize() override;

private:
    void onAddedToStage(platform::Event& event);
    void build();
    void onPickerChange(platform::Event& event);
    // The flag of a language as the picker button's icon.
    void showFlag(const std::string& code);

    std::shared_ptr<app::LanguageController> languageController_;
    std::shared_ptr<app::StyleController> styleController_;
    std::shared_ptr<app::AssetsController> assetsController_;
    std::shared_ptr<app::AppConfigController> appConfig_;
    std::shared_ptr<platform::ListCollection> items_;
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<platform::PickerList> picker_;
    bool built_ = false;
};

}  // namespace vesk::screens::menu
