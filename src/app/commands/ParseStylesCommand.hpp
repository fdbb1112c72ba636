#pragma once

#include <memory>
#include <string>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/StyleController.hpp"

namespace vesk::app {

// Step "parse_style": reads the loaded style sheet into the style service. Fails when the sheet is absent.
class ParseStylesCommand : public AbstractStepCommand {
public:
    explicit ParseStylesCommand(std::string id) : AbstractStepCommand(std::move(id)) {}

    // Asset name of the loaded sheet.
    static inline const std::string STYLE_ASSET = "style";

    // Drops the services.
    void destroy() override;

protected:
    void execute() override;

private:
    std::shared_ptr<AssetsController> assetsController_;  // where the sheet comes from
    std::shared_ptr<StyleController> styleController_;  // where the styles go
};

}  // namespace vesk::app
