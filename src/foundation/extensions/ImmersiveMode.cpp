/*
 * Reaches the native full-screen extension through one shared wrapper and turns its untyped
 * answers into plain values. instance() fills the slot in current(), the constructor reads that
 * slot to decide whether to open a context, and destroy() empties it. Calls made without a context
 * fall back to defaults.
 */
#include "foundation/extensions/ImmersiveMode.hpp"

#include <iostream>

#include "foundation/extensions/immersive/NativeMethods.hpp"

namespace vesk::foundation {

namespace {

std::shared_ptr<ImmersiveMode>& current() {
    static std::shared_ptr<ImmersiveMode> wrapper;
    return wrapper;
}

// any_cast matches the exact type and converts nothing, so each numeric type is tried in turn; an
// int 1080 gives 1080.0, an empty or other-typed result 0.
double numberOf(const std::any& v) {
    if (auto p = std::any_cast<double>(&v)) return *p;
    if (auto p = std::any_cast<int>(&v)) return *p;
    if (auto p = std::any_cast<float>(&v)) return *p;
    return 0;
}

}  // namespace

ImmersiveMode::ImmersiveMode() {
    // Still empty while instance() runs make_shared, because the slot is assigned only afterwards;
    // that wrapper therefore gets its context.
    if (current()) return;
    std::string error;
    context_ = platform::ExtensionContext::createExtensionContext(EXTENSION_ID, "", &error);
    if (!context_) std::cerr << "ImmersiveMode extension is not supported " << error << "\n";
}

std::shared_ptr<ImmersiveMode> ImmersiveMode::instance() {
    if (!current()) current() = std::make_shared<ImmersiveMode>();
    return current();
}

bool ImmersiveMode::isSupported() {
    if (!context_) return false;
    auto result = context_->call(immersive::NativeMethods::IS_SUPPORTED);
    auto p = std::any_cast<bool>(&result);
    return p && *p;
}

void ImmersiveMode::activate() {
    if (context_) context_->call(immersive::NativeMethods::ACTIVATE);
}

double ImmersiveMode::fullScreenWidth() {
    return context_ ? numberOf(context_->call(immersive::NativeMethods::GET_WIDTH)) : 0;
}

double ImmersiveMode::fullScreenHeight() {
    return context_ ? numberOf(context_->call(immersive::NativeMethods::GET_HEIGHT)) : 0;
}

void ImmersiveMode::destroy() {
    if (context_) {
        context_->dispose();
        context_.reset();
    }
    // Comes last, since dropping the slot may release the last owner and delete this object.
    if (current().get() == this) current().reset();
}

}  // namespace vesk::foundation
