#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chaining/AbstractBoot.hpp"
#include "foundation/chaining/ICommand.hpp"

namespace vesk::app {

// The root view's two boots with their named steps, each bound to its command.
class ShellBoots {
public:
    ShellBoots() = delete;

    // Start-up step: create the busy overlay and hold the busy id "main".
    static inline const std::string ADD_PRELOADER = "addPreloader";
    // Start-up step: create the app-lifetime managers.
    static inline const std::string INIT_MANAGERS = "init_managers";
    // Start-up step: the stored language or the first-start selection.
    static inline const std::string SET_LANGUAGE = "set_language";
    // Load the language file and the acknowledgements.
    static inline const std::string LOAD_LANGUAGE = "load_language";
    // Load the style sheet.
    static inline const std::string LOAD_STYLE = "load_style";
    // Read the language file into texts.
    static inline const std::string PARSE_LANGUAGE = "parse_language";
    // Read the style sheet into text formats.
    static inline const std::string PARSE_STYLE = "parse_style";
    // Start-up step: build the deck from the card data.
    static inline const std::string INIT_DECK = "init_deck";
    // Reload step: empty the language and style services.
    static inline const std::string CLEAN_ASSETS = "clean_assets";

    // The start-up steps in order.
    static const std::vector<std::string>& startUpSteps();
    // The language-reload steps in order.
    static const std::vector<std::string>& reloadSteps();

    // The start-up boot: `addPreloader` and `initManagers` run as call steps, the language step shows its
    // selection in `container`, and the deck step reads the card data through the asset service.
    static std::shared_ptr<foundation::AbstractBoot> createStartUpBoot(std::function<void()> addPreloader,
                                                                       std::function<void()> initManagers,
                                                                       std::any container);
    // The language-reload boot.
    static std::shared_ptr<foundation::AbstractBoot> createReloadBoot();
};

}  // namespace vesk::app
