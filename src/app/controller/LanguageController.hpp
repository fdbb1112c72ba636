#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/model/LanguageModel.hpp"
#include "app/model/TextItem.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "game/manager/ITextProvider.hpp"

namespace vesk::app {

// The language service: every text of the app by text id and collection id; the game engine reads its log
// texts through it too.
class LanguageController : public foundation::AbstractInjectable, public game::ITextProvider {
public:
    // Registry id.
    static inline const std::string ID = "LanguageController.ID";

    // Looks up its model.
    void initInject() override;

    // The text of the first item of the collection with that id (exact comparison); empty when either is missing.
    std::string getTextById(const std::string& textId, const std::string& collectionId) const override;
    // Stores the collection's texts, replacing what was stored under its id.
    void addTextList(const std::string& collectionId, std::vector<std::shared_ptr<TextItem>> items);
    // Destroys every stored text and forgets every collection.
    void removeAllItems();

private:
    std::shared_ptr<LanguageModel> model_;  // the stored collections
};

}  // namespace vesk::app
