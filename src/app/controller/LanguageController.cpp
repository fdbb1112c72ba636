/*
 * Keeps texts in the model as one list per collection id and searches them on request; without a
 * model, lookups give an empty text and changes are ignored.
 */
#include "app/controller/LanguageController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void LanguageController::initInject() {
    model_ = foundation::Injector::getInstance().injectById<LanguageModel>(LanguageModel::ID);
}

std::string LanguageController::getTextById(const std::string& textId, const std::string& collectionId) const {
    if (!model_) return {};
    const auto it = model_->languageList.find(collectionId);
    if (it == model_->languageList.end()) return {};
    // A linear scan that skips null entries; with duplicate ids the earliest wins.
    for (const auto& item : it->second) {
        if (item && item->id() == textId) return item->text();
    }
    return {};
}

void LanguageController::addTextList(const std::string& collectionId, std::vector<std::shared_ptr<TextItem>> items) {
    if (model_) model_->languageList[collectionId] = std::move(items);
}

void LanguageController::removeAllItems() {
    if (!model_) return;
    for (auto& [id, items] : model_->languageList) {
        for (auto& item : items) {
            // Items are destroyed explicitly because other holders of the shared pointer could
            // otherwise keep them intact.
            if (item) item->destroy();
        }
        items.clear();
    }
    model_->languageList.clear();
}

}  // namespace vesk::app
