/*
 * Builds the app's layers and drives start-up and language reloads by listening to two boots.
 * start() fetches the controllers, installs the theme, lays the background and runs the start-up
 * boot, which is given addPreloader() and initManagers() as callbacks. Its completion creates the
 * popup layer, registers the screens and opens the main menu. From then on a central event can
 * start the reload boot, which ends by registering and opening the main menu again. A failed step
 * of either boot leads to showFailure().
 */
#include "app/view/RootView.hpp"

#include <cmath>
#include <iostream>

#include "app/alert/AlertBuilder.hpp"
#include "app/commands/BootFailure.hpp"
#include "app/commands/SelectLanguageCommand.hpp"
#include "app/commands/ShellBoots.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/domain/AppConstants.hpp"
#include "app/domain/PreloaderEvent.hpp"
#include "app/domain/ScreenMetrics.hpp"
#include "app/domain/SystemEvent.hpp"
#include "app/domain/ViewList.hpp"
#include "app/text/AutoTextManager.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/Background.hpp"
#include "app/view/BootFailureView.hpp"
#include "app/view/LanguageSelection.hpp"
#include "app/view/MainMenuPlaceholder.hpp"
#include "app/view/Preloader.hpp"
#include "app/view/ShellPictures.hpp"
#include "app/view/StageArea.hpp"
#include "foundation/chaining/BootEvent.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/manager/GameConnectionManager.hpp"
#include "game/manager/GameListManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/FadeTransitions.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::app {

// A function-local static is created on first use, so screens can be provided before any view
// exists, whatever the order of static initialisation. The map is shared by all views.
std::map<std::string, platform::ScreenNavigatorItem>& RootView::providedScreens() {
    static std::map<std::string, platform::ScreenNavigatorItem> screens;
    return screens;
}

RootView::DialogFactory& RootView::settingsFactory() {
    static DialogFactory factory;
    return factory;
}

// A later item under the same id replaces the earlier one. The navigator learns of it only when
// the screens are next registered: at the end of start-up, or for the main menu also at the end of
// a reload.
void RootView::provideScreen(const std::string& id, platform::ScreenNavigatorItem item) {
    providedScreens()[id] = std::move(item);
}

void RootView::provideSettingsDialog(DialogFactory factory) { settingsFactory() = std::move(factory); }

void RootView::clearProvided() {
    providedScreens().clear();
    settingsFactory() = nullptr;
}

const std::vector<std::string>& RootView::screenOrder() {
    static const std::vector<std::string> order = {ViewList::MAIN_MENU, ViewList::RULES, ViewList::GAME,
                                                   ViewList::TUTORIAL, ViewList::ABOUT};
    return order;
}

RootView::RootView() = default;

void RootView::start() {
    // Start-up runs once per view; a second call or a call after disposal does nothing.
    if (started_ || disposed()) return;
    started_ = true;
    auto& injector = foundation::Injector::getInstance();
    managerController_ = injector.injectById<ManagerController>(ManagerController::ID);
    preloaderController_ = injector.injectById<PreloaderController>(PreloaderController::ID);
    assetsController_ = injector.injectById<AssetsController>(AssetsController::ID);
    styleController_ = injector.injectById<StyleController>(StyleController::ID);
    // Listening begins before the boot runs, so that the busy events raised during start-up are
    // heard.
    if (preloaderController_) preloaderController_->dispatcher()->add(this, &RootView::onPreloader);

    const platform::Rectangle area = StageArea::of(*this);
    // The stage size is taken once here; the logo, the busy overlay and the failure view all use
    // these stored values.
    screenW_ = area.width;
    screenH_ = area.height;

    // The theme lives on in the style providers it fills; nothing keeps the object.
    VeskThemeBase::install(AppConstants::scale, AppConstants::MAX_SCALE, nullptr,
                           assetsController_ ? assetsController_->assets() : nullptr, styleController_);
    // The first-start language selection is shown by the language step in this view.
    SelectLanguageCommand::setPresenter(&LanguageSelection::present);

    mainContainer_ = std::make_shared<foundation::ExtendedSprite>();
    // Added first, so the background and the logo lie below the layers that follow.
    addChild(mainContainer_);

    // A scale printed as "2" selects "bg_2x_left" and "bg_2x_right".
    const std::string half = std::to_string(ScreenMetrics::roundedUpScale(AppConstants::scale));
    auto left = assetsController_ ? assetsController_->getTexture("bg_" + half + "x_left") : nullptr;
    auto right = assetsController_ ? assetsController_->getTexture("bg_" + half + "x_right") : nullptr;
    // A missing picture is only reported; start-up goes on, and the background is created with
    // whatever was found.
    if (!left || !right) std::cerr << "vesk: the background pictures of " << half << "x are missing\n";
    bg_ = std::make_shared<Background>(left, right);
    mainContainer_->addChild(bg_);

    if (auto texture = ShellPictures::find(assetsController_.get(), "logo", "picture")) {
        logo_ = std::make_shared<platform::Image>(texture);
        // The logo's right and top edges both keep one outer margin from the stage's edges.
        logo_->setPosition(screenW_ - logo_->width() - AppConstants::OUTER_MARGIN, AppConstants::OUTER_MARGIN);
        mainContainer_->addChild(logo_);
    }

    // The container is held weakly: a boot that stops on a failed step must not keep the view alive.
    std::weak_ptr<platform::DisplayObjectContainer> container =
        std::static_pointer_cast<platform::DisplayObjectContainer>(sharedSelf());
    // The two callbacks capture this view by plain pointer, which is why dispose() destroys a boot
    // that is still held.
    initAppCommand_ = ShellBoots::createStartUpBoot([this] { addPreloader(); }, [this] { initManagers(); },
                                                    container);
    // The listener is added before start(), so that steps which finish within that call are not
    // missed.
    initAppCommand_->dispatcher()->add(this, &RootView::onInitBoot);
    initAppCommand_->start();
}

void RootView::addPreloader() {
    preloader_ = std::make_shared<Preloader>();
    // The size is set before the overlay is added, because it builds its cover and centres its
    // blocks when it reaches the stage.
    preloader_->setSize(screenW_, screenH_);
    addChild(preloader_);
    // The first-start language choice, an opaque panel centred on the stage, lies over the busy overlay's
    // blocks (centred too) while it is shown.
    addEventListener(platform::Event::ADDED, this, &RootView::onChildAdded);
    addEventListener(platform::Event::REMOVED, this, &RootView::onChildRemoved);
    // The busy item comes last: onPreloader() drops events while preloader_ is null, so an overlay
    // not yet stored would miss the request to show.
    if (preloaderController_) preloaderController_->addPreloadItem(BUSY_MAIN);
}

void RootView::onChildAdded(platform::Event& event) {
    // The cast picks out the language panel; other children leave the overlay's state alone.
    if (preloader_ && dynamic_cast<LanguageSelection*>(event.target()) != nullptr) preloader_->setCovered(true);
}

void RootView::onChildRemoved(platform::Event& event) {
    // Uncovering makes the blocks blink again only if the overlay is still shown.
    if (preloader_ && dynamic_cast<LanguageSelection*>(event.target()) != nullptr) preloader_->setCovered(false);
}

void RootView::initManagers() {
    // The navigator is created even without a manager controller, since the screens are registered
    // on it directly.
    viewManager_ = std::make_shared<platform::StackScreenNavigator>();
    if (managerController_) {
        managerController_->addManager(AUTO_TEXT_MANAGER, std::make_shared<AutoTextManager>());
        managerController_->addManager(VIEW_MANAGER, viewManager_);
        managerController_->setViewManager(viewManager_);
        managerController_->addManager(GAME_CONNECTION_MANAGER, std::make_shared<game::GameConnectionManager>());
        auto gameList = std::make_shared<game::GameListManager>();
        // The game layer cannot name the navigator: the game list asks for the game screen through this hook.
        std::weak_ptr<platform::StackScreenNavigator> navigator = viewManager_;
        // The hook holds the navigator weakly, so a game list that outlives it neither keeps it
        // alive nor pushes onto it.
        gameList->setShowGameScreen([navigator] {
            if (auto nav = navigator.lock()) nav->pushScreen(ViewList::GAME);
        });
        managerController_->addManager(GAME_LIST_MANAGER, gameList);
    }
    viewManager_->setPushTransition(platform::FadeTransitions::createFadeInTransition());
    viewManager_->setPopTransition(platform::FadeTransitions::createFadeOutTransition());
    addChild(viewManager_);
}

void RootView::onInitBoot(const std::string& id, platform::Object*, const platform::Data& data) {
    if (id == foundation::BootEvent::STEP_COMPLETE) {
        // Completed steps are kept in the order they arrive; an event whose data is not a string
        // is not recorded.
        if (const auto* step = dataCast<std::string>(&data)) completedStartUpSteps_.push_back(*step);
    } else if (id == foundation::BootEvent::COMPLETE) {
        onStartUpComplete();
    } else if (id == foundation::BootEvent::FAILED && initAppCommand_) {
        const auto* step = dataCast<std::string>(&data);
        // The failed boot stays in initAppCommand_, to be destroyed when the view is disposed.
        showFailure(step ? *step : std::string(), *initAppCommand_, false);
    }
}

// The member is emptied before the boot is destroyed, so dispose() will not destroy it again,
// while the local pointer keeps the object alive until this handler returns.
void RootView::onStartUpComplete() {
    auto keep = initAppCommand_;  // the boot is still dispatching
    initAppCommand_.reset();
    if (keep) keep->destroy();
    startUpComplete_ = true;

    popupContainer_ = std::make_shared<foundation::ExtendedSprite>();
    addChild(popupContainer_);
    // The popup root is set before the main menu opens, so a dialog raised from there already has
    // its layer.
    platform::PopUpManager::instance().setRoot(popupContainer_);

    if (preloaderController_) preloaderController_->removePreloadItem(BUSY_MAIN);
    // The screens are registered before the root is chosen, so that the main menu's id is known to
    // the navigator.
    registerScreens();
    if (viewManager_) viewManager_->setRootScreenID(ViewList::MAIN_MENU);

    // The navigator was added during the boot, so the order is set anew: the overlay above the
    // screens, then the popups above the overlay.
    if (preloader_) bringToFront(preloader_.get());
    bringToFront(popupContainer_.get());
    // Reload requests are heard only from here on, so one raised during start-up cannot run a
    // second boot beside the first.
    centralDispatcher()->add(this, &RootView::onCentral);
}

void RootView::registerMainMenu() {
    if (!viewManager_) return;
    auto& provided = providedScreens();
    // The lookup is repeated on each registration, so a main menu provided after start-up replaces
    // the placeholder at the next reload.
    auto it = provided.find(ViewList::MAIN_MENU);
    // Until the main menu exists, an empty screen stands in for it so the app still reaches its root screen.
    viewManager_->addScreen(ViewList::MAIN_MENU, it != provided.end()
                                                     ? it->second
                                                     : platform::ScreenNavigatorItem::ofClass<MainMenuPlaceholder>());
}

void RootView::registerScreens() {
    if (!viewManager_) return;
    auto& provided = providedScreens();
    // Ids without a provided screen are skipped, except the main menu, which has its placeholder.
    // A provided id that is not in screenOrder() is not registered here.
    for (const auto& id : screenOrder()) {
        if (id == ViewList::MAIN_MENU) {
            registerMainMenu();
        } else if (auto it = provided.find(id); it != provided.end()) {
            viewManager_->addScreen(id, it->second);
        }
    }
}

void RootView::onPreloader(const std::string& id, platform::Object*, const platform::Data&) {
    if (!preloader_) return;
    if (id == PreloaderEvent::SHOW) preloader_->show();
    else if (id == PreloaderEvent::HIDE) preloader_->hide();
    else if (id == PreloaderEvent::HIDE_DIRECT) preloader_->hideDirect();
}

void RootView::onCentral(const std::string& id, platform::Object*, const platform::Data&) {
    if (id == SystemEvent::RELOAD_LANGUAGE) reloadLanguage();
}

void RootView::reloadLanguage() {
    // The busy overlay is requested first, so that it covers the removal of the alert and the old
    // menu.
    if (preloaderController_) preloaderController_->addPreloadItem(BUSY_RELOAD);
    AlertBuilder::instance().removeAlert();
    // The main menu is taken out here and registered again by onReloadComplete(), once the boot is
    // through.
    if (viewManager_) viewManager_->removeScreen(ViewList::MAIN_MENU);
    if (reloadCommand_) {
        // A request may come while an earlier boot is still held. It is moved out and no longer
        // listened to before it is destroyed, so its last events cannot be mistaken for those of
        // the new one.
        auto previous = std::move(reloadCommand_);
        previous->dispatcher()->removeOwner(this);
        previous->destroy();
    }
    completedReloadSteps_.clear();
    reloadCommand_ = ShellBoots::createReloadBoot();
    reloadCommand_->dispatcher()->add(this, &RootView::onReloadBoot);
    // Started last: the member must already hold the boot, because onReloadBoot() compares each
    // event's target with it.
    reloadCommand_->start();
}

void RootView::onReloadBoot(const std::string& id, platform::Object* target, const platform::Data& data) {
    // Events of a boot that has been replaced are ignored. A finished boot stays in the member
    // until the next reload or disposal.
    if (!reloadCommand_ || target != reloadCommand_.get()) return;
    if (id == foundation::BootEvent::STEP_COMPLETE) {
        if (const auto* step = dataCast<std::string>(&data)) completedReloadSteps_.push_back(*step);
    } else if (id == foundation::BootEvent::COMPLETE) {
        onReloadComplete();
    } else if (id == foundation::BootEvent::FAILED) {
        const auto* step = dataCast<std::string>(&data);
        showFailure(step ? *step : std::string(), *reloadCommand_, true);
    }
}

void RootView::onReloadComplete() {
    // The menu is registered before it is made the root again, as at start-up.
    registerMainMenu();
    if (viewManager_) viewManager_->setRootScreenID(ViewList::MAIN_MENU);
    // The settings dialog belongs to the menus; without it the reload just shows the new main menu.
    if (auto& factory = settingsFactory()) {
        // A factory may give null, in which case no dialog is added.
        if (auto dialog = factory()) platform::PopUpManager::instance().addPopUp(dialog, true, true);
    }
    // The busy item is dropped last, after the menu and the dialog are in place.
    if (preloaderController_) preloaderController_->removePreloadItem(BUSY_RELOAD);
}

// Both boots end here on a failed step; the reload flag goes only into the diagnostic and the
// title. The step id is empty when the event carried no string.
void RootView::showFailure(const std::string& stepId, const foundation::AbstractBoot& boot, bool reload) {
    const auto command = boot.getCommandByID(stepId);
    const BootFailure failure = BootFailure::forStep(stepId, command.get());
    // The texts of the language, when they are (still) loaded; English stands in for those missing.
    const auto texts = foundation::Injector::getInstance().injectById<LanguageController>(LanguageController::ID);
    std::cerr << "vesk: " << failure.diagnostic(texts.get(), reload) << std::endl;

    // The busy overlay would otherwise blink on for ever over a boot that will not go on.
    if (preloader_) preloader_->hideDirect();
    // A view left from an earlier failure makes way, so two never lie on top of each other.
    if (failureView_) failureView_->removeFromParent(true);
    failureView_ = std::make_shared<BootFailureView>(failure.title(texts.get(), reload),
                                                     failure.userMessage(texts.get()), screenW_, screenH_);
    // Added as the last child, so it covers the layers already there.
    addChild(failureView_);
}

// The boots go first, since they can still call into this view, then the subscriptions, the popups
// and the references; the base class is disposed last.
void RootView::dispose() {
    if (initAppCommand_) {
        // Moving the boot out empties the member before destroy() runs, so an event raised
        // meanwhile finds no boot to act on.
        auto boot = std::move(initAppCommand_);
        boot->dispatcher()->removeOwner(this);
        boot->destroy();
    }
    if (reloadCommand_) {
        auto boot = std::move(reloadCommand_);
        boot->dispatcher()->removeOwner(this);
        boot->destroy();
    }
    if (preloaderController_) preloaderController_->dispatcher()->removeOwner(this);
    if (centralDispatcher()) centralDispatcher()->removeOwner(this);
    // The popup manager is shared by the whole app, so it is cleared only while its root is still
    // this view's container; a root set by another view is left alone.
    if (popupContainer_ && platform::PopUpManager::instance().root() == popupContainer_) {
        platform::PopUpManager::instance().removeAllPopUps(true);
        platform::PopUpManager::instance().setRoot(nullptr);
    }
    managerController_.reset();
    preloaderController_.reset();
    assetsController_.reset();
    styleController_.reset();
    viewManager_.reset();
    preloader_.reset();
    mainContainer_.reset();
    popupContainer_.reset();
    bg_.reset();
    logo_.reset();
    failureView_.reset();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::app
