#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/AppConfigController.hpp"
#include "foundation/chaining/CommandDataVO.hpp"

namespace vesk::app {

// Step "set_language": takes the stored language, or shows the first-start language selection and waits for the
// user's choice, which it stores. Completes once the app-config service holds the code; never fails.
//
// The selection panel is a view: the view layer installs a presenter that shows it in the step's container and
// calls back with the confirmed code. The panel raises its event from its own button handler, and the step removes
// and disposes the panel from inside that handler, so the presenter keeps the panel alive until its dispatch ends.
class SelectLanguageCommand : public AbstractStepCommand {
public:
    // Key of the persisted language setting.
    static inline const std::string SETTINGS_KEY = "languageCode";
    // Property of the step's bag that holds the display container of the selection.
    static inline const std::string CONTAINER = "container";
    // The language taken when the confirmed code is none of the four.
    static inline const std::string DEFAULT_LANGUAGE = "lv";

    // Removes the shown panel from the display tree and disposes it.
    using Remover = std::function<void()>;
    // Reports the confirmed language code.
    using Chosen = std::function<void(const std::string& code)>;
    // Shows the selection in the container (the bag's "container" value) and gives the panel's remover.
    using Presenter = std::function<Remover(const std::any& container, Chosen chosen)>;

    // Installs the presenter of the selection panel (the view layer does, once); an empty one removes it.
    static void setPresenter(Presenter presenter) { presenter_() = std::move(presenter); }

    SelectLanguageCommand(std::string id, std::shared_ptr<foundation::CommandDataVO> data);

    // The user's choice: stores it, makes it the current language, removes the panel and completes the step.
    // A code that is none of the four counts as "lv"; calls after the first of a run are ignored.
    void onLanguageSelected(const std::string& code);
    // True while the selection is shown and the step waits.
    bool isShowingSelection() const { return waiting_; }

    // Drops the references and removes the panel if it is still shown.
    void destroy() override;

protected:
    void execute() override;

private:
    static Presenter& presenter_();  // the installed presenter slot
    void removeSelection();  // takes the shown selection away

    std::shared_ptr<AppConfigController> appConfigController_;  // takes the chosen code
    std::any container_;  // where the selection is shown
    Remover remover_;  // takes the shown selection away again
    bool waiting_ = false;  // whether a choice is awaited
};

}  // namespace vesk::app
