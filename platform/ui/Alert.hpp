#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ButtonGroup.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ListCollection.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/Scroller.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A message box: a header with the title, a message that scrolls when it is long, and a row of buttons.
// Pressing a button removes the alert from the pop-up manager and raises "close" with the pressed button's
// item as data, once; the alert is then disposed (unless disposeOnSelfClose is off).
class Alert : public Scroller {
public:
    // The style names the kit gives the header and the button row (the theme styles them by these).
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_HEADER = "vesk-alert-header";
    static inline const std::string DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP = "vesk-alert-button-group";
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;
    // The modal overlay of alerts (the theme sets it); empty: the pop-up manager's.
    static inline PopUpManager::OverlayFactory overlayFactory;

    Alert();

    // Shows an alert as a pop-up (modal and centred by default); gives it back.
    static std::shared_ptr<Alert> show(const std::string& message, const std::string& title,
                                       std::shared_ptr<ListCollection> buttons, bool isModal = true,
                                       bool isCentered = true);

    // The title in the header.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& v);
    // The text of the message.
    const std::string& message() const { return message_; }
    void setMessage(const std::string& v);
    // One entry per button: a string label or a DataRecord with "label".
    const std::shared_ptr<ListCollection>& buttonsDataProvider() const { return buttons_; }
    void setButtonsDataProvider(std::shared_ptr<ListCollection> v);
    // The message's text format.
    const std::shared_ptr<const TextFormat>& messageFormat() const { return messageFormat_; }
    void setMessageFormat(std::shared_ptr<const TextFormat> v);
    // Space between the message and the buttons.
    double gap() const { return gap_; }
    void setGap(double v);
    // False: the owner disposes the alert after "close".
    bool disposeOnSelfClose() const { return disposeOnSelfClose_; }
    void setDisposeOnSelfClose(bool v) { disposeOnSelfClose_ = v; }

    // The parts, made at the first validation.
    Header* header() const { return header_.get(); }
    ButtonGroup* buttonGroupFooter() const { return footer_.get(); }
    Label* messageLabel() const { return label_.get(); }

    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;
    Point measureViewPort(double visibleW, double visibleH, bool widthFixed, bool heightFixed) override;

private:
    void onButton(Event& event);

    std::string title_;
    std::string message_;
    std::shared_ptr<ListCollection> buttons_;
    std::shared_ptr<const TextFormat> messageFormat_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Header> header_;
    std::shared_ptr<ButtonGroup> footer_;
    double gap_ = 0.0;
    bool closed_ = false;
    bool disposeOnSelfClose_ = true;
};

}  // namespace vesk::platform
