#pragma once

// Fixtures of the game screen's tests: the shell's view fixture with the screens layer's registry rows on the
// manual clock, the app's real pictures and theme, the real texts and style sheet of a language, the text manager
// that feeds self-localising labels, a view and a hand container on the stage, card records with plain faces, and
// touches by finger through the platform's touch processor. Text metrics are fixed (8 points a letter, 16 a line)
// unless a test draws.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "app/parser/LanguageParser.hpp"
#include "app/parser/StylesheetHelper.hpp"
#include "app/text/AutoTextManager.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "game/vo/CardVO.hpp"
#include "platform/display/Texture.hpp"
#include "screens/Install.hpp"
#include "screens/game/components/Card.hpp"

namespace vesk::screens::testing {

// A full-size face of the deck's size: 120 x 168 points.
constexpr double FACE_WIDTH = 120.0;
constexpr double FACE_HEIGHT = 168.0;

// True when the tests run under CI, where a check that cannot run must fail rather than skip.
inline bool underCi() { return std::getenv("CI") != nullptr; }

class GameScreenFixture : public app::viewtest::ViewFixture {
protected:
    void SetUp() override {
        screens::install();
        ViewFixture::SetUp();
        useThemedAppContent();
        textManager = std::make_shared<app::AutoTextManager>();
        useLanguage("en");
        game::Card::HAND_CARD_SCALE = 0.5;
        view = std::make_shared<foundation::ExtendedSprite>();
        stage->addChild(view);
        hand = std::make_shared<foundation::ExtendedSprite>();
        view->addChild(hand);
    }

    void TearDown() override {
        // The hand scale is a static that lives for the app's life.
        game::Card::HAND_CARD_SCALE = 0.5;
        hand.reset();
        view.reset();
        textManager->destroy();
        ViewFixture::TearDown();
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

    // A card record with a plain face of the deck's size.
    static std::shared_ptr<vesk::game::CardVO> cardVO(const std::string& id, std::uint32_t argb = 0xFFF4F0E6) {
        auto vo = std::make_shared<vesk::game::CardVO>(id);
        vo->setImg(platform::Texture::fromColor(FACE_WIDTH, FACE_HEIGHT, argb));
        return vo;
    }

    // A new card showing that record.
    static std::shared_ptr<game::Card> makeCard(const std::string& id) {
        auto card = std::make_shared<game::Card>();
        card->setData(cardVO(id));
        card->setName(id);
        card->setAlpha(1.0);
        return card;
    }

    // Finger `id` down, moved and up at stage points.
    void down(double x, double y, int id = 1) { touches->touchBegan(id, x, y); }
    void move(double x, double y, int id = 1) { touches->touchMoved(id, x, y); }
    void up(double x, double y, int id = 1) { touches->touchEnded(id, x, y); }

    // The centre of an object in stage points.
    static platform::Point centreOf(const platform::DisplayObject& object) {
        const platform::Rectangle r = object.getBounds(nullptr);
        return {r.x + r.width / 2.0, r.y + r.height / 2.0};
    }

    std::shared_ptr<app::AutoTextManager> textManager;
    std::shared_ptr<foundation::ExtendedSprite> view;
    std::shared_ptr<foundation::ExtendedSprite> hand;
};

}  // namespace vesk::screens::testing
