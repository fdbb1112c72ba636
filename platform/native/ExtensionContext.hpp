#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {

// The native side of an extension: answers synchronous calls by method name.
class INativeExtension {
public:
    virtual ~INativeExtension() = default;
    // The native method's result, or an empty value for an unknown method.
    virtual std::any call(const std::string& method, const std::vector<std::any>& args) = 0;
};

// The runtime's native-extension mechanism: a context created from an extension identifier, synchronous
// calls by method name, and release. Creation fails when no such extension is present.
class ExtensionContext {
public:
    // Makes the native side of an extension.
    using Factory = std::function<std::shared_ptr<INativeExtension>()>;

    // The context of an extension, or nothing with the reason in `error` when the extension is not present.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                     const std::string& contextType,
                                                                     std::string* error = nullptr);

    // Makes an extension present under an id (the desktop back-ends, or fakes in tests); replaces an earlier one.
    static void registerExtension(const std::string& extensionId, Factory factory);
    // Makes an extension absent again.
    static void unregisterExtension(const std::string& extensionId);

    // A context talking to a made native side.
    explicit ExtensionContext(std::string extensionId, std::shared_ptr<INativeExtension> native);

    // Calls a native method; an empty value after release.
    std::any call(const std::string& method, const std::vector<std::any>& args = {});
    // Releases the native side; later calls give nothing.
    void dispose();

    // The extension's id, and whether the context was released.
    const std::string& extensionId() const { return extensionId_; }
    bool disposed() const { return !native_; }

private:
    static std::map<std::string, Factory>& registry();

    std::string extensionId_;
    std::shared_ptr<INativeExtension> native_;
};

}  // namespace vesk::platform
