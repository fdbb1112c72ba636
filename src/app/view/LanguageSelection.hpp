#pragma once

#include <any>
#include <memory>
#include <string>

#include "app/commands/SelectLanguageCommand.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/ListView.hpp"

namespace vesk::app {

class AssetsController;

// The first-start language choice: a small green panel with the four languages (flag and own name) and an OK
// button. It shows no text of the language files and no style of the style sheets, neither being loaded yet.
// Pressing OK disables the button and the list and raises "LanguageSelectionEvent.SELECTED" with the chosen code.
class LanguageSelection : public platform::LayoutGroup {
public:
    // Size of the panel and of its list in points.
    static constexpr double BG_WIDTH = 300.0;
    static constexpr double BG_HEIGHT = 200.0;
    static constexpr double LIST_WIDTH = 250.0;
    static constexpr double LIST_HEIGHT = 150.0;
    // Index of the entry selected at first ("lv").
    static constexpr int DEFAULT_INDEX = 2;

    // An empty panel; it builds itself when first added to the stage.
    LanguageSelection();

    // Shows a new panel as the top child of the container (a std::weak_ptr or std::shared_ptr of a display
    // container), centred on the stage; `chosen` hears the confirmed code. Gives the function that removes and
    // disposes the panel. The language step uses it as its presenter.
    static SelectLanguageCommand::Remover present(const std::any& container, SelectLanguageCommand::Chosen chosen);

    // The code chosen so far ("lv" until another row is selected).
    const std::string& currentLanguage() const { return currentLanguage_; }
    // The parts (null until the panel is on the stage): the language list, its records ("id", "text",
    // "thumbnail"), the OK button and the background.
    const std::shared_ptr<platform::ListView>& list() const { return list_; }
    const std::shared_ptr<platform::ListCollection>& listData() const { return listData_; }
    const std::shared_ptr<platform::Button>& confirm() const { return confirm_; }
    const std::shared_ptr<platform::Scale9Image>& bg() const { return bg_; }

    // Disposes the list and the button and empties the list data.
    void dispose() override;

private:
    // Builds the panel on its first addition.
    void onAddedToStage(platform::Event& event);
    // The background, the list with "lv" selected and the OK button at the bottom right; once.
    void build();
    // A selected row becomes the current choice.
    void onListChange(platform::Event& event);
    // The first press locks the panel and reports the choice.
    void onConfirm(platform::Event& event);

    std::shared_ptr<platform::ListView> list_;
    std::shared_ptr<platform::ListCollection> listData_;
    std::shared_ptr<AssetsController> assetsController_;
    std::shared_ptr<platform::Scale9Image> bg_;
    std::shared_ptr<platform::Button> confirm_;
    std::string currentLanguage_ = "lv";
    // True once built (a panel disposed before its addition never builds).
    bool built_ = false;
};

}  // namespace vesk::app
