#pragma once

// Fixtures of the game screen's panels and dialogs: the game screen's fixture with the app's real pictures and
// theme, the real texts and style sheet of a language and the text manager that feeds self-localising labels.
// Text metrics are fixed (8 points a letter, 16 a line) unless a test draws.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "app/parser/LanguageParser.hpp"
#include "app/parser/StylesheetHelper.hpp"
#include "app/text/AutoTextManager.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::testing {

class GamePanelFixture : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        useThemedAppContent();
        textManager = std::make_shared<app::AutoTextManager>();
        useLanguage("en");
    }
    void TearDown() override {
        textManager->destroy();
        GameScreenFixture::TearDown();
    }

    // The texts and the style sheet of a language, as start-up loads them.
    void useLanguage(const std::string& code) {
        language()->removeAllItems();
        style()->removeAllItems();
        appConfig()->setCurrentLanguage(code);
        const auto root = app::viewtest::contentRoot() / "content";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((root / "language" / code / "language.xml").c_str())) << code;
        for (auto c = doc.document_element().child("collection"); c; c = c.next_sibling("collection")) {
            language()->addTextList(c.attribute("id").value(), app::LanguageParser::parseLanguageCollectionToVector(c));
        }
        std::ifstream css(root / (code == "ru" ? "css/ru/style.css" : "css/style.css"));
        std::stringstream text;
        text << css.rdbuf();
        ASSERT_FALSE(text.str().empty());
        style()->addCssStyleList(app::StylesheetHelper::parseStringToStyleList(text.str()));
    }

    // A text of the current language.
    static std::string text(const std::string& id, const std::string& collection) {
        return language()->getTextById(id, collection);
    }

    // Adds to the stage and lets validation passes and ready announcements run.
    template <class T>
    std::shared_ptr<T> onStage(std::shared_ptr<T> part) {
        stage->addChild(part);
        frame();
        return part;
    }

    std::shared_ptr<app::AutoTextManager> textManager;
};

}  // namespace vesk::screens::testing
