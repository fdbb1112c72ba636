#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/injection/AbstractInjectable.hpp"
#include "platform/core/Object.hpp"

namespace vesk::app {

// Holds the app-lifetime managers by name and the stack screen navigator.
class ManagerModel : public foundation::AbstractInjectable {
public:
    // Registry id.
    static inline const std::string ID = "ManagerModel.ID";

    // The stack screen navigator, absent until the step "init_managers".
    std::shared_ptr<platform::Object> viewManager;
    // The managers by name; kept alive for the app's life.
    std::map<std::string, std::shared_ptr<platform::Object>> managerList;
};

}  // namespace vesk::app
