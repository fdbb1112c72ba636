#pragma once

#include <memory>
#include <string>

#include "foundation/injection/IInjectable.hpp"

namespace vesk::app {

// Holds the current language code.
class AppConfigModel : public foundation::IInjectable {
public:
    // Registry id.
    static inline const std::string ID = "AppConfigModel";

    // One of "de", "en", "lv", "ru" once the language step has run; empty before.
    std::string currentLanguage;
    // Kept for the app-config file's sake; nothing reads or sets it.
    bool crashReportStatus = false;

    // Does nothing.
    void initInject() override {}
    // Does nothing.
    void destroy() override {}
    // The model has no signal.
    std::shared_ptr<platform::Signal> dispatcher() override { return nullptr; }
};

}  // namespace vesk::app
