/*
 * Queues two texts, the definitions that showsDefinition() admits for the current language, and a
 * closing text. A skipped definition is never queued, so it leaves no gap in the column, while the
 * others keep their numbers: in German "definition_9" is followed by "definition_11".
 */
#include "screens/info/RulesIntroductionPage.hpp"

#include "app/controller/AppConfigController.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
}

bool RulesIntroductionPage::showsDefinition(int n, const std::string& language) {
    if (n == 5 || n == 6) return language == "lv" || language == "ru";
    if (n == 10) return language != "de";
    return n >= 1 && n <= 11;
}

void RulesIntroductionPage::addContent() {
    auto config = foundation::Injector::getInstance().injectById<app::AppConfigController>(app::AppConfigController::ID);
    // Without the controller the language matches none of the codes: 5 and 6 are left out and 10
    // stays.
    const std::string language = config ? config->currentLanguage() : std::string();
    addText("content_1", "introduction_content_1_text", COLLECTION);
    addText("content_2", "introduction_content_2_text", COLLECTION);
    for (int i = 1; i <= 11; ++i) {
        if (!showsDefinition(i, language)) continue;
        const std::string n = std::to_string(i);
        addDefinition("definition_" + n, "introduction_therm_" + n + "_text", "introduction_definition_" + n + "_text",
                      COLLECTION);
    }
    addText("content_3", "introduction_content_3_text", COLLECTION);
}

}  // namespace vesk::screens::info
