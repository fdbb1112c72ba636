#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/alert/ButtonVO.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/DisplayObject.hpp"

namespace vesk::app {

// Shows one modal alert of the UI kit at a time, with a title, a message and a row of labelled buttons, and calls
// back the function given with it with the pressed button's id.
class AlertBuilder : public platform::Object {
public:
    // The callback: ("clickAlertButton", the builder, the pressed button's id as std::string).
    using Callback = std::function<void(const std::string& id, platform::Object* target, const platform::Data& data)>;

    // The app's builder, made on first use.
    static AlertBuilder& instance();

    // Replaces any shown alert (without its callback) by a new one with one button per entry, in order.
    // `buttons` is the caller's array: it is emptied when the alert closes or is removed.
    void showAlart(const std::string& title, const std::string& message,
                   const std::shared_ptr<std::vector<ButtonVO>>& buttons, Callback callback);
    // Removes the shown alert without calling its callback.
    void removeAlert();

    // The alert shown now, or null.
    const std::shared_ptr<platform::DisplayObject>& currentAlert() const { return currentAlert_; }

    // The id of the first button whose label is `label`, or the empty text.
    static std::string idForLabel(const std::vector<ButtonVO>& buttons, const std::string& label);

private:
    AlertBuilder() = default;
    // The alert closed with the button of that label: call back, then dispose the alert and empty the array.
    void onClose(const std::string& pressedLabel);

    // The alert shown, the caller's button array and the callback, held until the alert closes or is removed.
    std::shared_ptr<platform::DisplayObject> currentAlert_;
    std::shared_ptr<std::vector<ButtonVO>> buttons_;
    Callback callback_;
};

}  // namespace vesk::app
