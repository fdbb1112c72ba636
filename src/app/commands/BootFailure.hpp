#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/chaining/ICommand.hpp"

namespace vesk::app {

class LanguageController;

// What a failed boot step (of the start-up or of the language reload) tells the user and standard error: a text
// of the collection "errors" with the missing file or the step filled in, and the same in English where the
// language file gives no text (or is not loaded).
class BootFailure {
public:
    // Collection of the failure texts.
    static inline const std::string COLLECTION = "errors";
    // Title of a failed start-up.
    static inline const std::string ERROR_TITLE = "error_title";
    // Title of a failed language reload.
    static inline const std::string RELOAD_ERROR_TITLE = "reload_error_title";
    // A language file is missing ({FILE_NAME}).
    static inline const std::string MISSING_LANGUAGE_FILE = "missing_language_file";
    // A style sheet is missing ({FILE_NAME}).
    static inline const std::string MISSING_STYLE_SHEET = "missing_style_sheet";
    // The card data is missing ({FILE_NAME}).
    static inline const std::string MISSING_CARD_DATA = "missing_card_data";
    // What is wrong with card data that could be read: this and the deck fault's kind ({FILE_NAME}, {CARD},
    // {FOUND}, {EXPECTED}).
    static inline const std::string CARD_DATA_PREFIX = "card_data_";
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
    // The file that is missing or damaged, or empty.
    std::string fileName;
    // Further placeholders of the message and their values.
    std::vector<std::pair<std::string, std::string>> tags;

    // The failure of the step of that id: what its command (may be null) recorded, else what the step is known
    // to need, for the current language (Latvian before one is set).
    static BootFailure forStep(const std::string& stepId, const foundation::ICommand* command);
    // The content file that the step of that id reads for the language, or the empty text for a step that reads
    // no file.
    static std::string missingFile(const std::string& stepId, const std::string& language);

    // The message in the current language (placeholders filled), or in English without a text.
    std::string message(const LanguageController* texts) const;
    // The title in the current language, or in English without a text; `reload` tells the language-reload boot
    // from the start-up boot.
    std::string title(const LanguageController* texts, bool reload) const;
    // The advice in the current language, or in English without a text.
    std::string hint(const LanguageController* texts) const;
    // The message followed by the advice, as the user reads it.
    std::string userMessage(const LanguageController* texts) const { return message(texts) + " " + hint(texts); }
    // Title, message and advice on one line, as standard error gets them.
    std::string diagnostic(const LanguageController* texts, bool reload) const {
        return title(texts, reload) + ": " + userMessage(texts);
    }
    // The English message, as a failing step writes it to standard error.
    std::string englishMessage() const { return message(nullptr); }
};

}  // namespace vesk::app
