/*
 * Turns a failed boot step into text for the user and for standard error. forStep picks the most
 * precise source there is: the deck step's data fault, then the failure that the step itself
 * recorded, then a default derived from the step id and the current language. The result holds
 * only ids and values; message looks the text up in the language service, falls back to English
 * and fills the placeholders last, so one failure can be shown in either.
 */
#include "app/commands/BootFailure.hpp"

#include "app/commands/AbstractStepCommand.hpp"
#include "app/commands/LoadCssCommand.hpp"
#include "app/commands/LoadLanguageCommand.hpp"
#include "app/commands/ShellBoots.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/domain/Languages.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/parser/InitializeDeckCommand.hpp"

namespace vesk::app {

namespace {

// An empty answer counts as no text, as does a null service, so a failure before the texts are
// loaded still reads as a sentence.
std::string textOr(const LanguageController* texts, const std::string& textId, const std::string& english) {
    const std::string text = texts ? texts->getTextById(textId, BootFailure::COLLECTION) : std::string();
    return text.empty() ? english : text;
}

// The literal ids must equal CARD_DATA_PREFIX plus a fault kind of the deck step: kind "count"
// gives "card_data_count". An id without a line here, STEP_FAILED among them, gets the last
// sentence, which names the step.
std::string englishFor(const std::string& textId) {
    if (textId == BootFailure::MISSING_LANGUAGE_FILE) return "The language file \u201c{FILE_NAME}\u201d is missing or cannot be read.";
    if (textId == BootFailure::MISSING_STYLE_SHEET) return "The style sheet \u201c{FILE_NAME}\u201d is missing or cannot be read.";
    if (textId == BootFailure::MISSING_CARD_DATA) return "The card data \u201c{FILE_NAME}\u201d is missing or cannot be read.";
    if (textId == "card_data_count") return "The card data \u201c{FILE_NAME}\u201d holds {FOUND} cards instead of {EXPECTED}.";
    if (textId == "card_data_missing") return "The card data \u201c{FILE_NAME}\u201d holds an empty card.";
    if (textId == "card_data_unknown") return "The card data \u201c{FILE_NAME}\u201d holds the unknown card \u201c{CARD}\u201d.";
    if (textId == "card_data_twice") return "The card data \u201c{FILE_NAME}\u201d holds the card \u201c{CARD}\u201d twice.";
    if (textId == "card_data_mismatch") return "In the card data \u201c{FILE_NAME}\u201d, the rank or suit of the card \u201c{CARD}\u201d does not match its id.";
    if (textId == "card_data_points") return "The cards in \u201c{FILE_NAME}\u201d are worth {FOUND} points instead of {EXPECTED}.";
    if (textId == "card_data_trumps") return "The card data \u201c{FILE_NAME}\u201d holds {FOUND} trumps instead of {EXPECTED}.";
    if (textId == "card_data_no_cards") return "The card data \u201c{FILE_NAME}\u201d holds no list of cards.";
    return "The start-up step \u201c{STEP_ID}\u201d did not complete.";
}

bool isLanguageStep(const std::string& stepId) {
    return stepId == ShellBoots::LOAD_LANGUAGE || stepId == ShellBoots::PARSE_LANGUAGE;
}

bool isStyleStep(const std::string& stepId) {
    return stepId == ShellBoots::LOAD_STYLE || stepId == ShellBoots::PARSE_STYLE;
}

// The current language; the failure may come before "set_language" has chosen one.
std::string currentLanguage() {
    const auto config = foundation::Injector::getInstance().injectById<AppConfigController>(AppConfigController::ID);
    const std::string code = config ? config->currentLanguage() : std::string();
    // An empty code would give the path content/language//language.xml, so Latvian stands in for
    // it.
    return code.empty() ? Languages::LV : code;
}

}  // namespace

// A null command fails both casts and goes straight to the defaults by step id.
BootFailure BootFailure::forStep(const std::string& stepId, const foundation::ICommand* command) {
    // The deck step knows what is wrong with card data that it could read.
    if (const auto* deck = dynamic_cast<const game::InitializeDeckCommand*>(command)) {
        const auto& fault = deck->dataFault();
        // An empty kind means no fault to report; MISSING_DATA is left to the branches below,
        // whose default names only the file, without card or counts.
        if (!fault.kind.empty() && fault.kind != game::InitializeDeckCommand::MISSING_DATA) {
            return {stepId, CARD_DATA_PREFIX + fault.kind, CARD_DATA_PATH,
                    {{"CARD", fault.card}, {"FOUND", std::to_string(fault.found)},
                     {"EXPECTED", std::to_string(fault.expected)}}};
        }
    }
    // The step's own record is the precise one: it knows the file it looked for.
    if (const auto* step = dynamic_cast<const AbstractStepCommand*>(command)) {
        if (!step->failure().textId.empty()) {
            BootFailure failure = step->failure();
            // The copy takes the id the caller asked about, which also fills {STEP_ID}; the
            // command's own record stays as it was.
            failure.stepId = stepId;
            return failure;
        }
    }
    // The load and parse steps of one kind share a text. PARSE_STYLE in Russian gives
    // MISSING_STYLE_SHEET with content/css/ru/style.css; a step not matched below keeps
    // STEP_FAILED and an empty file name.
    std::string textId = STEP_FAILED;
    if (isLanguageStep(stepId)) textId = MISSING_LANGUAGE_FILE;
    if (isStyleStep(stepId)) textId = MISSING_STYLE_SHEET;
    if (stepId == ShellBoots::INIT_DECK) textId = MISSING_CARD_DATA;
    return {stepId, textId, missingFile(stepId, currentLanguage()), {}};
}

std::string BootFailure::missingFile(const std::string& stepId, const std::string& language) {
    // Names the same path as the diagnostic of ParseLanguageCommand, built from the same folder
    // helper.
    if (isLanguageStep(stepId)) return LoadLanguageCommand::languageFolder(language) + "/language.xml";
    if (isStyleStep(stepId)) return LoadCssCommand::stylePath(language);
    if (stepId == ShellBoots::INIT_DECK) return CARD_DATA_PATH;
    return {};
}

std::string BootFailure::message(const LanguageController* texts) const {
    std::string text = textOr(texts, textId, englishFor(textId));
    text = foundation::StringHelper::replaceTag(text, "FILE_NAME", fileName);
    // With FOUND 35 and EXPECTED 36, the English "card_data_count" ends in "holds 35 cards instead
    // of 36."
    for (const auto& [tag, value] : tags) text = foundation::StringHelper::replaceTag(text, tag, value);
    return foundation::StringHelper::replaceTag(text, "STEP_ID", stepId);
}

std::string BootFailure::title(const LanguageController* texts, bool reload) const {
    return reload ? textOr(texts, RELOAD_ERROR_TITLE, "The language could not be changed")
                  : textOr(texts, ERROR_TITLE, "Vesk cannot start");
}

std::string BootFailure::hint(const LanguageController* texts) const {
    return textOr(texts, REINSTALL_HINT, "Please reinstall Vesk.");
}

}  // namespace vesk::app
