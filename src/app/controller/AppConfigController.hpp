#pragma once

#include <memory>
#include <string>

#include "app/model/AppConfigModel.hpp"
#include "foundation/injection/IInjectable.hpp"

namespace vesk::app {

// The app-config service: the current language code.
class AppConfigController : public foundation::IInjectable {
public:
    // Registry id.
    static inline const std::string ID = "AppConfigController";

    // Looks up its model.
    void initInject() override;
    // Drops the model.
    void destroy() override { model_.reset(); }
    // The service has no signal.
    std::shared_ptr<platform::Signal> dispatcher() override { return nullptr; }

    // The current language code, empty before the language step.
    std::string currentLanguage() const { return model_ ? model_->currentLanguage : std::string(); }
    // Sets the current language code.
    void setCurrentLanguage(const std::string& code) {
        if (model_) model_->currentLanguage = code;
    }
    // The model's unused crash-report flag.
    bool crashReportStatus() const { return model_ && model_->crashReportStatus; }
    // Sets the model's unused crash-report flag.
    void setCrashReportStatus(bool value) {
        if (model_) model_->crashReportStatus = value;
    }

private:
    std::shared_ptr<AppConfigModel> model_;  // the stored settings
};

}  // namespace vesk::app
