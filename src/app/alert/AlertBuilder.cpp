/*
 * Shows one alert at a time and reports the pressed button by id. showAlart clears the previous
 * alert, keeps the caller's array and callback, and listens for CLOSE, whose data is the pressed
 * label. onClose turns that label back into an id, calls back and then cleans up. removeAlert
 * drops the same state without calling back.
 */
#include "app/alert/AlertBuilder.hpp"

#include "app/alert/AlertEvent.hpp"
#include "platform/ui/Alert.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::app {

AlertBuilder& AlertBuilder::instance() {
    // The constructor is private, so make_shared needs this local type, which can reach it.
    struct Made : AlertBuilder {};
    static const std::shared_ptr<AlertBuilder> builder = std::make_shared<Made>();
    return *builder;
}

std::string AlertBuilder::idForLabel(const std::vector<ButtonVO>& buttons, const std::string& label) {
    // Labels should be unique within an alert: with two buttons of the same label, pressing either
    // reports the first one's id.
    for (const auto& button : buttons) {
        if (button.text == label) return button.id;
    }
    return {};
}

void AlertBuilder::showAlart(const std::string& title, const std::string& message,
                             const std::shared_ptr<std::vector<ButtonVO>>& buttons, Callback callback) {
    // This empties the previous alert's array, so passing that same array again would give an
    // alert without buttons.
    removeAlert();
    buttons_ = buttons;
    callback_ = std::move(callback);

    auto labels = std::make_shared<platform::ListCollection>();
    if (buttons_) {
        for (const auto& button : *buttons_) labels->addItem(button.text);
    }
    auto alert = platform::Alert::show(message, title, labels, true, true);
    if (!alert) return;
    // The builder disposes the alert itself, after its callback has run.
    alert->setDisposeOnSelfClose(false);
    alert->addEventListener(platform::UIEventType::CLOSE, this, "close", [this](platform::Event& event) {
        onClose(event.dataAs<std::string>());
    });
    currentAlert_ = alert;
}

void AlertBuilder::onClose(const std::string& pressedLabel) {
    // The closed alert's state is taken first: its callback may show the next alert.
    auto alert = std::move(currentAlert_);
    auto buttons = std::move(buttons_);
    auto callback = std::move(callback_);
    currentAlert_ = nullptr;
    buttons_ = nullptr;
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    callback_ = nullptr;
    if (alert) alert->removeEventListenersOf(this);
    if (callback && buttons) callback(AlertEvent::CLICK, this, idForLabel(*buttons, pressedLabel));
    if (alert) alert->dispose();
    // Cleared only after the id lookup, and through the local pointer, as buttons_ may already
    // belong to the next alert.
    if (buttons) buttons->clear();
}

void AlertBuilder::removeAlert() {
    if (currentAlert_) {
        auto alert = std::move(currentAlert_);
        // Detached before removal, so a CLOSE sent meanwhile cannot reach onClose and run the
        // callback.
        alert->removeEventListenersOf(this);
        if (platform::PopUpManager::instance().isPopUp(alert.get())) {
            platform::PopUpManager::instance().removePopUp(alert.get(), true);
        } else {
            alert->removeFromParent();
            alert->dispose();
        }
    }
    if (buttons_) buttons_->clear();
    buttons_.reset();
    callback_ = nullptr;
}

}  // namespace vesk::app
