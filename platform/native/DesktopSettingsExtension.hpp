#pragma once

#include <memory>
#include <string>

#include "platform/native/ExtensionContext.hpp"
#include "platform/native/SettingsStore.hpp"

namespace vesk::platform {

// The desktop back-end of the settings extension: "getValueByID" and "setValueByID" over the settings file.
class DesktopSettingsExtension : public INativeExtension {
public:
    // The settings extension's identifier.
    static constexpr const char* EXTENSION_ID = "lv.vesk.SettingsExtension";

    // Over the desktop store's folder at the time of creation.
    DesktopSettingsExtension();
    explicit DesktopSettingsExtension(std::shared_ptr<SettingsStore> store);

    // "getValueByID"(id) gives the stored string or nothing; "setValueByID"(id, value) stores it.
    std::any call(const std::string& method, const std::vector<std::any>& args) override;

private:
    std::shared_ptr<SettingsStore> store_;
};

}  // namespace vesk::platform
