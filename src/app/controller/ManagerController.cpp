/*
 * Stores managers by name in the injected model, which shares ownership of them.
 */
#include "app/controller/ManagerController.hpp"

#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void ManagerController::initInject() {
    model_ = foundation::Injector::getInstance().injectById<ManagerModel>(ManagerModel::ID);
}

std::shared_ptr<platform::Object> ManagerController::addManager(const std::string& name,
                                                                std::shared_ptr<platform::Object> manager) {
    // Without a model nothing is stored, yet the manager is still returned, so the result does not
    // prove that it was kept. The templated overload goes through here too.
    if (model_) model_->managerList[name] = manager;
    return manager;
}

std::shared_ptr<platform::Object> ManagerController::getManagerByID(const std::string& name) const {
    if (!model_) return nullptr;
    const auto it = model_->managerList.find(name);
    return it == model_->managerList.end() ? nullptr : it->second;
}

}  // namespace vesk::app
