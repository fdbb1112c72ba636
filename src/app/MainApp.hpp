#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/geom/Rectangle.hpp"

namespace vesk::app {

class AssetsController;
class FontNotice;
class NativeEventController;
class PreloaderController;
class RootView;
class SplashScreen;

// The application's entry: registers the fonts, builds the service registry, decides the scale factor, the stage
// size in points and the viewport, puts the root view on the stage, shows the splash while the content loads,
// then hands the loaded assets to the asset service, adds the textures drawn at run time and starts the root view.
class MainApp : public platform::Object {
public:
    // What the platform gives the entry.
    struct Host {
        // The stage; its size is set here, in points.
        std::shared_ptr<platform::Stage> stage;
        // The layer above the stage (the splash lives there), in stage points.
        std::shared_ptr<platform::Sprite> overlay;
        // Tells the renderer where in the screen, in pixels, the stage is drawn.
        std::function<void(const platform::Rectangle& pixels)> setViewport;
        // Starts and stops drawing (devices stop it while the app is in the background).
        std::function<void(bool on)> setRendering;
        // The screen in pixels, and the full screen into which a small screen's stage is fitted.
        double screenWidth = 1280.0;
        double screenHeight = 720.0;
        double fullScreenWidth = 0.0;
        double fullScreenHeight = 0.0;
        // The device counts as a phone (the compact layouts).
        bool phone = false;
        // A desktop system: activation changes do not stop the renderer.
        bool desktop = true;
        // Folders in which the content is looked up, first match wins (the asset manager's default when empty).
        std::vector<std::string> contentRoots;
        // Runs a function once the next frame has been shown (the renderer has its root on screen); when
        // missing, the content starts loading at once.
        std::function<void(std::function<void()>)> afterNextFrame;
    };

    // How long the splash stays after the root view has started.
    static constexpr double SPLASH_REMOVE_MS = 150.0;

    // Sets the lite flag and asks for immersive full screen.
    explicit MainApp(Host host);
    // Late loading progress and the splash's removal then find the entry gone and do nothing.
    ~MainApp() override;

    // The app is on the stage: metrics, fonts, registry, stage, root view, splash and the content loading.
    void onAddedToStage();

    // --- Parts, for checks ------------------------------------------------------------------------------------
    const std::shared_ptr<RootView>& root() const { return root_; }
    const std::shared_ptr<SplashScreen>& splash() const { return splash_; }
    // The strip naming missing or broken fonts, or null when all four are there.
    const std::shared_ptr<FontNotice>& fontNotice() const { return fontNotice_; }
    const std::shared_ptr<platform::AssetManager>& assets() const { return assets_; }
    bool supportFullscreen() const { return supportFullscreen_; }
    // True once the loaded assets have been handed over and the root view started.
    bool started() const { return started_; }

    // Queues what start-up loads at a scale factor: the texture folder of the exact scale, the card data, and
    // the background halves of the rounded-up scale unless `background` is false (the splash decoded them).
    // The advertisement halves (lite edition only) are registered to be decoded when first asked for, as
    // nothing shows them at start.
    static void queueContent(platform::AssetManager& assets, double scale, bool lite, bool background = true);
    // Adds the twenty textures drawn at run time for the current metrics.
    static void addDynamicAssets(platform::AssetManager& assets);
    // Registers the four fonts found below the content roots, and a system font in place of a missing PT Serif;
    // gives the font files that are missing or broken.
    static std::vector<std::string> registerAppFonts(const std::vector<std::string>& roots);

private:
    // Metrics, stage size and viewport for a screen of that size in pixels; the root view; the loading.
    void initStage(double width, double height);
    // The splash, empty until the first frame has been shown; then its halves, then the content's loading.
    void initElements();
    // Gives the splash the background halves, read and decoded now.
    void placeHalves();
    // Off desktop systems: stop drawing in the background and tell the native events.
    void addStatusListeners();
    // Loads start-up's content at that scale factor.
    void loadAssets(double scale);
    // Moves the splash's bar; a full load starts the game.
    void onProgress(double ratio);
    // Hands over the assets, starts the root view and removes the splash a moment later; once.
    void startGame();
    // Removes and disposes the splash.
    void removeElements();
    // Names the fonts that failed on the overlay, above everything, for the app's whole life.
    void showFontNotice(const std::vector<std::string>& failed);
    // The host's content roots, or the asset manager's defaults.
    std::vector<std::string> roots() const;

    Host host_;
    std::shared_ptr<RootView> root_;
    std::shared_ptr<SplashScreen> splash_;
    std::shared_ptr<FontNotice> fontNotice_;
    std::shared_ptr<platform::AssetManager> assets_;
    std::shared_ptr<AssetsController> assetsController_;
    std::shared_ptr<PreloaderController> preloaderController_;
    std::shared_ptr<NativeEventController> nativeEventController_;
    bool supportFullscreen_ = false;
    bool iOS_ = false;
    bool onStage_ = false;
    bool started_ = false;
    // Turned false by the destructor; callbacks that may outlive the entry hold it weakly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vesk::app
