/*
 * Reads and writes string settings through a native extension context held by one shared wrapper.
 * instance() creates the wrapper and keeps it in current(); the constructor opens a context only
 * while that slot is empty. After destroy(), a wrapper that is still held answers reads with ""
 * and ignores writes.
 */
#include "foundation/extensions/SettingsExtension.hpp"

#include <iostream>

#include "foundation/extensions/settings/NativeMethods.hpp"

namespace vesk::foundation {

namespace {

std::shared_ptr<SettingsExtension>& current() {
    static std::shared_ptr<SettingsExtension> wrapper;
    return wrapper;
}

}  // namespace

SettingsExtension::SettingsExtension() {
    if (current()) return;
    std::string error;
    context_ = platform::ExtensionContext::createExtensionContext(EXTENSION_ID, "", &error);
    if (!context_) std::cerr << "SettingsExtension extension is not supported " << error << "\n";
}

std::shared_ptr<SettingsExtension> SettingsExtension::instance() {
    if (!current()) current() = std::make_shared<SettingsExtension>();
    return current();
}

std::string SettingsExtension::getSettingsValueByID(const std::string& id) {
    if (!context_) return {};
    auto result = context_->call(settings::NativeMethods::GET_BY_ID, {std::string(id)});
    // The pointer form of any_cast gives null instead of throwing, so a result that holds no
    // std::string also reads as "".
    auto p = std::any_cast<std::string>(&result);
    return p ? *p : std::string();
}

void SettingsExtension::setSettingsValueByID(const std::string& id, const std::string& value) {
    if (context_) context_->call(settings::NativeMethods::SET_BY_ID, {std::string(id), std::string(value)});
}

void SettingsExtension::destroy() {
    if (context_) {
        context_->dispose();
        context_.reset();
    }
    // A wrapper that isn't the shared one leaves the slot alone; for the shared one this may
    // delete the object, so no member is touched afterwards.
    if (current().get() == this) current().reset();
}

}  // namespace vesk::foundation
