/*
 * Turns pointer input into a button state and shows the skin, icon and label format that belong to
 * it. onTouch() drives changeState(), which invalidates; the next draw() picks the parts for the
 * state and then measures and places them. Everything visible sits in one inner sprite, so it can
 * be scaled by state while the button keeps its measured size. Setters take effect at the next
 * validation too.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutItems.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"
#include "platform/ui/UIEventType.hpp"

namespace vesk::platform {

Button::Button() : PaddedControl(INVALIDATION_FLAG_STYLES) {
    addEventListener(PointerInput::eventType(), this, &Button::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Button::onRemovedFromStage);
}

std::shared_ptr<IStyleProvider> Button::defaultStyleProvider() const { return globalStyleProvider; }

void Button::setLabel(const std::string& text) {
    if (text == label_) return;
    label_ = text;
    invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setHasLabelTextRenderer(bool v) {
    if (v == hasLabelTextRenderer_) return;
    hasLabelTextRenderer_ = v;
    invalidate(INVALIDATION_FLAG_TEXT_RENDERER);
}

void Button::setIconPosition(IconPosition v) {
    if (v == iconPosition_) return;
    iconPosition_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setHorizontalAlign(HorizontalAlign v) {
    if (v == horizontalAlign_) return;
    horizontalAlign_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setVerticalAlign(VerticalAlign v) {
    if (v == verticalAlign_) return;
    verticalAlign_ = v;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setNumber(double& field, double value) {
    if (field == value) return;
    field = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Button::setPart(std::shared_ptr<DisplayObject>& field, std::shared_ptr<DisplayObject> value) {
    if (field == value) return;
    field = std::move(value);
    if (field) {
        const DisplayObject* raw = field.get();
        // The size is recorded the first time a part is seen, before layoutContent() stretches it
        // as a skin. A part reused for another state is found here and not measured again, as it
        // may be stretched by then: a 40 x 20 skin drawn at 200 x 50 must still count as 40 x 20,
        // or the button could not shrink.
        auto known = std::find_if(naturalSizes_.begin(), naturalSizes_.end(),
                                  [raw](const auto& entry) { return entry.first == raw; });
        if (known == naturalSizes_.end()) {
            LayoutItems::validate(field.get());
            naturalSizes_.emplace_back(raw, Point{LayoutItems::widthOf(raw), LayoutItems::heightOf(raw)});
        }
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setFormat(std::shared_ptr<const TextFormat>& field, std::shared_ptr<const TextFormat> value) {
    if (field == value) return;
    field = std::move(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// A state without a skin of its own, the up state included, uses the default skin, so the result
// is null only when that is unset too. Icons and formats follow the same rule.
std::shared_ptr<DisplayObject> Button::skinForState(const std::string& state) const {
    std::shared_ptr<DisplayObject> skin;
    if (state == STATE_DOWN) skin = downSkin_;
    if (state == STATE_HOVER) skin = hoverSkin_;
    if (state == STATE_DISABLED) skin = disabledSkin_;
    return skin ? skin : defaultSkin_;
}

std::shared_ptr<DisplayObject> Button::iconForState(const std::string& state) const {
    std::shared_ptr<DisplayObject> icon;
    if (state == STATE_DOWN) icon = downIcon_;
    if (state == STATE_HOVER) icon = hoverIcon_;
    if (state == STATE_DISABLED) icon = disabledIcon_;
    return icon ? icon : defaultIcon_;
}

std::shared_ptr<const TextFormat> Button::formatForState(const std::string& state) const {
    std::shared_ptr<const TextFormat> format;
    if (state == STATE_DOWN) format = downFormat_;
    if (state == STATE_HOVER) format = hoverFormat_;
    if (state == STATE_DISABLED) format = disabledFormat_;
    return format ? format : defaultFormat_;
}

std::shared_ptr<const TextFormat> Button::currentLabelFormat() const { return formatForState(state_); }

void Button::changeState(const std::string& state) {
    if (state == state_) return;
    // Stored before the event goes out, so listeners already read the new state.
    state_ = state;
    invalidate(INVALIDATION_FLAG_STATE);
    dispatchEventWith(UIEventType::STATE_CHANGE);
}

void Button::trigger() { dispatchEventWith(Event::TRIGGERED); }

// touchId_ holds the pointer that pressed the button, or -1 when there is none. Later samples of a
// press count only if their id matches.
void Button::onTouch(Event& event) {
    auto sample = PointerInput::read(event, this, touchId_);
    if (!sample) return;
    auto keepAlive = sharedSelf();  // a trigger listener may dispose the button and drop its owner
    // A button disabled in mid-press forgets the press, so the release does not trigger it.
    if (!isEnabled() || disposed()) {
        touchId_ = -1;
        return;
    }
    const bool inside = hitsOwnArea(globalToLocal(sample->global));
    switch (sample->phase) {
        case PointerSample::Phase::BEGAN:
            // While one pointer holds the button, a second one is ignored.
            if (touchId_ < 0) {
                touchId_ = sample->id;
                changeState(STATE_DOWN);
            }
            break;
        case PointerSample::Phase::MOVED:
            // Sliding off shows the up state but keeps the press, so sliding back in and releasing
            // still triggers.
            if (sample->id == touchId_) changeState(inside ? STATE_DOWN : STATE_UP);
            break;
        case PointerSample::Phase::ENDED:
            if (sample->id != touchId_) break;
            // The press is cleared and the state settled before trigger(), so its listeners find
            // the button released and ready for a new press.
            touchId_ = -1;
            changeState(hovering_ && inside ? STATE_HOVER : STATE_UP);
            if (inside) trigger();
            break;
        case PointerSample::Phase::HOVER:
            // Remembered even during a press, because the release uses it to choose between hover
            // and up. A pointer that never hovers, such as a finger, returns the button to up.
            hovering_ = true;
            if (touchId_ < 0) changeState(STATE_HOVER);
            break;
        case PointerSample::Phase::CANCELLED:
            // Ends the press without triggering.
            touchId_ = -1;
            changeState(STATE_UP);
            break;
        case PointerSample::Phase::HOVER_OUT:
            hovering_ = false;
            if (touchId_ < 0) changeState(STATE_UP);
            break;
    }
}

void Button::onRemovedFromStage(Event& event) {
    // Reacts only to the button's own removal. A press or hover left open would otherwise still
    // show when the button is put back. The disabled state stays, as draw() decides when it ends.
    if (event.target() != this) return;
    touchId_ = -1;
    hovering_ = false;
    if (state_ != STATE_DISABLED) changeState(STATE_UP);
}

// Answers with the button itself and never with a skin, icon or label inside it, so those cannot
// become the target of a touch.
DisplayObject* Button::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return hitsOwnArea(localPoint) ? this : nullptr;
}

void Button::initialize() {
    content_ = std::make_shared<Sprite>();
    content_->setTouchable(false);
    addChild(content_);
}

void Button::draw() {
    // The state is written directly, since changeState() would invalidate again and call listeners
    // in the middle of drawing.
    if (!isEnabled()) {
        touchId_ = -1;
        state_ = STATE_DISABLED;
    } else if (state_ == STATE_DISABLED) {
        state_ = STATE_UP;
    }
    if (hasLabelTextRenderer_ && !labelRenderer_) {
        labelRenderer_ = BaseTextRenderer::create();
        if (labelRenderer_) content_->addChild(labelRenderer_);
    } else if (!hasLabelTextRenderer_ && labelRenderer_) {
        content_->removeChild(labelRenderer_.get(), true);
        labelRenderer_.reset();
    }
    // The parts come first, because the layout measures the skin, icon and label text chosen here.
    refreshParts();
    layoutContent();
}

void Button::showPart(std::shared_ptr<DisplayObject>& shown, const std::shared_ptr<DisplayObject>& wanted, int index) {
    if (shown != wanted) {
        // A part that has since moved to another parent is left there.
        if (shown && shown->parent() == content_.get()) content_->removeChild(shown.get());
        shown = wanted;
    }
    // The index is clamped to the child count, which lets a part go into a still empty sprite. A
    // null wanted part ends up here as nothing shown.
    if (shown) content_->addChildAt(shown, std::min(index, content_->numChildren()));
}

void Button::refreshParts() {
    // Index 0 keeps the skin behind the icon and label.
    showPart(shownSkin_, skinForState(state_), 0);
    showPart(shownIcon_, iconForState(state_), content_->numChildren());
    if (labelRenderer_) {
        labelRenderer_->setText(label_);
        labelRenderer_->setTextFormat(currentLabelFormat());
        labelRenderer_->setVisible(!label_.empty());
    }
}

Point Button::naturalSizeOf(const DisplayObject* part) const {
    for (const auto& [raw, size] : naturalSizes_) {
        if (raw == part) return size;
    }
    // Parts that never went through setPart() have no record, so their current size is used.
    return {LayoutItems::widthOf(part), LayoutItems::heightOf(part)};
}

// Works inside out: label room, content size, button size, then positions. For example, paddings
// of 10, a 16 wide icon at the left, a gap of 4 and a 50 wide label give a content width of 70 and
// a button width of 90. If the width is set to 120, centred content starts at 10 + (100 - 70) / 2
// = 25, with the label at 45.
void Button::layoutContent() {
    const bool sideBySide = iconPosition_ == IconPosition::LEFT || iconPosition_ == IconPosition::RIGHT;
    const Point iconSize = shownIcon_ ? naturalSizeOf(shownIcon_.get()) : Point{};
    const bool hasLabel = labelRenderer_ && !label_.empty();
    Point labelSize;
    if (hasLabel) {
        double room = explicitWidth() ? *explicitWidth() : maxWidth();
        room -= paddingLeft_ + paddingRight_;
        // Only an icon beside the label takes width from it. In the example above, 120 - 20 - 20
        // leaves 80 for the text.
        if (shownIcon_ && sideBySide) room -= iconSize.x + gap_;
        labelRenderer_->setMaxWidth(std::max(0.0, room));
        labelRenderer_->validate();
        labelSize = {labelRenderer_->actualWidth(), labelRenderer_->actualHeight()};
    }
    // The gap counts only between two parts, so an icon or label alone is centred exactly.
    const double between = (shownIcon_ && hasLabel) ? gap_ : 0.0;
    const double contentW = sideBySide ? iconSize.x + between + labelSize.x : std::max(iconSize.x, labelSize.x);
    const double contentH = sideBySide ? std::max(iconSize.y, labelSize.y) : iconSize.y + between + labelSize.y;
    double w = paddingLeft_ + contentW + paddingRight_;
    double h = paddingTop_ + contentH + paddingBottom_;
    // The skin's recorded size acts as a minimum for the button.
    if (shownSkin_) {
        const Point skinSize = naturalSizeOf(shownSkin_.get());
        w = std::max(w, skinSize.x);
        h = std::max(h, skinSize.y);
    }
    // The actual size is read only after this, since a set width or height can differ from the
    // measured one.
    saveMeasurements(w, h);
    const double W = actualWidth();
    const double H = actualHeight();

    if (shownSkin_) {
        shownSkin_->setPosition(0.0, 0.0);
        LayoutItems::setWidthOf(shownSkin_.get(), W);
        LayoutItems::setHeightOf(shownSkin_.get(), H);
    }
    const double roomW = W - paddingLeft_ - paddingRight_;
    const double roomH = H - paddingTop_ - paddingBottom_;
    double x0 = paddingLeft_;
    double y0 = paddingTop_;
    // Content larger than the room gives a negative offset and overhangs both sides when centred.
    // LEFT and JUSTIFY both keep the padding as the start.
    if (horizontalAlign_ == HorizontalAlign::CENTER) x0 += (roomW - contentW) / 2.0;
    if (horizontalAlign_ == HorizontalAlign::RIGHT) x0 += roomW - contentW;
    if (verticalAlign_ == VerticalAlign::MIDDLE) y0 += (roomH - contentH) / 2.0;
    if (verticalAlign_ == VerticalAlign::BOTTOM) y0 += roomH - contentH;

    Point iconAt;
    Point labelAt;
    // Along the icon's direction the parts follow one another; across it the smaller one is
    // centred on the larger, so a 12 high label beside a 16 high icon starts 2 lower.
    switch (iconPosition_) {
        case IconPosition::LEFT:
            iconAt = {x0, y0 + (contentH - iconSize.y) / 2.0};
            labelAt = {x0 + iconSize.x + between, y0 + (contentH - labelSize.y) / 2.0};
            break;
        case IconPosition::RIGHT:
            labelAt = {x0, y0 + (contentH - labelSize.y) / 2.0};
            iconAt = {x0 + labelSize.x + between, y0 + (contentH - iconSize.y) / 2.0};
            break;
        case IconPosition::TOP:
            iconAt = {x0 + (contentW - iconSize.x) / 2.0, y0};
            labelAt = {x0 + (contentW - labelSize.x) / 2.0, y0 + iconSize.y + between};
            break;
        case IconPosition::BOTTOM:
            labelAt = {x0 + (contentW - labelSize.x) / 2.0, y0};
            iconAt = {x0 + (contentW - iconSize.x) / 2.0, y0 + labelSize.y + between};
            break;
    }
    if (shownIcon_) {
        // Rounded after the offset is added, so fractional offsets cannot leave the icon between
        // whole coordinates.
        shownIcon_->setPosition(std::round(iconAt.x + iconOffsetX_), std::round(iconAt.y + iconOffsetY_));
    }
    if (hasLabel) {
        labelRenderer_->setPosition(std::round(labelAt.x + labelOffsetX_), std::round(labelAt.y + labelOffsetY_));
    }

    double scale = 1.0;
    if (state_ == STATE_DOWN) scale = scaleWhenDown_;
    if (state_ == STATE_HOVER) scale = scaleWhenHovering_;
    // Pivot and position are both the centre, so the content shrinks or grows evenly: at width 120
    // and scale 0.9 it spans 6 to 114. Scale 1 leaves it in place.
    content_->alignPivot(W / 2.0, H / 2.0);
    content_->setPosition(W / 2.0, H / 2.0);
    content_->setScale(scale);
}

void Button::dispose() {
    // Skins and icons may be shared between states: each is disposed once.
    std::vector<std::shared_ptr<DisplayObject>> parts{defaultSkin_, downSkin_, hoverSkin_, disabledSkin_,
                                                      defaultIcon_, downIcon_, hoverIcon_, disabledIcon_};
    // The list above was copied first, so the parts outlive this call. Those not on display are no
    // children of the content and must be disposed below.
    Control::dispose();
    // std::unique removes only neighbouring duplicates, so the pointers are sorted first.
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    for (auto& part : parts) {
        if (part && !part->disposed()) part->dispose();
    }
    defaultSkin_ = downSkin_ = hoverSkin_ = disabledSkin_ = nullptr;
    defaultIcon_ = downIcon_ = hoverIcon_ = disabledIcon_ = nullptr;
    shownSkin_ = shownIcon_ = nullptr;
    labelRenderer_.reset();
    content_.reset();
    // The records are keyed by address and mean nothing once the parts are released.
    naturalSizes_.clear();
}

}  // namespace vesk::platform
