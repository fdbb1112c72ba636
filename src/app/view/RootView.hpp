#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chaining/AbstractBoot.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/display/Image.hpp"
#include "platform/ui/ScreenNavigatorItem.hpp"
#include "platform/ui/StackScreenNavigator.hpp"

namespace vesk::app {

class AssetsController;
class Background;
class BootFailureView;
class ManagerController;
class Preloader;
class PreloaderController;
class StyleController;

// The root of the display tree. Once the assets are loaded it creates the theme, lays the background and the
// logo, runs the start-up boot of eight named steps, registers the app's screens with the stack navigator and
// shows the main menu. It keeps the busy overlay in step with the busy-overlay service, owns the pop-up layer
// and runs the language reload. Back to front: the background with the logo, the navigator, the busy overlay,
// the pop-up layer.
class RootView : public foundation::ExtendedSprite {
public:
    // Makes a dialog (the settings dialog opened again after a language reload).
    using DialogFactory = std::function<std::shared_ptr<platform::DisplayObject>()>;

    // Name of the managers that the step "init_managers" hands to the manager service.
    static inline const std::string AUTO_TEXT_MANAGER = "AutoTextManager";
    static inline const std::string VIEW_MANAGER = "ViewManager";
    static inline const std::string GAME_CONNECTION_MANAGER = "GameConnectionManager";
    static inline const std::string GAME_LIST_MANAGER = "GameListManager";
    // The busy ids that the root view holds.
    static inline const std::string BUSY_MAIN = "main";
    static inline const std::string BUSY_RELOAD = "reload_language";

    // The screens live in the layer above the shell: their code installs the item of each screen id before the
    // app starts. An id without an item is not registered; the main menu falls back to an empty placeholder.
    static void provideScreen(const std::string& id, platform::ScreenNavigatorItem item);
    // Installs the factory of the settings dialog that a language reload opens again.
    static void provideSettingsDialog(DialogFactory factory);
    // Forgets every installed screen and dialog (tests).
    static void clearProvided();
    // The screen ids in the order of registration.
    static const std::vector<std::string>& screenOrder();

    RootView();

    // Runs once the assets have been handed to the asset service.
    void start();

    // --- Parts, for the screens and for checks ------------------------------------------------------------
    const std::shared_ptr<platform::StackScreenNavigator>& viewManager() const { return viewManager_; }
    const std::shared_ptr<Preloader>& preloader() const { return preloader_; }
    const std::shared_ptr<foundation::ExtendedSprite>& mainContainer() const { return mainContainer_; }
    const std::shared_ptr<foundation::ExtendedSprite>& popupContainer() const { return popupContainer_; }
    const std::shared_ptr<Background>& background() const { return bg_; }
    const std::shared_ptr<platform::Image>& logo() const { return logo_; }
    // The start-up boot while it runs (null once it completed).
    const std::shared_ptr<foundation::AbstractBoot>& initAppCommand() const { return initAppCommand_; }
    // The latest language-reload boot, null until the first reload.
    const std::shared_ptr<foundation::AbstractBoot>& reloadCommand() const { return reloadCommand_; }
    // The message shown after a failed step, or null.
    const std::shared_ptr<BootFailureView>& failureView() const { return failureView_; }
    // The steps that the start-up boot, and the latest reload boot, reported complete, in order.
    const std::vector<std::string>& completedStartUpSteps() const { return completedStartUpSteps_; }
    const std::vector<std::string>& completedReloadSteps() const { return completedReloadSteps_; }
    // True once the start-up boot has completed.
    bool startUpComplete() const { return startUpComplete_; }

    // Stops the boots, leaves the services and the bus, and disposes the layers.
    void dispose() override;

private:
    // Step "addPreloader".
    void addPreloader();
    // Step "init_managers".
    // The language choice coming over and leaving the busy overlay.
    void onChildAdded(platform::Event& event);
    void onChildRemoved(platform::Event& event);
    void initManagers();
    void onInitBoot(const std::string& id, platform::Object* target, const platform::Data& data);
    void onReloadBoot(const std::string& id, platform::Object* target, const platform::Data& data);
    void onPreloader(const std::string& id, platform::Object* target, const platform::Data& data);
    void onCentral(const std::string& id, platform::Object* target, const platform::Data& data);
    void onStartUpComplete();
    void registerScreens();
    void registerMainMenu();
    void reloadLanguage();
    void onReloadComplete();
    // Tells the user (and standard error) which step failed and what it was missing.
    void showFailure(const std::string& stepId, const foundation::AbstractBoot& boot, bool reload);

    static std::map<std::string, platform::ScreenNavigatorItem>& providedScreens();
    static DialogFactory& settingsFactory();

    // The stack screen navigator, made by "init_managers".
    std::shared_ptr<platform::StackScreenNavigator> viewManager_;
    // The services looked up in start().
    std::shared_ptr<ManagerController> managerController_;
    std::shared_ptr<PreloaderController> preloaderController_;
    std::shared_ptr<AssetsController> assetsController_;
    std::shared_ptr<StyleController> styleController_;
    // The start-up boot while it runs, and the latest reload boot.
    std::shared_ptr<foundation::AbstractBoot> initAppCommand_;
    std::shared_ptr<foundation::AbstractBoot> reloadCommand_;
    // The busy overlay, made by "addPreloader".
    std::shared_ptr<Preloader> preloader_;
    // The bottom layer (background and logo) and the pop-up layer.
    std::shared_ptr<foundation::ExtendedSprite> mainContainer_;
    std::shared_ptr<foundation::ExtendedSprite> popupContainer_;
    std::shared_ptr<Background> bg_;
    std::shared_ptr<platform::Image> logo_;
    // The explanation of a failed step, while shown.
    std::shared_ptr<BootFailureView> failureView_;
    // Steps reported complete by each boot.
    std::vector<std::string> completedStartUpSteps_;
    std::vector<std::string> completedReloadSteps_;
    // The stage in points, taken in start().
    double screenW_ = 0.0;
    double screenH_ = 0.0;
    bool started_ = false;
    bool startUpComplete_ = false;
};

}  // namespace vesk::app
