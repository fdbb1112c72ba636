/*
 * Fills itself with the notices in the current language when it first reaches the stage. The
 * services are looked up only then, not in the constructor.
 */
#include "screens/info/AcknowledgementsPage.hpp"

#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/theme/TextFormats.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::info {

AcknowledgementsPage::AcknowledgementsPage() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AcknowledgementsPage::onAddedToStage);
}

void AcknowledgementsPage::onAddedToStage(platform::Event& event) {
    // Only the page's own arrival counts, and a disposed page is left empty.
    if (event.target() != this || disposed()) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &AcknowledgementsPage::onAddedToStage);
    auto& injector = foundation::Injector::getInstance();
    auto language = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    auto styles = injector.injectById<app::StyleController>(app::StyleController::ID);
    // Without the language service the page shows an empty text instead of failing.
    setText(language ? language->getTextById("acknowledgements", "acknowledgements") : std::string());
    setTextFormat(app::TextFormats::byStyleId(styles.get(), "rulesTextSmall"));
    setEmbedFonts(true);
}

}  // namespace vesk::screens::info
