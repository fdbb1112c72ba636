/*
 * Fetches the settings model by id; until then getters give defaults and setters do nothing.
 */
#include "app/controller/AppConfigController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void AppConfigController::initInject() {
    model_ = foundation::Injector::getInstance().injectById<AppConfigModel>(AppConfigModel::ID);
}

}  // namespace vesk::app
