#pragma once

#include <string>

namespace vesk::foundation {
class ICommand;
}

namespace vesk::app {

// What the user is told when a step of the start-up or the language-reload boot fails: a title and a message
// naming what is missing, in the current language when its texts are loaded ("errors" collection), otherwise in
// English.
class BootFailureMessage {
public:
    // Collection of the failure texts.
    static inline const std::string COLLECTION = "errors";

    // The window title.
    std::string title;
    // What is missing and what to do.
    std::string message;

    // The message for a failed step; `command` is the step's command (may be null), `reload` tells the
    // language-reload boot from the start-up boot.
    static BootFailureMessage describe(const std::string& stepId, const foundation::ICommand* command, bool reload);
    // The content file that the step needed, or the empty text for a step that reads no file.
    static std::string missingFile(const std::string& stepId, const std::string& language);

    // Title and message on one line, as standard error gets it.
    std::string diagnostic() const { return title + ": " + message; }
};

}  // namespace vesk::app
