/*
 * Reads the language file and the acknowledgements that LoadLanguageCommand queued and hands each
 * of their collections, as a list of texts, to the language service. The documents are then
 * removed from the asset manager, and the step completes whatever was found.
 */
#include "app/commands/ParseLanguageCommand.hpp"

#include "app/commands/LoadLanguageCommand.hpp"
#include "app/parser/LanguageParser.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void ParseLanguageCommand::execute() {
    clearFailure();
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<LanguageController>(LanguageController::ID);
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    const auto config = injector.injectById<AppConfigController>(AppConfigController::ID);
    const auto assets = assetsController_ ? assetsController_->assets() : nullptr;
    const std::string code = config ? config->currentLanguage() : std::string();

    // The asset member is the name to look up, while path serves only the diagnostic; asset refers
    // to static constants, which outlive the array.
    const struct {
        const std::string& asset;
        std::string path;
    } documents[] = {
        {LANGUAGE_ASSET, LoadLanguageCommand::languageFolder(code) + "/language.xml"},
        {ACKNOWLEDGEMENTS_ASSET, LoadLanguageCommand::ACKNOWLEDGEMENTS_PATH},
    };
    for (const auto& document : documents) {
        const auto xml = assets ? assets->getXml(document.asset) : nullptr;
        // Without an asset manager both documents count as unreadable, so two lines are written
        // and the step still completes.
        if (!xml) {
            warn("the language file " + document.path + " could not be read; its texts show as id@collection");
            continue;
        }
        const pugi::xml_node root = xml->document_element();
        // Siblings with other names are skipped, and a root without collections ends the loop at
        // once.
        for (pugi::xml_node collection = root.child("collection"); collection;
             collection = collection.next_sibling("collection")) {
            if (languageController_) {
                languageController_->addTextList(collection.attribute("id").value(),
                                                 LanguageParser::parseLanguageCollectionToVector(collection));
            }
        }
    }
    // Removal waits until both documents are read, as the nodes above point into them.
    if (assets) {
        assets->removeXml(LANGUAGE_ASSET);
        assets->removeXml(ACKNOWLEDGEMENTS_ASSET);
    }
    complete();
}

void ParseLanguageCommand::destroy() {
    AbstractStepCommand::destroy();
    languageController_.reset();
    assetsController_.reset();
}

}  // namespace vesk::app
