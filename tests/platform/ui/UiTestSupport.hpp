#pragma once

// Fixtures shared by the UI kit's tests: a stage, touches delivered as the touch processor delivers them
// (hit test on the stage, the touch kept by the object it began on), and a text renderer with fixed metrics
// standing in for the text engine (8 points a letter, 16 points a line).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchPhase.hpp"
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

    Point measureText(double maxWidth) override {
        const double full = LETTER * static_cast<double>(letters(text()));
        if (text().empty()) return {0.0, 0.0};
        if (!std::isfinite(maxWidth) || full <= maxWidth) return {full, LINE};
        const double perLine = std::max(1.0, std::floor(maxWidth / LETTER));
        const double lines = std::ceil(static_cast<double>(letters(text())) / perLine);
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
        popUpRoot = std::make_shared<Sprite>();
        stage->addChild(popUpRoot);
        PopUpManager::instance().setRoot(popUpRoot);
    }

    void TearDown() override {
        PopUpManager::instance().removeAllPopUps(true);
        PopUpManager::instance().setRoot(nullptr);
        stage->dispose();
        BaseTextRenderer::globalFactory = nullptr;
        Juggler::main().purge();
        Clock::main().reset();
    }

    // Lets the next frame come: runs the validation pass and moves tweens on by `ms`.
    void frame(double ms = 0.0) { Clock::main().advance(ms); }

    // Sends one touch phase at a stage point, to the object hit (BEGAN, HOVER) or to the touch's target.
    DisplayObject* touch(const std::string& phase, Point at, int id = 1) {
        auto& t = touches_[id];
        if (!t || phase == TouchPhase::BEGAN || phase == TouchPhase::HOVER) {
            t = std::make_shared<Touch>(id);
            DisplayObject* hit = stage->hitTest(at, true);
            t->setTarget(hit);
        }
        t->setLocation(at.x, at.y);
        t->setPhase(phase);
        t->setTapCount(1);
        DisplayObject* target = t->target();
        if (target == nullptr) return nullptr;
        auto keep = target->sharedSelf();
        TouchEvent event({t});
        target->dispatchEvent(event);
        if (phase == TouchPhase::ENDED) touches_.erase(id);
        return target;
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
    std::shared_ptr<Sprite> popUpRoot;

private:
    std::map<int, std::shared_ptr<Touch>> touches_;
};

}  // namespace vesk::platform::uitest
