/*
 * Turns the loaded bytes of the style sheet into a list of styles, hands it to the style service
 * and removes the bytes from the asset manager. An absent sheet fails the step with the file's
 * path, while problems found inside a sheet are only written to standard error and the parsed list
 * is used all the same.
 */
#include "app/commands/ParseStylesCommand.hpp"

#include <string_view>

#include "app/commands/LoadCssCommand.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/parser/StylesheetHelper.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void ParseStylesCommand::execute() {
    clearFailure();
    auto& injector = foundation::Injector::getInstance();
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    styleController_ = injector.injectById<StyleController>(StyleController::ID);
    const auto config = injector.injectById<AppConfigController>(AppConfigController::ID);
    const std::string path = LoadCssCommand::stylePath(config ? config->currentLanguage() : std::string());
    const auto assets = assetsController_ ? assetsController_->assets() : nullptr;
    const auto bytes = assets ? assets->getByteArray(STYLE_ASSET) : nullptr;
    if (!bytes) {
        fail(BootFailure::MISSING_STYLE_SHEET, path);
        return;
    }
    std::string_view css(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // A UTF-8 byte order mark would otherwise reach the parser as text; a sheet shorter than three
    // bytes just does not match.
    if (css.substr(0, 3) == "\xEF\xBB\xBF") css.remove_prefix(3);
    std::vector<std::string> problems;
    auto styles = StylesheetHelper::parseStringToStyleList(css, &problems);
    for (const auto& problem : problems) warn(path + ": " + problem);
    if (styleController_) styleController_->addCssStyleList(std::move(styles));
    // The css view borrows these bytes, so they are removed only after its last use.
    assets->removeByteArray(STYLE_ASSET);
    complete();
}

void ParseStylesCommand::destroy() {
    AbstractStepCommand::destroy();
    assetsController_.reset();
    styleController_.reset();
}

}  // namespace vesk::app
