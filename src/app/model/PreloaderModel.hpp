#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/IInjectable.hpp"
#include "platform/core/Signal.hpp"

namespace vesk::app {

// Holds the busy ids in the order they were added.
class PreloaderModel : public foundation::IInjectable {
public:
    // Registry id.
    static inline const std::string ID = "PreloaderModel.ID";

    PreloaderModel() : dispatcher_(std::make_shared<platform::Signal>()) {}

    // The held busy ids, empty at start.
    std::vector<std::string> preloadList;

    // Does nothing.
    void initInject() override {}
    // Empties the list.
    void destroy() override { preloadList.clear(); }
    // The model's own signal; nothing is dispatched on it.
    std::shared_ptr<platform::Signal> dispatcher() override { return dispatcher_; }

private:
    std::shared_ptr<platform::Signal> dispatcher_;  // the own signal, never raised
};

}  // namespace vesk::app
