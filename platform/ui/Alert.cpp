/*
 * Builds a message box on top of Scroller: the label is the scrolled view port, while the header
 * and button row are chrome around it. Setters only store values and invalidate; draw() passes
 * them to the parts, reserves room for the chrome, lets Scroller draw and then stretches the
 * chrome to the final width. A button press ends in onButton(), which closes the alert once.
 */
#include "platform/ui/Alert.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutItems.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::platform {

// The label exists from construction, whereas header and footer stay null until the first draw().
// With horizontal scrolling off, a long message wraps and scrolls only vertically.
Alert::Alert() : label_(std::make_shared<Label>()) {
    label_->setWordWrap(true);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setViewPort(label_);
}

// The conversion to IStyleProvider needs the complete provider class, which the header only
// forward-declares.
std::shared_ptr<IStyleProvider> Alert::defaultStyleProvider() const { return globalStyleProvider; }

std::shared_ptr<Alert> Alert::show(const std::string& message, const std::string& title,
                                   std::shared_ptr<ListCollection> buttons, bool isModal, bool isCentered) {
    // The content is set before the alert is added, so the pop-up manager never receives an empty
    // one.
    auto alert = std::make_shared<Alert>();
    alert->setMessage(message);
    alert->setTitle(title);
    alert->setButtonsDataProvider(std::move(buttons));
    PopUpManager::instance().addPopUp(alert, isModal, isCentered, overlayFactory);
    return alert;
}

void Alert::setTitle(const std::string& v) {
    if (v == title_) return;
    title_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Alert::setMessage(const std::string& v) {
    if (v == message_) return;
    message_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

// There is no equality check, so setting the same collection again still asks for a redraw.
void Alert::setButtonsDataProvider(std::shared_ptr<ListCollection> v) {
    buttons_ = std::move(v);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Alert::setMessageFormat(std::shared_ptr<const TextFormat> v) {
    messageFormat_ = std::move(v);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Alert::setGap(double v) {
    if (v == gap_) return;
    gap_ = v;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

Point Alert::measureViewPort(double visibleW, double visibleH, bool widthFixed, bool heightFixed) {
    // The message wraps within the room; the header and the buttons may ask for more width.
    label_->resetWidth();
    if (std::isfinite(visibleW)) label_->setMaxWidth(std::max(0.0, visibleW));
    label_->validate();
    double w = label_->actualWidth();
    // Header and footer span the full width, paddings included, so the paddings come off before
    // comparing: a 260 wide header with paddings of 10 asks for 240. The visible width still caps
    // the result.
    if (header_) w = std::max(w, header_->actualWidth() - paddingLeft() - paddingRight());
    if (footer_) w = std::max(w, footer_->actualWidth() - paddingLeft() - paddingRight());
    if (std::isfinite(visibleW)) w = std::min(w, visibleW);
    (void)widthFixed;
    (void)heightFixed;
    (void)visibleH;
    label_->setWidth(w);
    // Validated again because the final width can change the line breaks, and so the height
    // returned.
    label_->validate();
    return {w, label_->actualHeight()};
}

void Alert::draw() {
    if (!header_) {
        header_ = std::make_shared<Header>();
        header_->addStyleName(DEFAULT_CHILD_STYLE_NAME_HEADER);
        // The qualified call goes straight to the container's addChild, past any override nearer
        // to this class.
        DisplayObjectContainer::addChild(header_);
    }
    if (!footer_) {
        footer_ = std::make_shared<ButtonGroup>();
        footer_->addStyleName(DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP);
        footer_->addEventListener(Event::TRIGGERED, this, &Alert::onButton);
        DisplayObjectContainer::addChild(footer_);
    }
    label_->setText(message_);
    label_->setTextFormat(messageFormat_);
    header_->setTitle(title_);
    // The last draw() fixed these widths to the alert's; resetting them lets measureViewPort() see
    // what the parts need themselves.
    header_->resetWidth();
    header_->validate();
    footer_->setDataProvider(buttons_);
    footer_->resetWidth();
    footer_->validate();
    // The bottom chrome includes the gap: a gap of 10 and a 40 high footer reserve 50, and the
    // footer at H - 40 leaves the 10 free above it. Without buttons nothing is reserved.
    setChrome(header_->actualHeight(), (buttons_ && buttons_->length() > 0 ? gap_ + footer_->actualHeight() : 0.0));
    Scroller::draw();
    const double W = actualWidth();
    const double H = actualHeight();
    header_->setWidth(W);
    header_->validate();
    header_->setPosition(0.0, 0.0);
    footer_->setWidth(W);
    footer_->validate();
    footer_->setPosition(0.0, H - footer_->actualHeight());
    footer_->setVisible(buttons_ && buttons_->length() > 0);
}

void Alert::onButton(Event& event) {
    if (closed_) return;  // a second press during the close is no second answer
    closed_ = true;
    // Removal may drop the last outside owner, so this reference keeps the alert alive to the end
    // of the method.
    auto keepAlive = sharedSelf();
    const std::any item = event.data();
    PopUpManager::instance().removePopUp(this, false);
    removeFromParent();
    dispatchEventWith(UIEventType::CLOSE, false, item);
    // Checked after the listeners have run, so one of them may still switch the flag off or
    // dispose the alert itself.
    if (disposeOnSelfClose_ && !disposed()) dispose();
}

void Alert::dispose() {
    if (disposed()) return;
    // Marks the alert closed so that a button event during or after disposal is ignored.
    closed_ = true;
    if (PopUpManager::instance().isPopUp(this)) PopUpManager::instance().removePopUp(this, false);
    header_.reset();
    footer_.reset();
    label_.reset();
    buttons_.reset();
    Scroller::dispose();
}

}  // namespace vesk::platform
