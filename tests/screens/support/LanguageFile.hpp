#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "app/controller/LanguageController.hpp"
#include "app/parser/LanguageParser.hpp"

namespace vesk::screens::test {

// Puts the app's real language file of `code` into the language service, as start-up does.
inline void loadLanguage(app::LanguageController& language, const std::string& code) {
    const auto path = std::filesystem::path(VESK_SOURCE_DIR) / "content/language" / code / "language.xml";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str())) << path;
    language.removeAllItems();
    for (auto collection : doc.document_element().children("collection")) {
        language.addTextList(collection.attribute("id").value(),
                             app::LanguageParser::parseLanguageCollectionToVector(collection));
    }
}

}  // namespace vesk::screens::test
