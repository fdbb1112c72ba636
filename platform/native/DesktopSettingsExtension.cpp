/*
 * Answers the settings extension's two calls by method name and passes them to a SettingsStore.
 * Arguments arrive untyped, so textArg() checks each one before use, and bad calls yield an empty
 * value instead of an exception.
 */
#include "platform/native/DesktopSettingsExtension.hpp"

namespace vesk::platform {

namespace {

const std::string* textArg(const std::vector<std::any>& args, std::size_t i) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A const
    // char* in the argument is not a std::string and counts as missing. The result points into
    // args.
    return i < args.size() ? std::any_cast<std::string>(&args[i]) : nullptr;
}

}  // namespace

DesktopSettingsExtension::DesktopSettingsExtension() : store_(std::make_shared<SettingsStore>()) {}

DesktopSettingsExtension::DesktopSettingsExtension(std::shared_ptr<SettingsStore> store) : store_(std::move(store)) {}

std::any DesktopSettingsExtension::call(const std::string& method, const std::vector<std::any>& args) {
    if (method == "getValueByID") {
        const auto* id = textArg(args, 0);
        if (!id) return {};
        auto value = store_->get(*id);
        return value ? std::any(*value) : std::any{};
    }
    if (method == "setValueByID") {
        const auto* id = textArg(args, 0);
        const auto* value = textArg(args, 1);
        // Nothing is written unless both arguments are strings.
        if (id && value) store_->set(*id, *value);
        return {};
    }
    return {};
}

}  // namespace vesk::platform
