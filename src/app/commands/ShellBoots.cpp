/*
 * Builds the boots of the shell: the full start-up and the shorter reload after a change of
 * language. Each boot is a sequence of step ids, each bound to a freshly made command. The order
 * carries the data: the language must be known before its paths are built, and files must be
 * loaded before the parse steps take them from the asset manager. The id lists and the create
 * methods state the same order separately, so a step added to one belongs in the other too.
 */
#include "app/commands/ShellBoots.hpp"

#include "app/commands/CleanAssetsForReload.hpp"
#include "app/commands/LoadCssCommand.hpp"
#include "app/commands/LoadLanguageCommand.hpp"
#include "app/commands/ParseLanguageCommand.hpp"
#include "app/commands/ParseStylesCommand.hpp"
#include "app/commands/SelectLanguageCommand.hpp"
#include "foundation/chaining/CommandDataVO.hpp"
#include "foundation/chaining/ExecuteMethodCommand.hpp"
#include "game/parser/InitializeDeckCommand.hpp"

namespace vesk::app {

namespace {

// The id is appended first, then the command is set under it, so the order of the calls is the
// order of the steps.
void addStep(foundation::AbstractBoot& boot, const std::string& id, std::shared_ptr<foundation::ICommand> command) {
    boot.addStepAtEnd(id);
    boot.setStep(id, std::move(command));
}

}  // namespace

const std::vector<std::string>& ShellBoots::startUpSteps() {
    static const std::vector<std::string> steps = {ADD_PRELOADER, INIT_MANAGERS, SET_LANGUAGE, LOAD_LANGUAGE,
                                                   LOAD_STYLE,    PARSE_LANGUAGE, PARSE_STYLE,  INIT_DECK};
    return steps;
}

const std::vector<std::string>& ShellBoots::reloadSteps() {
    // SET_LANGUAGE and INIT_DECK are absent: the steps use the language already held by the config
    // service, and the card data has one path for every language.
    static const std::vector<std::string> steps = {CLEAN_ASSETS, LOAD_LANGUAGE, LOAD_STYLE, PARSE_LANGUAGE,
                                                   PARSE_STYLE};
    return steps;
}

std::shared_ptr<foundation::AbstractBoot> ShellBoots::createStartUpBoot(std::function<void()> addPreloader,
                                                                        std::function<void()> initManagers,
                                                                        std::any container) {
    auto boot = std::make_shared<foundation::AbstractBoot>();
    auto languageData = std::make_shared<foundation::CommandDataVO>();
    // SelectLanguageCommand looks the container up under this same name when it runs, so both
    // sides must use the constant.
    languageData->addProperty(SelectLanguageCommand::CONTAINER, std::move(container));
    addStep(*boot, ADD_PRELOADER, std::make_shared<foundation::ExecuteMethodCommand>(ADD_PRELOADER, std::move(addPreloader)));
    addStep(*boot, INIT_MANAGERS, std::make_shared<foundation::ExecuteMethodCommand>(INIT_MANAGERS, std::move(initManagers)));
    addStep(*boot, SET_LANGUAGE, std::make_shared<SelectLanguageCommand>(SET_LANGUAGE, languageData));
    addStep(*boot, LOAD_LANGUAGE, std::make_shared<LoadLanguageCommand>(LOAD_LANGUAGE));
    addStep(*boot, LOAD_STYLE, std::make_shared<LoadCssCommand>(LOAD_STYLE));
    addStep(*boot, PARSE_LANGUAGE, std::make_shared<ParseLanguageCommand>(PARSE_LANGUAGE));
    addStep(*boot, PARSE_STYLE, std::make_shared<ParseStylesCommand>(PARSE_STYLE));
    addStep(*boot, INIT_DECK, std::make_shared<game::InitializeDeckCommand>(INIT_DECK));
    return boot;
}

std::shared_ptr<foundation::AbstractBoot> ShellBoots::createReloadBoot() {
    auto boot = std::make_shared<foundation::AbstractBoot>();
    // Cleaning must precede the parse steps, or it would throw away what they have just added.
    addStep(*boot, CLEAN_ASSETS, std::make_shared<CleanAssetsForReload>(CLEAN_ASSETS));
    addStep(*boot, LOAD_LANGUAGE, std::make_shared<LoadLanguageCommand>(LOAD_LANGUAGE));
    addStep(*boot, LOAD_STYLE, std::make_shared<LoadCssCommand>(LOAD_STYLE));
    addStep(*boot, PARSE_LANGUAGE, std::make_shared<ParseLanguageCommand>(PARSE_LANGUAGE));
    addStep(*boot, PARSE_STYLE, std::make_shared<ParseStylesCommand>(PARSE_STYLE));
    return boot;
}

}  // namespace vesk::app
