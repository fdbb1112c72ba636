#pragma once

// Fixtures shared by the UI kit's tests: a stage with the platform's touch processor (hit test on the stage,
// the touch kept by the object it began on), and a text renderer with fixed metrics standing in for the text
// engine (8 points a letter, 16 points a line).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/input/TouchProcessor.hpp"
#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/ValidationQueue.hpp"

namespace vesk::platform::uitest {

// Letters of a UTF-8 text (multi-byte letters count once).
inline std::size_t letters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Text with fixed metrics: 8 points per letter, 16 per line; wraps at whole letters.
class FixedTextRenderer : public BaseTextRenderer {
public:
    static constexpr double LETTER = 8.0;
    static constexpr double LINE = 16.0;

    Point measureTextOf(const std::string& s, double maxWidth) override {
        const double full = LETTER * static_cast<double>(letters(s));
        if (s.empty()) return {0.0, 0.0};
        if (!std::isfinite(maxWidth) || full <= maxWidth) return {full, LINE};
        const double perLine = std::max(1.0, std::floor(maxWidth / LETTER));
        const double lines = std::ceil(static_cast<double>(letters(s)) / perLine);
        return {perLine * LETTER, lines * LINE};
    }

    // Size given by the last layout (what the text shows in).
    Point laidOut;

protected:
    void layoutText(double w, double h) override { laidOut = {w, h}; }
};

// A clean slate for every test: the clock at 0, fixed text, no pop-ups, a 480 × 320 stage.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::main().reset();
        Juggler::main().purge();
        BaseTextRenderer::globalFactory = [] { return std::make_shared<FixedTextRenderer>(); };
        stage = std::make_shared<Stage>(480.0, 320.0);
        touches = std::make_unique<TouchProcessor>(stage);
        popUpRoot = std::make_shared<Sprite>();
        stage->addChild(popUpRoot);
        PopUpManager::instance().setRoot(popUpRoot);
    }

    void TearDown() override {
        PopUpManager::instance().removeAllPopUps(true);
        PopUpManager::instance().setRoot(nullptr);
        touches.reset();
        stage->dispose();
        BaseTextRenderer::globalFactory = nullptr;
        Juggler::main().purge();
        Clock::main().reset();
    }

    // Lets the next frame come: runs the validation pass and moves tweens on by `ms`.
    void frame(double ms = 0.0) { Clock::main().advance(ms); }

    // Sends one touch phase at a stage point through the touch processor, as the frame loop does; gives the
    // object the touch goes to (for BEGAN and HOVER: the object hit).
    DisplayObject* touch(const std::string& phase, Point at, int id = 1) {
        DisplayObject* hit = stage->hitTest(at, true);
        if (phase == TouchPhase::BEGAN) {
            targets_[id] = hit;
            touches->touchBegan(id, at.x, at.y);
        } else if (phase == TouchPhase::MOVED) {
            touches->touchMoved(id, at.x, at.y);
        } else if (phase == TouchPhase::ENDED) {
            touches->touchEnded(id, at.x, at.y);
        } else if (phase == TouchPhase::HOVER) {
            targets_[id] = hit;
            touches->hover(id, at.x, at.y);
        }
        return targets_[id];
    }

    // A tap: down and up at the same point; gives the object the touch went to.
    DisplayObject* tap(Point at) {
        DisplayObject* target = touch(TouchPhase::BEGAN, at);
        touch(TouchPhase::ENDED, at);
        return target;
    }

    // The centre of an object in stage coordinates.
    static Point centreOf(const DisplayObject& object) {
        const Rectangle r = object.getBounds(nullptr);
        return {r.x + r.width / 2.0, r.y + r.height / 2.0};
    }

    std::shared_ptr<Stage> stage;
    std::unique_ptr<TouchProcessor> touches;
    std::shared_ptr<Sprite> popUpRoot;

private:
    std::map<int, DisplayObject*> targets_;
};

}  // namespace vesk::platform::uitest
