/*
 * Keeps one static table of ids and factories, which the constructor walks once to create and
 * register the services. The id list, the check in `provide` and the constructor all read that
 * table, so adding or moving a row changes all three together. Installed factories sit in a
 * separate process-wide map that is read only during construction, so a factory installed later
 * does not affect a configuration that already exists.
 */
#include "app/config/VeskConfig.hpp"

#include <algorithm>

#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/controller/NativeEventController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/controller/StyleController.hpp"
#include "app/model/AppConfigModel.hpp"
#include "app/model/AssetsModel.hpp"
#include "app/model/LanguageModel.hpp"
#include "app/model/ManagerModel.hpp"
#include "app/model/PreloaderModel.hpp"
#include "app/model/StyleModel.hpp"
#include "game/service/GameServiceRows.hpp"

namespace vesk::app {

namespace {

template <class T>
VeskConfig::Factory make() {
    // The service is made when the factory is called, not when the table is built, so each
    // configuration gets new instances.
    return [] { return std::make_shared<T>(); };
}

// The registry table. The shell builds its own rows and those of the game engine, which lies below it; the rows
// without a factory belong to the game screen (11, 24, 28), the tutorial (12, 29) and the menus (27), whose
// code installs them with VeskConfig::provide.
struct Row {
    std::string id;
    VeskConfig::Factory factory;
};

// The game engine's rows, from its one list.
std::vector<Row> gameRows(const std::vector<game::GameServiceRow>& rows) {
    std::vector<Row> out;
    for (const auto& row : rows) out.push_back({row.id, row.make});
    return out;
}

// Appends the parts in the order given, without checking for duplicate ids; that order becomes the
// registration order.
std::vector<Row> joined(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const std::vector<Row>& table() {
    // Built on the first call and kept, so the returned reference stays valid. Each shell model
    // stands before the controller that looks it up in `initInject`; keep that order when adding
    // rows.
    static const std::vector<Row> rows = joined({
        {
            {"AssetsModel", make<AssetsModel>()},
            {"AppConfigModel", make<AppConfigModel>()},
            {"ManagerModel.ID", make<ManagerModel>()},
            {"LanguageModel.ID", make<LanguageModel>()},
            {"StyleMode.ID", make<StyleModel>()},
        },
        gameRows(game::gameModelRows()),
        {
            {"GameViewAssetsModel.ID", nullptr},
            {"TutorialModel.ID", nullptr},
            {"PreloaderModel.ID", make<PreloaderModel>()},
            {"AssetsController", make<AssetsController>()},
            {"AppConfigController", make<AppConfigController>()},
            {"ManagerController.ID", make<ManagerController>()},
            {"LanguageController.ID", make<LanguageController>()},
            {"StyleController.ID", make<StyleController>()},
        },
        gameRows(game::gameControllerRows()),
        {
            {"GameViewAssetsController.ID", nullptr},
            {"PreloaderController.ID", make<PreloaderController>()},
            {"NativeEventController.ID", make<NativeEventController>()},
            {"MainMenuPM.ID", nullptr},
            {"GameViewPM.ID", nullptr},
            {"TutorialPM.ID", nullptr},
        },
    });
    return rows;
}

}  // namespace

const std::vector<std::string>& VeskConfig::registryIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const auto& row : table()) out.emplace_back(row.id);
        return out;
    }();
    return ids;
}

std::map<std::string, VeskConfig::Factory>& VeskConfig::provided() {
    static std::map<std::string, Factory> factories;
    return factories;
}

bool VeskConfig::provide(const std::string& id, Factory factory) {
    const auto& ids = registryIds();
    // Checking against the table turns a misspelt id into a false result instead of an entry that
    // would never be read.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
    provided()[id] = std::move(factory);
    return true;
}

void VeskConfig::clearProvided() { provided().clear(); }

VeskConfig::VeskConfig() {
    for (const auto& row : table()) {
        Factory factory = row.factory;
        // The table's own factory wins: the installed map is consulted only for rows without one,
        // so `provide("AssetsModel", f)` returns true but `f` is not called here.
        if (!factory) {
            const auto it = provided().find(row.id);
            if (it != provided().end()) factory = it->second;
        }
        std::shared_ptr<foundation::IInjectable> service = factory ? factory() : nullptr;
        // No factory, an empty installed one, or one that returns null all end in `missing_`. With
        // nothing installed, the six `nullptr` rows of the table land there and the other rows
        // keep their relative order.
        if (service) {
            addInjectable(row.id, std::move(service));
        } else {
            missing_.emplace_back(row.id);
        }
    }
}

}  // namespace vesk::app
