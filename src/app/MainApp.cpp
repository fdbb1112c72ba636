#include "app/MainApp.hpp"

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <utility>
#include <iostream>

#include "app/config/VeskConfig.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/NativeEventController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/ScreenMetrics.hpp"
#include "app/theme/VeskDynamicTexture.hpp"
#include "app/view/EmbededFonts.hpp"
#include "app/view/FontNotice.hpp"
#include "app/view/RootView.hpp"
#include "app/view/SplashScreen.hpp"
#include "foundation/extensions/ImmersiveMode.hpp"
#include "foundation/injection/Injector.hpp"
#include "platform/core/Clock.hpp"
#include "platform/assets/ImageDecoder.hpp"
#include "platform/display/Event.hpp"
#include "platform/text/FontRegistry.hpp"

namespace vesk::app {

namespace {

// The first root in which a content path exists, or the empty text.
std::string findIn(const std::vector<std::string>& roots, const std::string& path) {
    std::error_code ec;
    for (const auto& root : roots) {
        const auto full = std::filesystem::path(root) / path;
        if (std::filesystem::exists(full, ec)) return full.string();
    }
    return {};
}

// The background half of the rounded-up scale, as the splash and the asset queue name it.
std::string halfPath(double scale, bool left) {
    return "content/img/background/bg_" + std::to_string(ScreenMetrics::roundedUpScale(scale)) + "x_" +
           (left ? "left" : "right") + ".png";
}

// The size in pixels at which each background half is shown.
struct Shown {
    int height = 0;
    int halfWidth = 0;
};

// A half's pixels as it is shown: resampled to the height in pixels of the stage, so that it is drawn texel for
// pixel, without filtering, and cut to the part that lies on the stage (the left half's right part, the right
// half's left part), so that the GPU holds no more than is seen. Its height in points stays the file's.
struct Fitted {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    double scale = 0.0;
};

std::optional<Fitted> fitToShown(const platform::TextureSource& source, const Shown& shown, bool left) {
    const int w = source.pixelWidth();
    const int h = source.pixelHeight();
    if (shown.height <= 0 || h <= 0) return std::nullopt;
    const int fullWidth = static_cast<int>(std::lround(static_cast<double>(w) * shown.height / h));
    const int keep = shown.halfWidth > 0 ? std::min(fullWidth, shown.halfWidth) : fullWidth;
    if (shown.height == h && keep == w) return std::nullopt;
    // Only the columns kept are resampled.
    auto pixels = platform::ImageDecoder::resize(source.pixels(), w, h, fullWidth, shown.height,
                                                 left ? fullWidth - keep : 0, keep);
    if (pixels.empty()) return std::nullopt;
    return Fitted{std::move(pixels), keep, source.scale() * shown.height / h};
}

// One half, read and decoded at the scale and fitted to how it is shown, or null with a diagnostic.
std::shared_ptr<platform::Texture> decodeHalf(const std::string& found, const std::string& path, double scale,
                                              const Shown& shown, bool left) {
    platform::AssetManager::Bytes bytes;
    if (found.empty() || !platform::AssetManager::readFile(found, bytes)) {
        std::cerr << "vesk: the splash picture " << path << " cannot be read\n";
        return nullptr;
    }
    auto decoded = platform::AssetManager::decodePicture(bytes, found, scale);
    if (!decoded) return nullptr;
    auto fitted = fitToShown(*decoded->source(), shown, left);
    if (!fitted) return decoded;
    auto source = platform::TextureSource::fromPixels(fitted->width, shown.height, fitted->scale,
                                                      std::move(fitted->pixels));
    // A lost GPU context makes them again from the file, fitted the same way.
    source->setReload([found, scale, shown, left]() -> std::vector<std::uint32_t> {
        platform::AssetManager::Bytes again;
        if (!platform::AssetManager::readFile(found, again)) return {};
        auto picture = platform::AssetManager::decodePicture(again, found, scale);
        if (!picture) return {};
        auto refitted = fitToShown(*picture->source(), shown, left);
        return refitted ? std::move(refitted->pixels) : std::vector<std::uint32_t>{};
    });
    return std::make_shared<platform::Texture>(source);
}

// How the stage, and so each background half, is shown in pixels: its height, and the width of each half
// (the halves meet at the middle).
Shown shownOf(const platform::Rectangle& viewPort) {
    return {static_cast<int>(std::lround(viewPort.height)), static_cast<int>(std::ceil(viewPort.width / 2.0))};
}

}  // namespace

MainApp::MainApp(Host host) : host_(std::move(host)) {
    AppConstants::liteVersion = true;
    auto immersive = foundation::ImmersiveMode::instance();
    supportFullscreen_ = immersive && immersive->isSupported();
    if (supportFullscreen_) immersive->activate();
}

MainApp::~MainApp() { *alive_ = false; }

std::vector<std::string> MainApp::roots() const {
    return host_.contentRoots.empty() ? platform::AssetManager::defaultRoots() : host_.contentRoots;
}

void MainApp::onAddedToStage() {
    if (onStage_) return;
    onStage_ = true;

    iOS_ = false;  // this build runs on desktop systems only
    AppConstants::isPhone = host_.phone;
    AppConstants::compactWidth = AppConstants::isPhone;
    AppConstants::compactHeight = AppConstants::isPhone;
    if (host_.stage) host_.stage->setColor(0x000000);

    foundation::Injector::getInstance().init(std::make_shared<VeskConfig>());

    auto& injector = foundation::Injector::getInstance();
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    preloaderController_ = injector.injectById<PreloaderController>(PreloaderController::ID);
    nativeEventController_ = injector.injectById<NativeEventController>(NativeEventController::ID);

    double width = host_.screenWidth;
    double height = host_.screenHeight;
    if (supportFullscreen_) {
        auto immersive = foundation::ImmersiveMode::instance();
        if (immersive->fullScreenWidth() > 0 && immersive->fullScreenHeight() > 0) {
            width = immersive->fullScreenWidth();
            height = immersive->fullScreenHeight();
        }
    }
    initStage(width, height);
    initElements();
    addStatusListeners();
}

void MainApp::initStage(double width, double height) {
    const double fullWidth = host_.fullScreenWidth > 0 ? host_.fullScreenWidth : host_.screenWidth;
    const double fullHeight = host_.fullScreenHeight > 0 ? host_.fullScreenHeight : host_.screenHeight;
    const ScreenMetrics metrics = ScreenMetrics::fromScreen(width, height, fullWidth, fullHeight, iOS_);
    metrics.apply();
    if (host_.stage) host_.stage->setStageSize(metrics.stageSize.width, metrics.stageSize.height);
    if (host_.setViewport) host_.setViewport(metrics.viewPort);

    // The renderer's root: made now, started once the content has loaded.
    root_ = std::make_shared<RootView>();
    if (host_.stage) host_.stage->addChild(root_);
}

void MainApp::initElements() {
    splash_ = std::make_shared<SplashScreen>(AppConstants::stageWidth(), AppConstants::stageHeight(),
                                             AppConstants::scale);
    if (host_.overlay) host_.overlay->addChild(splash_);

    // The first picture is the stage's black, shown as soon as the renderer is made: the halves are decoded and
    // placed once it has been shown (decoded beside the renderer's making, they slowed it by 10-30 ms on a loaded
    // machine), and the content loads a frame later, a step a frame, so that the bar is seen moving. The splash
    // shows no text: the fonts are registered then too.
    std::weak_ptr<bool> alive = alive_;
    auto load = [this, alive] {
        if (auto a = alive.lock(); !a || !*a) return;
        showFontNotice(registerAppFonts(roots()));
        loadAssets(AppConstants::scale);
    };
    auto place = [this, alive, load] {
        if (auto a = alive.lock(); !a || !*a) return;
        placeHalves();
        if (host_.afterNextFrame) {
            host_.afterNextFrame(load);
        } else {
            load();
        }
    };
    if (host_.afterNextFrame) {
        host_.afterNextFrame(place);
    } else {
        place();
    }
}

void MainApp::placeHalves() {
    // The same two pictures that the asset manager would load: decoded once, at the textures' scale, and
    // handed to it when the queue starts. A thread for each: they are ready in the time of one.
    const double scale = AppConstants::scale;
    const auto all = roots();
    const std::string leftPath = halfPath(scale, true);
    const std::string rightPath = halfPath(scale, false);
    const std::string leftFound = findIn(all, leftPath);
    const std::string rightFound = findIn(all, rightPath);
    const Shown shown = AppConstants::viewPort ? shownOf(*AppConstants::viewPort) : Shown{};
    auto right =
        std::async(std::launch::async, [&] { return decodeHalf(rightFound, rightPath, scale, shown, false); });
    auto left = decodeHalf(leftFound, leftPath, scale, shown, true);
    if (splash_) splash_->init(left, right.get());
}

void MainApp::addStatusListeners() {
    // On a desktop system the window losing focus changes nothing.
    if (host_.desktop || !host_.stage) return;
    host_.stage->addEventListener(platform::Event::ACTIVATE, this, "activate", [this](platform::Event&) {
        if (nativeEventController_) nativeEventController_->sendEvent(std::string("activate"));
        if (host_.setRendering) host_.setRendering(true);
        if (preloaderController_) preloaderController_->refresh();
    });
    host_.stage->addEventListener(platform::Event::DEACTIVATE, this, "deactivate", [this](platform::Event&) {
        if (host_.setRendering) host_.setRendering(false);
        if (nativeEventController_) nativeEventController_->sendEvent(std::string("deactivate"));
    });
}

void MainApp::queueContent(platform::AssetManager& assets, double scale, bool lite, bool background) {
    assets.enqueue("content/img/" + ScreenMetrics::scaleName(scale) + "x");
    assets.enqueue("content/config");
    const std::string half = std::to_string(ScreenMetrics::roundedUpScale(scale));
    if (lite) {
        assets.addOnDemand("content/img/ad/ad_" + half + "x_left.png");
        assets.addOnDemand("content/img/ad/ad_" + half + "x_right.png");
    }
    if (background) {
        assets.enqueue(halfPath(scale, true));
        assets.enqueue(halfPath(scale, false));
    }
}

void MainApp::loadAssets(double scale) {
    if (assets_) return;
    assets_ = std::make_shared<platform::AssetManager>(scale, roots());
    // Most pictures belong to screens that may never be opened: each is decoded when first shown.
    assets_->setPicturesOnDemand(true);
    // The splash's halves are the background's: not decoded a second time.
    const bool haveHalves = splash_ && splash_->bgLeft() && splash_->bgRight();
    if (haveHalves) {
        const std::string half = std::to_string(ScreenMetrics::roundedUpScale(scale));
        assets_->addTexture("bg_" + half + "x_left", splash_->bgLeft()->texture());
        assets_->addTexture("bg_" + half + "x_right", splash_->bgRight()->texture());
    }
    queueContent(*assets_, scale, AppConstants::liteVersion, !haveHalves);
    std::weak_ptr<bool> alive = alive_;
    assets_->loadQueue([this, alive](double ratio) {
        if (auto a = alive.lock(); a && *a) onProgress(ratio);
    });
}

void MainApp::onProgress(double ratio) {
    if (splash_) splash_->setRatio(ratio);
    if (ratio == 1.0) startGame();
}

void MainApp::addDynamicAssets(platform::AssetManager& assets) {
    // Each is drawn when first used: most belong to screens that may never be opened.
    for (auto& [name, make] : VeskDynamicTexture::startUpTextureMakers(AppConstants::stageWidth(),
                                                                      AppConstants::stageHeight())) {
        assets.addOnDemand(name, std::move(make));
    }
}

std::vector<std::string> MainApp::registerAppFonts(const std::vector<std::string>& roots) {
    std::vector<std::string> failed;
    for (const auto& font : EmbededFonts::all()) {
        const std::string path = findIn(roots, font);
        if (path.empty()) {
            std::cerr << "vesk: the font " << font << " is missing\n";
            failed.push_back(font);
            continue;
        }
        if (platform::FontRegistry::main().registerFont(path).empty()) failed.push_back(font);
    }
    // Without PT Serif a system font stands in, so that every text still shows.
    platform::FontRegistry::main().ensureFallback();
    return failed;
}

void MainApp::showFontNotice(const std::vector<std::string>& failed) {
    if (failed.empty() || !host_.overlay) return;
    fontNotice_ = std::make_shared<FontNotice>(failed, platform::FontRegistry::main().fallbackFamily(),
                                               AppConstants::stageWidth(), AppConstants::stageHeight());
    host_.overlay->addChild(fontNotice_);
}

void MainApp::startGame() {
    if (started_) return;
    started_ = true;
    if (assetsController_) assetsController_->addAssets(assets_);
    addDynamicAssets(*assets_);
    if (root_) root_->start();
    std::weak_ptr<bool> alive = alive_;
    platform::Clock::main().callLater(SPLASH_REMOVE_MS, [this, alive] {
        if (auto a = alive.lock(); a && *a) removeElements();
    });
}

void MainApp::removeElements() {
    if (!splash_) return;
    auto splash = std::move(splash_);
    splash->removeFromParent();
    splash->dispose();
}

}  // namespace vesk::app
