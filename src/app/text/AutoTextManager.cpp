/*
 * Serves label requests between construction, which joins the bus, and destroy, which leaves it. A
 * notice passes an id filter and a cast to the label interface before a service is asked, and the
 * result is written straight into the label.
 */
#include "app/text/AutoTextManager.hpp"

#include "app/domain/TextEvent.hpp"
#include "app/text/IAutoText.hpp"
#include "app/theme/TextFormats.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

AutoTextManager::AutoTextManager() {
    auto& injector = foundation::Injector::getInstance();
    languageController_ = injector.injectById<LanguageController>(LanguageController::ID);
    styleController_ = injector.injectById<StyleController>(StyleController::ID);
    centralDispatcher()->add(this, &AutoTextManager::onNotification);
}

void AutoTextManager::destroy() {
    ManagerBase::destroy();
    // The bus is left before the services are dropped; both lookups also cope with a null service.
    leaveCentralDispatcher();
    languageController_.reset();
    styleController_.reset();
}

std::string AutoTextManager::textFor(const std::string& textID, const std::string& collection) const {
    const std::string text = languageController_ ? languageController_->getTextById(textID, collection) : std::string();
    // An empty text counts as missing: id "ok" in collection "menu" shows "ok@menu".
    return text.empty() ? textID + "@" + collection : text;
}

void AutoTextManager::onNotification(const std::string& id, platform::Object* target, const platform::Data&) {
    if (id != TextEvent::GET_NEW_TEXT && id != TextEvent::GET_NEW_CSS_STYLE) return;
    // Gives null for a null target or one that is not a label, and the notice is then ignored.
    auto* label = dynamic_cast<IAutoText*>(target);
    if (!label) return;
    if (id == TextEvent::GET_NEW_TEXT) {
        // A style that yields no format leaves the label's present one in place.
        label->setText(textFor(label->textID(), label->textCollection()));
    } else if (auto format = TextFormats::byStyleId(styleController_.get(), label->style())) {
        label->setStyleFormat(std::move(format));
    }
}

}  // namespace vesk::app
