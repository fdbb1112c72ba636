/*
 * Builds the scene that the render benchmarks draw. Shapes are drawn once into two textures, a
 * background and a card atlas, and the images are placed over them in points, while the textures
 * are sized in pixels by the scale. Children are added back to front: background, card container,
 * labels. The labels are also returned, sharing ownership with the caller.
 */
#include "BenchScene.hpp"

#include <filesystem>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/draw/VectorDrawing.hpp"
#include "platform/text/FontRegistry.hpp"
#include "platform/text/TextField.hpp"

using namespace vesk::platform;

namespace vesk::bench {

void registerFonts() {
    static bool done = false;
    if (done) return;
    // Set before the folder is looked for, so a missing folder is not tried again.
    done = true;
    const std::string dir = std::string(VESK_SOURCE_DIR) + "/content/fonts";
    if (std::filesystem::exists(dir)) FontRegistry::main().registerFolder(dir);
}

std::vector<std::shared_ptr<DisplayObject>> buildGameScene(Stage& stage, double scale) {
    registerFonts();
    const double w = stage.stageWidth();
    const double h = stage.stageHeight();

    VectorDrawing bg;
    bg.beginFill(0x007114);
    bg.drawRect(0, 0, w * scale, h * scale);
    bg.beginGradientFill(VectorDrawing::GradientType::Radial, {0x007114, 0x002D08}, {0.4, 0.4}, {0, 255},
                         VectorDrawing::gradientBox(w * scale, h * scale));
    bg.drawRect(0, 0, w * scale, h * scale);
    bg.endFill();
    auto background = std::make_shared<Image>(
        bg.toTexture(static_cast<int>(w * scale), static_cast<int>(h * scale), scale, 1.0, true));
    background->setBlendMode(BlendMode::None);
    stage.addChild(background);

    // One atlas of 10 card faces, 60 x 90 points each.
    VectorDrawing faces;
    for (int i = 0; i < 10; ++i) {
        faces.lineStyle(2, 0x333333);
        faces.beginFill(i % 2 ? 0xffffff : 0xf0f0e0);
        // The inset of 1 keeps the 2 wide outline inside its cell: at scale 2, face 1 runs from
        // 121 to 239 in the cell 120 to 240.
        faces.drawRoundRect(i * 60 * scale + 1, 1, 60 * scale - 2, 90 * scale - 2, 12, 12);
        faces.endFill();
    }
    auto atlas = faces.toTexture(static_cast<int>(600 * scale), static_cast<int>(90 * scale), scale);

    auto hand = std::make_shared<Sprite>();
    // On an empty stage this becomes child 1, which the frame benchmark moves by that index.
    stage.addChild(hand);
    for (int i = 0; i < 30; ++i) {
        auto card = std::make_shared<Image>(Texture::fromTexture(atlas, {60.0 * (i % 10), 0, 60, 90}));
        if (i < 10) {
            card->alignPivot(30, 90);
            // Offsets from 4.5 centre the fan: card 0 lies 126 points left at -0.27 radians, card
            // 9 mirrors it.
            card->setPosition(w / 2 + (i - 4.5) * 28, h - 10);
            card->setRotation((i - 4.5) * 0.06);
        } else {
            // Integer division picks the row: card 23 gets column 3, row 1, so x 206, y 115.
            card->setPosition(20 + ((i - 10) % 10) * 62, 20 + ((i - 10) / 10) * 95);
            card->setScale(0.8);
        }
        hand->addChild(card);
    }

    std::vector<std::shared_ptr<DisplayObject>> labels;
    TextFormat format;
    format.font = "Philosopher";
    format.size = 12;
    format.color = 0xffffff;
    for (int i = 0; i < 40; ++i) {
        auto label = std::make_shared<TextField>(120, 20, "Spēlētājs " + std::to_string(i) + " — Ābece", format);
        label->setPosition(10 + (i % 5) * 125, 210 + (i / 5) * 17);
        stage.addChild(label);
        // Must stay TextField objects, as the label benchmark casts them without a check.
        labels.push_back(label);
    }
    return labels;
}

}  // namespace vesk::bench
