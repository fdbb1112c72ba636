#pragma once

#include <memory>
#include <string>

#include "app/model/ManagerModel.hpp"
#include "foundation/injection/AbstractInjectable.hpp"

namespace vesk::app {

// The manager service: keeps the app-lifetime managers alive and gives access to the screen navigator.
class ManagerController : public foundation::AbstractInjectable {
public:
    // Registry id.
    static inline const std::string ID = "ManagerController.ID";

    // Looks up its model.
    void initInject() override;

    // Stores the manager under the name (replacing an earlier one) and gives it back.
    std::shared_ptr<platform::Object> addManager(const std::string& name, std::shared_ptr<platform::Object> manager);
    // The same, giving the manager back as its own type.
    template <class T>
    std::shared_ptr<T> addManager(const std::string& name, std::shared_ptr<T> manager) {
        addManager(name, std::static_pointer_cast<platform::Object>(manager));
        return manager;
    }
    // The manager stored under the name, or nothing.
    std::shared_ptr<platform::Object> getManagerByID(const std::string& name) const;

    // The stack screen navigator, or nothing before "init_managers".
    std::shared_ptr<platform::Object> viewManager() const { return model_ ? model_->viewManager : nullptr; }
    // The navigator as the UI kit's type, or nothing.
    template <class T>
    std::shared_ptr<T> viewManagerAs() const {
        return std::dynamic_pointer_cast<T>(viewManager());
    }
    // Sets the stack screen navigator.
    void setViewManager(std::shared_ptr<platform::Object> navigator) {
        if (model_) model_->viewManager = std::move(navigator);
    }

private:
    std::shared_ptr<ManagerModel> model_;  // holds the managers and the navigator
};

}  // namespace vesk::app
