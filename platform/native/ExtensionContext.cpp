/*
 * Maps extension ids to factories and wraps what a factory makes in a context that forwards calls
 * until it is disposed. The registry is shared by the whole process, while each context holds its
 * own reference to its native side, so changing the registry does not affect contexts already
 * created.
 */
#include "platform/native/ExtensionContext.hpp"

#include "platform/native/DesktopSettingsExtension.hpp"

namespace vesk::platform {

// The map is built on first use, so registering works even during static initialisation. The
// built-in entry can be replaced or removed like any other.
std::map<std::string, ExtensionContext::Factory>& ExtensionContext::registry() {
    // The desktop has the settings store; immersive full screen has no desktop back-end.
    static std::map<std::string, Factory> factories{
        {DesktopSettingsExtension::EXTENSION_ID,
         [] { return std::make_shared<DesktopSettingsExtension>(); }},
    };
    return factories;
}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                           const std::string& contextType,
                                                                           std::string* error) {
    (void)contextType;  // one context type per extension on the desktop
    auto& factories = registry();
    auto it = factories.find(extensionId);
    // An unknown id, an empty factory (which would throw if called) and a factory that returns
    // null all end up as "not present".
    std::shared_ptr<INativeExtension> native = it != factories.end() && it->second ? it->second() : nullptr;
    if (!native) {
        if (error) *error = "the extension \"" + extensionId + "\" is not present on this device";
        return nullptr;
    }
    return std::make_shared<ExtensionContext>(extensionId, std::move(native));
}

void ExtensionContext::registerExtension(const std::string& extensionId, Factory factory) {
    registry()[extensionId] = std::move(factory);
}

void ExtensionContext::unregisterExtension(const std::string& extensionId) { registry().erase(extensionId); }

ExtensionContext::ExtensionContext(std::string extensionId, std::shared_ptr<INativeExtension> native)
    : extensionId_(std::move(extensionId)), native_(std::move(native)) {}

std::any ExtensionContext::call(const std::string& method, const std::vector<std::any>& args) {
    if (!native_) return {};
    // The local reference keeps the native side alive if the method disposes of this context while
    // it runs.
    auto native = native_;
    return native->call(method, args);
}

// Drops only this context's reference; calling it again does nothing.
void ExtensionContext::dispose() { native_.reset(); }

}  // namespace vesk::platform
