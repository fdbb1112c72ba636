#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/native/ExtensionContext.hpp"

namespace vesk::foundation {

// Wrapper of the immersive full-screen extension; without it every call gives its default (false, 0, nothing).
class ImmersiveMode : public platform::Object {
public:
    // The extension's identifier.
    static constexpr const char* EXTENSION_ID = "lv.vesk.ImmersiveMode";

    // Use `instance()`; a wrapper made while another exists has no context.
    ImmersiveMode();

    // The one wrapper, created on first read.
    static std::shared_ptr<ImmersiveMode> instance();

    // Whether the device has an immersive full-screen mode; false without the extension.
    bool isSupported();
    // Switches immersive mode on; nothing without the extension.
    void activate();
    // The screen's width in immersive mode; 0 without the extension.
    double fullScreenWidth();
    // The screen's height in immersive mode; 0 without the extension.
    double fullScreenHeight();
    // Releases the context and forgets the wrapper, so that the next instance() makes a new one.
    void destroy();

    bool hasContext() const { return context_ != nullptr; }

private:
    std::shared_ptr<platform::ExtensionContext> context_;
};

}  // namespace vesk::foundation
