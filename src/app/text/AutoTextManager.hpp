#pragma once

#include <memory>
#include <string>

#include "app/controller/LanguageController.hpp"
#include "app/controller/StyleController.hpp"
#include "foundation/displaylist/ManagerBase.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::app {

// Answers the self-localising labels' requests on the central bus: a text from the language service (or the text
// id, "@" and the collection id when there is none) and a text format from the style service. The answers are set
// on the requesting label inside the request's dispatch.
class AutoTextManager : public foundation::ManagerBase {
public:
    // Looks up the language and style services and starts listening to the bus.
    AutoTextManager();

    // The base's work, then leaves the bus and drops the bus and the services.
    void destroy() override;

    // What a label of those ids shows: the language text, or "textId@collection" when there is none.
    std::string textFor(const std::string& textID, const std::string& collection) const;

private:
    // The bus listener: answers "TextEvent.GET_NEW_TEXT" and "TextEvent.GET_NEW_CSS_STYLE" of a label target.
    void onNotification(const std::string& id, platform::Object* target, const platform::Data& data);

    std::shared_ptr<LanguageController> languageController_;  // the texts
    std::shared_ptr<StyleController> styleController_;        // the text formats
};

}  // namespace vesk::app
