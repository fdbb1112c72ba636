#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Texture.hpp"

namespace vesk::app {

// The interface's textures that are drawn at run time rather than shipped as pictures: gradients, backgrounds,
// tutorial buttons, the scroll-bar thumb and the advertisement's close button. Each drawer makes a new texture at
// the scale factor of AppConstants (s) and hands it to the caller. Sizes are in points (multiplied by s here) or
// in pixels (already multiplied by the caller), as each drawer says; clamped sizes stay within 1..2048 pixels.
class VeskDynamicTexture final {
public:
    VeskDynamicTexture() = delete;

    // Corner radii top-left, top-right, bottom-right, bottom-left; a shorter list repeats its last value.
    using Corners = std::vector<double>;
    // A named texture of the start-up set.
    using Named = std::pair<std::string, std::shared_ptr<platform::Texture>>;

    // Largest side in pixels of a clamped drawer.
    static constexpr int MAX_SIZE = 2048;

    // Red tab of the rules screens; pixels, opaque, texture scale 1.
    static std::shared_ptr<platform::Texture> createRulesMenuButtonTexture(double width, double height);
    // Gold header of the rules screens; pixels, opaque.
    static std::shared_ptr<platform::Texture> createRulesHeaderTexture(double width, double height);
    // Green body of the rules screens below the header; pixels, width and height clamped, opaque.
    static std::shared_ptr<platform::Texture> createRulesBackgroundTexture(double width, double height,
                                                                           double headerHeight);
    // Scroll-bar thumb with round ends; pixels, transparent.
    static std::shared_ptr<platform::Texture> createScrollerTexture(double width, double height);
    // Text input background: a white square of 60 points with a 2-pixel outline; opaque.
    static std::shared_ptr<platform::Texture> createInputTexture(std::uint32_t lineColor);
    // The card table's baize with its darker rim; points, clamped, opaque.
    static std::shared_ptr<platform::Texture> createGameBackgroundTexture(double width, double height);
    // A score-sheet row's lines; points (margins too), clamped, transparent.
    static std::shared_ptr<platform::Texture> createPointBoxListItemRendererBackground(
        double width, double height, const std::vector<double>& marginList, bool topLine = false);
    // The soft glow behind the turn indicator's shield; points, clamped, transparent.
    static std::shared_ptr<platform::Texture> createShieldBackgroundTexture(double width, double height);
    // Chat and log row background; pixels, transparent.
    static std::shared_ptr<platform::Texture> createInboxListRendererSkin(double width, double height);
    // The ring behind the seat whose turn it is; points, clamped, transparent.
    static std::shared_ptr<platform::Texture> createTableHighlight(double width);
    // A round close button with a cross; points, clamped, transparent.
    static std::shared_ptr<platform::Texture> createAdvertisementCloseButton(double width, std::uint32_t color);
    // Tutorial button: white at 40 % with a black hairline; pixels, transparent, (w + 2) x (h + 2).
    static std::shared_ptr<platform::Texture> createTutorialButton(double width, double height,
                                                                   const std::optional<Corners>& corners);
    // The same button pressed: black at 40 %, no outline.
    static std::shared_ptr<platform::Texture> createTutorialButtonHighlight(double width, double height,
                                                                            const std::optional<Corners>& corners);
    // Header of the tutorial drawer; points (radii in pixels), clamped, transparent.
    static std::shared_ptr<platform::Texture> createTutorialHeader(double width, double height, const Corners& corners);
    // Body of the tutorial drawer; points (radii in pixels), clamped, transparent.
    static std::shared_ptr<platform::Texture> createTutorialBackground(double width, double height,
                                                                       const Corners& corners);
    // Green background of alerts; points (radii in pixels), clamped, transparent.
    static std::shared_ptr<platform::Texture> createAlertBackground(double width, double height,
                                                                    const Corners& corners);
    // Gold background of a selected language row; points, clamped, transparent.
    static std::shared_ptr<platform::Texture> createLanguageListSelectedBackground(double width, double height);

    // The twenty textures of the start-up, in the order in which they are added, for a stage of that size in
    // points at the current scale factor.
    static std::vector<Named> createStartUpTextures(double stageWidth, double stageHeight);
    // The same twenty, each as the drawer that makes it (so that each is drawn only when first used).
    using Maker = std::function<std::shared_ptr<platform::Texture>()>;
    static std::vector<std::pair<std::string, Maker>> startUpTextureMakers(double stageWidth, double stageHeight);

    // A pixel size limited to 1..2048.
    static int clamp(double pixels);
};

}  // namespace vesk::app
