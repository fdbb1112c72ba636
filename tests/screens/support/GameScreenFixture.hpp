#pragma once

// Fixtures of the game screen's parts: the shell's view fixture with the screens layer's registry rows, a view
// and a hand container on the stage, card records with plain faces, and touches by finger through the
// platform's touch processor on the manual clock.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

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
        ViewFixture::TearDown();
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

    std::shared_ptr<foundation::ExtendedSprite> view;
    std::shared_ptr<foundation::ExtendedSprite> hand;
};

}  // namespace vesk::screens::testing
