#pragma once

#include <map>
#include <string>
#include <utility>

#include "foundation/injection/AbstractInjectable.hpp"
#include "game/manager/ITextProvider.hpp"

namespace vesk::game::test {

// A language service with a few texts, registered as "LanguageController.ID".
class FakeLanguage : public foundation::AbstractInjectable, public ITextProvider {
public:
    // Adds the text of an id in a collection.
    void set(const std::string& collection, const std::string& id, std::string text) {
        texts_[{collection, id}] = std::move(text);
    }
    std::string getTextById(const std::string& textId, const std::string& collectionId) const override {
        const auto it = texts_.find({collectionId, textId});
        return it == texts_.end() ? std::string() : it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> texts_;
};

}  // namespace vesk::game::test
