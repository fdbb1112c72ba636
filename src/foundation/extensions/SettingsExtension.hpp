#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/native/ExtensionContext.hpp"

namespace vesk::foundation {

// Wrapper of the device's key/value store of string settings that outlive the app ("languageCode").
class SettingsExtension : public platform::Object {
public:
    // The extension's identifier.
    static constexpr const char* EXTENSION_ID = "lv.vesk.SettingsExtension";  // same as the desktop back-end

    // Use `instance()`; a wrapper made while another exists has no context.
    SettingsExtension();

    // The one wrapper, created on first read.
    static std::shared_ptr<SettingsExtension> instance();

    // The stored value, or "" when nothing is stored or the extension is missing.
    std::string getSettingsValueByID(const std::string& id);
    // Stores the value; nothing when the extension is missing.
    void setSettingsValueByID(const std::string& id, const std::string& value);
    // Releases the context and forgets the wrapper, so that the next instance() makes a new one.
    void destroy();

    bool hasContext() const { return context_ != nullptr; }

private:
    std::shared_ptr<platform::ExtensionContext> context_;
};

}  // namespace vesk::foundation
