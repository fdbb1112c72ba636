#pragma once

#include <string>

namespace vesk::game {

// What the game engine needs of the language service: a text by text id and collection id, the empty text when
// either is missing. The language service registered as "LanguageController.ID" provides it.
class ITextProvider {
public:
    virtual ~ITextProvider() = default;

    // The text of that id in that collection, or the empty text.
    virtual std::string getTextById(const std::string& textId, const std::string& collectionId) const = 0;
};

}  // namespace vesk::game
