#include "app/commands/BootFailure.hpp"

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/LanguageController.hpp"
#include "foundation/baseutils/StringHelper.hpp"

namespace vesk::app {

namespace {

std::string textOr(const LanguageController* texts, const std::string& textId, const std::string& english) {
    const std::string text = texts ? texts->getTextById(textId, BootFailure::COLLECTION) : std::string();
    return text.empty() ? english : text;
}

std::string englishFor(const std::string& textId) {
    if (textId == BootFailure::MISSING_STYLE_SHEET) return "The style sheet \u201c{FILE_NAME}\u201d is missing or cannot be read.";
    if (textId == BootFailure::MISSING_CARD_DATA) return "The card data \u201c{FILE_NAME}\u201d is missing or cannot be read.";
    return "The start-up step \u201c{STEP_ID}\u201d did not complete.";
}

}  // namespace

BootFailure BootFailure::forStep(const std::string& stepId, const foundation::ICommand* command) {
    if (const auto* step = dynamic_cast<const AbstractStepCommand*>(command)) {
        if (!step->failure().textId.empty()) {
            BootFailure failure = step->failure();
            failure.stepId = stepId;
            return failure;
        }
    }
    if (stepId == "init_deck") return {stepId, MISSING_CARD_DATA, CARD_DATA_PATH};
    return {stepId, STEP_FAILED, {}};
}

std::string BootFailure::message(const LanguageController* texts) const {
    std::string text = textOr(texts, textId, englishFor(textId));
    text = foundation::StringHelper::replaceTag(text, "FILE_NAME", fileName);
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
