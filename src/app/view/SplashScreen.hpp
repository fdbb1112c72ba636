#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/Scale3Image.hpp"
#include "platform/display/Sprite.hpp"

namespace vesk::app {

// The start-up picture on the layer above the display tree: the two background halves meeting at the stage's
// centre and, once both are placed, a loading bar in the middle whose gold fill grows with the progress.
class SplashScreen : public platform::Sprite {
public:
    // The bar's size in points.
    static constexpr double BAR_WIDTH = 100.0;
    static constexpr double BAR_HEIGHT = 20.0;

    // A splash for a stage of that size in points, drawn at the scale factor.
    SplashScreen(double stageWidth, double stageHeight, double scale);

    // Places the two decoded halves (the background's pictures); a half that could not be decoded (null) is
    // left out. The bar is added once both have been handled.
    void init(std::shared_ptr<platform::Texture> left, std::shared_ptr<platform::Texture> right);
    // The loading progress 0..1: the fill is 20 + 80 x ratio points wide; nothing before the bar exists.
    void setRatio(double ratio);

    // True once that half has been handled, placed or left out.
    bool isLeftReady() const { return isLeftReady_; }
    bool isRightReady() const { return isRightReady_; }
    // True once the bar has been added.
    bool inited() const { return inited_; }
    // The halves and the bar's parts (null until made).
    const std::shared_ptr<platform::Image>& bgLeft() const { return bgLeft_; }
    const std::shared_ptr<platform::Image>& bgRight() const { return bgRight_; }
    const std::shared_ptr<platform::Image>& barBackground() const { return barBackground_; }
    const std::shared_ptr<platform::Scale3Image>& bar() const { return bar_; }

    // Drops the halves and the bar.
    void dispose() override;

private:
    // Scales a half to the stage height and puts it on its side of the centre.
    void place(const std::shared_ptr<platform::Image>& half, bool left);
    // The grey track and the gold fill at its left, centred on the stage.
    void addBar();

    // The stage in points and the scale factor the bar is drawn at.
    double stageWidth_;
    double stageHeight_;
    double scale_;
    std::shared_ptr<platform::Image> bgLeft_;
    std::shared_ptr<platform::Image> bgRight_;
    std::shared_ptr<platform::Image> barBackground_;
    std::shared_ptr<platform::Scale3Image> bar_;
    bool isLeftReady_ = false;
    bool isRightReady_ = false;
    bool inited_ = false;
};

}  // namespace vesk::app
