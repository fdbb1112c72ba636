#pragma once

#include <string>

#include "foundation/chaining/ICommand.hpp"

namespace vesk::app {

class LanguageController;

// What a failed boot step tells the user: a text of the collection "errors" with the missing file or the step
// filled in, and the same in English where the language file gives no text.
class BootFailure {
public:
    // Collection of the failure texts.
    static inline const std::string COLLECTION = "errors";
    // Title of a failed start-up.
    static inline const std::string ERROR_TITLE = "error_title";
    // Title of a failed language reload.
    static inline const std::string RELOAD_ERROR_TITLE = "reload_error_title";
    // A style sheet is missing ({FILE_NAME}).
    static inline const std::string MISSING_STYLE_SHEET = "missing_style_sheet";
    // The card data is missing ({FILE_NAME}).
    static inline const std::string MISSING_CARD_DATA = "missing_card_data";
    // A step failed for another reason ({STEP_ID}).
    static inline const std::string STEP_FAILED = "step_failed";
    // The advice that follows every failure.
    static inline const std::string REINSTALL_HINT = "reinstall_hint";
    // The card data file.
    static inline const std::string CARD_DATA_PATH = "content/config/card_config.xml";

    // The step that failed.
    std::string stepId;
    // The text id of the message in the collection "errors".
    std::string textId;
    // The file that is missing, or empty.
    std::string fileName;

    // The failure of the step of that id: what its command recorded, else what the step is known to need.
    static BootFailure forStep(const std::string& stepId, const foundation::ICommand* command);

    // The message in the current language (placeholders filled), or in English without a text.
    std::string message(const LanguageController* texts) const;
    // The title in the current language, or in English without a text.
    std::string title(const LanguageController* texts, bool reload) const;
    // The advice in the current language, or in English without a text.
    std::string hint(const LanguageController* texts) const;
    // The English message, as standard error gets it.
    std::string englishMessage() const { return message(nullptr); }
};

}  // namespace vesk::app
