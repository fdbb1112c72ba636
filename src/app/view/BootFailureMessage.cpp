/*
 * Turns the id of a failed boot step into a title and a message for the user. describe finds the
 * content file behind the step, picks a text id to match and looks it up in the loaded language.
 * When that gives nothing, it builds an English sentence from the step's own account instead. The
 * language and config controllers are fetched at each call and may be null, since a boot can fail
 * early.
 */
#include "app/view/BootFailureMessage.hpp"

#include <cctype>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/commands/ShellBoots.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/domain/Languages.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

namespace {

// A text of the failure collection, or the empty text when the language file is not (or no longer) loaded.
std::string localText(const std::string& id) {
    auto language = foundation::Injector::getInstance().injectById<LanguageController>(LanguageController::ID);
    return language ? language->getTextById(id, BootFailureMessage::COLLECTION) : std::string();
}

std::string currentLanguage() {
    auto config = foundation::Injector::getInstance().injectById<AppConfigController>(AppConfigController::ID);
    const std::string code = config ? config->currentLanguage() : std::string();
    // With no config, or no language chosen yet, Languages::LV stands in, so the path of the
    // language file can still be named.
    return code.empty() ? Languages::LV : code;
}

}  // namespace

std::string BootFailureMessage::missingFile(const std::string& stepId, const std::string& language) {
    if (stepId == ShellBoots::LOAD_LANGUAGE || stepId == ShellBoots::PARSE_LANGUAGE)
        return "content/language/" + language + "/language.xml";
    if (stepId == ShellBoots::LOAD_STYLE || stepId == ShellBoots::PARSE_STYLE)
        return language == Languages::RU ? "content/css/ru/style.css" : "content/css/style.css";
    if (stepId == ShellBoots::INIT_DECK) return "content/config/card_config.xml";
    return {};
}

BootFailureMessage BootFailureMessage::describe(const std::string& stepId, const foundation::ICommand* command,
                                                bool reload) {
    BootFailureMessage out;
    const std::string language = currentLanguage();
    const std::string file = missingFile(stepId, language);

    // Stays for any step without a case below; file is then empty too.
    std::string textId = "step_failed";
    if (stepId == ShellBoots::LOAD_LANGUAGE || stepId == ShellBoots::PARSE_LANGUAGE) textId = "missing_language_file";
    if (stepId == ShellBoots::LOAD_STYLE || stepId == ShellBoots::PARSE_STYLE) textId = "missing_style_sheet";
    if (stepId == ShellBoots::INIT_DECK) textId = "missing_card_data";

    std::string message = localText(textId);
    if (!message.empty()) {
        message = foundation::StringHelper::replaceTag(message, "FILE_NAME", file);
        message = foundation::StringHelper::replaceTag(message, "STEP_ID", stepId);
        const std::string hint = localText("reinstall_hint");
        if (!hint.empty()) message += " " + hint;
    } else {
        // The language's texts are not there: say it in English, with the step's own account of what failed.
        message = AbstractStepCommand::describeFailure(stepId, command);
        // toupper is undefined for most negative values, which a plain char may hold, hence the
        // cast.
        if (!message.empty()) message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
        if (!message.empty() && message.back() != '.') message += '.';
        // The path is added only if the account does not name it already. For INIT_DECK, "no cards
        // found" becomes "No cards found. (content/config/card_config.xml) Please reinstall Vesk."
        if (!file.empty() && message.find(file) == std::string::npos) message += " (" + file + ")";
        message += " Please reinstall Vesk.";
    }
    out.message = message;

    out.title = localText(reload ? "reload_error_title" : "error_title");
    // The title falls back on its own, so it can be English above a translated message.
    if (out.title.empty()) out.title = reload ? "The language could not be changed" : "Vesk cannot start";
    return out;
}

}  // namespace vesk::app
