#pragma once

#include <memory>
#include <string>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"

namespace vesk::app {

// Step "parse_language": reads the loaded language file and acknowledgements into the language service.
// Never fails: a missing document is named on standard error and skipped, and the labels then show their ids.
class ParseLanguageCommand : public AbstractStepCommand {
public:
    explicit ParseLanguageCommand(std::string id) : AbstractStepCommand(std::move(id)) {}

    // Asset name of the language file.
    static inline const std::string LANGUAGE_ASSET = "language";
    // Asset name of the acknowledgements file.
    static inline const std::string ACKNOWLEDGEMENTS_ASSET = "acknowledgements";

    // Drops the services.
    void destroy() override;

protected:
    void execute() override;

private:
    std::shared_ptr<LanguageController> languageController_;  // where the texts go
    std::shared_ptr<AssetsController> assetsController_;  // where the documents come from
};

}  // namespace vesk::app
