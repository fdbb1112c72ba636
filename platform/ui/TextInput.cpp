/*
 * Keeps the text, the caret and the input method's composition of a one-line input, and hands them
 * to a child editor for drawing. Taps and keys change this state and invalidate; draw() then picks
 * the background, measures, and lays the editor out inside the padding. The focus flag changes in
 * focusChanged(), so the other methods ask FocusManager to move the focus instead of setting it.
 * The caret counts letters, not bytes, and is converted through Utf8 wherever the string is cut.
 */
#include "platform/ui/TextInput.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutItems.hpp"
#include "platform/ui/PointerInput.hpp"
#include "platform/ui/StyleNameFunctionStyleProvider.hpp"
#include "platform/ui/UIEventType.hpp"
#include "platform/ui/Utf8.hpp"

namespace vesk::platform {

TextInput::TextInput() : PaddedControl(INVALIDATION_FLAG_STYLES) {
    addEventListener(PointerInput::eventType(), this, &TextInput::onTouch);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &TextInput::onRemovedFromStage);
}

std::shared_ptr<IStyleProvider> TextInput::defaultStyleProvider() const { return globalStyleProvider; }

bool TextInput::hasFocus() const { return focused_; }

// Callers update text_ and caret_ first, because listeners run inside the dispatch and may read
// both.
void TextInput::changed() {
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(Event::CHANGE);
}

void TextInput::setText(const std::string& text) {
    const std::string clean = Utf8::sanitizeLine(text);
    caret_ = Utf8::length(clean);
    // The comparison uses the sanitised text, so input that differs only in what sanitising
    // removes raises no change event.
    if (clean == text_) return;
    text_ = clean;
    changed();
}

void TextInput::setIsEditable(bool v) {
    if (v == editable_) return;
    editable_ = v;
    if (!v && focused_) FocusManager::instance().setFocus(nullptr);
}

void TextInput::setTextEditorFactory(TextEditorFactory factory) {
    editorFactory_ = std::move(factory);
    if (editor_) {
        // The old editor goes at once, and textEditor() returns null until the next draw() makes a
        // new one with the new factory.
        removeChild(editor_.get(), true);
        editor_.reset();
    }
    invalidate(INVALIDATION_FLAG_TEXT_RENDERER);
}

void TextInput::setSkin(std::shared_ptr<DisplayObject>& field, std::shared_ptr<DisplayObject> value) {
    if (field == value) return;
    field = std::move(value);
    if (field) {
        // The skin is validated and its size recorded here, before draw() stretches it to the
        // input's size. Measuring the stretched skin instead would keep the input from shrinking
        // back to its natural size.
        LayoutItems::validate(field.get());
        naturalSizes_.emplace_back(field.get(), Point{LayoutItems::widthOf(field.get()), LayoutItems::heightOf(field.get())});
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::insertText(const std::string& utf8) {
    if (!editable_ || !isEnabled()) return;
    std::string add = Utf8::sanitizeLine(utf8);
    composition_.clear();
    if (maxChars_ > 0) {
        const std::size_t have = Utf8::length(text_);
        // The comparison guards the unsigned subtraction, since setText() may have stored more
        // than maxChars letters. With a limit of 5 and 4 letters present, room is 1 and a
        // three-letter insert adds only its first letter.
        const std::size_t room = have >= maxChars_ ? 0 : maxChars_ - have;
        add = Utf8::prefix(add, room);
    }
    if (add.empty()) {
        // Nothing is inserted, but the composition was cleared above and must still vanish from
        // the screen.
        invalidate(INVALIDATION_FLAG_DATA);
        return;
    }
    text_.insert(Utf8::offsetOf(text_, caret_), add);
    caret_ += Utf8::length(add);
    changed();
}

void TextInput::setComposition(const std::string& utf8) {
    if (!editable_) return;
    // The composition stays out of text_, so it raises no change event and does not count towards
    // maxChars until insertText() delivers the final text.
    composition_ = Utf8::sanitizeLine(utf8);
    invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::handleKey(FocusManager::Key key) {
    const std::size_t n = Utf8::length(text_);
    switch (key) {
        case FocusManager::Key::BACKSPACE:
            if (!editable_ || caret_ == 0) return;
            {
                // Both ends are converted to byte offsets, so a whole letter goes. With "aé" and
                // the caret at 2, the offsets are 1 and 3, and both bytes of "é" are erased.
                const std::size_t from = Utf8::offsetOf(text_, caret_ - 1);
                text_.erase(from, Utf8::offsetOf(text_, caret_) - from);
                --caret_;
                changed();
            }
            return;
        case FocusManager::Key::DELETE:
            if (!editable_ || caret_ >= n) return;
            {
                const std::size_t from = Utf8::offsetOf(text_, caret_);
                // The letter after the caret is removed, so the caret index stays as it is.
                text_.erase(from, Utf8::offsetOf(text_, caret_ + 1) - from);
                changed();
            }
            return;
        case FocusManager::Key::LEFT:
            if (caret_ > 0) --caret_;
            break;
        case FocusManager::Key::RIGHT:
            if (caret_ < n) ++caret_;
            break;
        case FocusManager::Key::HOME:
            caret_ = 0;
            break;
        case FocusManager::Key::END:
            caret_ = n;
            break;
        case FocusManager::Key::ENTER:
        case FocusManager::Key::ESCAPE:
            // Both keys only give up the focus; Escape does not restore an earlier text.
            FocusManager::instance().setFocus(nullptr);
            return;
    }
    // Only the caret keys get here: they need a redraw but raise no change event, and they work in
    // a read-only input too.
    invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::focusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // An unfinished composition is dropped, not inserted into the text.
    if (!focused) composition_.clear();
    invalidate(INVALIDATION_FLAG_FOCUS);
    // A focus listener may release the last outside reference to this input, so one is held until
    // the dispatch returns.
    auto keepAlive = sharedSelf();
    dispatchEventWith(focused ? UIEventType::FOCUS_IN : UIEventType::FOCUS_OUT);
}

void TextInput::onTouch(Event& event) {
    auto sample = PointerInput::read(event, this, touchId_);
    if (!sample || !isEnabled() || !editable_) return;
    switch (sample->phase) {
        case PointerSample::Phase::BEGAN:
            if (touchId_ < 0) touchId_ = sample->id;
            break;
        case PointerSample::Phase::ENDED: {
            if (sample->id != touchId_) return;
            touchId_ = -1;
            const Point local = globalToLocal(sample->global);
            if (!hitsOwnArea(local)) return;
            // Validation brings the editor up to date with the current text and position before
            // the tapped x is turned into a letter index.
            validate();
            if (editor_) caret_ = editor_->caretIndexAt(local.x - editor_->x());
            FocusManager::instance().setFocus(this);
            // A tap on an input that already has the focus changes no focus state, so the moved
            // caret needs this redraw.
            invalidate(INVALIDATION_FLAG_DATA);
            break;
        }
        case PointerSample::Phase::CANCELLED:
            touchId_ = -1;
            break;
        default:
            break;
    }
}

void TextInput::onRemovedFromStage(Event& event) {
    if (event.target() != this) return;
    touchId_ = -1;
    if (focused_) FocusManager::instance().setFocus(nullptr);
}

DisplayObject* TextInput::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Returning the input itself, never a child, makes its whole area one touch target, padding
    // and background included.
    return hitsOwnArea(localPoint) ? this : nullptr;
}

void TextInput::draw() {
    if (!editor_) {
        editor_ = editorFactory_ ? editorFactory_() : nullptr;
        if (!editor_) editor_ = std::make_shared<TextEditor>();
        editor_->setTouchable(false);
        addChild(editor_);
    }
    // This comes before the background choice and setShowCaret(), which both read the focus state.
    if (!isEnabled() && focused_) FocusManager::instance().setFocus(nullptr);
    std::shared_ptr<DisplayObject> wanted = background_;
    if (focused_ && focusedBackground_) wanted = focusedBackground_;
    // Checked last, so the disabled skin wins over the focused one; a state without its own skin
    // keeps the plain background.
    if (!isEnabled() && disabledBackground_) wanted = disabledBackground_;
    if (wanted != shownBackground_) {
        // The parent check leaves alone a skin that has meanwhile been moved into another
        // container.
        if (shownBackground_ && shownBackground_->parent() == this) removeChild(shownBackground_.get());
        shownBackground_ = wanted;
        if (shownBackground_) addChildAt(shownBackground_, 0);
    }
    editor_->setContent(text_, caret_, composition_);
    editor_->setShowCaret(focused_);
    const double line = editor_->lineHeight();
    double w = 100.0 + paddingLeft_ + paddingRight_;
    double h = line + paddingTop_ + paddingBottom_;
    for (const auto& [raw, size] : naturalSizes_) {
        // Only the shown skin's recorded size counts. With paddings of 10 on both sides the width
        // starts at 120, and a skin 150 wide raises it to 150.
        if (raw == shownBackground_.get()) {
            w = std::max(w, size.x);
            h = std::max(h, size.y);
        }
    }
    saveMeasurements(w, h);
    if (shownBackground_) {
        shownBackground_->setPosition(0.0, 0.0);
        LayoutItems::setWidthOf(shownBackground_.get(), actualWidth());
        LayoutItems::setHeightOf(shownBackground_.get(), actualHeight());
    }
    // Paddings larger than the input give the editor a size of 0, not a negative one.
    editor_->setSize(std::max(0.0, actualWidth() - paddingLeft_ - paddingRight_),
                     std::max(0.0, actualHeight() - paddingTop_ - paddingBottom_));
    editor_->setPosition(paddingLeft_, paddingTop_);
    editor_->validate();
}

void TextInput::dispose() {
    if (focused_) FocusManager::instance().setFocus(nullptr);
    // Skins that are not shown are not children of the input, so they are disposed separately. The
    // copies keep them alive through the base call, and the disposed() check also covers one skin
    // used in several slots.
    std::vector<std::shared_ptr<DisplayObject>> skins{background_, focusedBackground_, disabledBackground_};
    Control::dispose();
    for (auto& skin : skins) {
        if (skin && !skin->disposed()) skin->dispose();
    }
    background_ = focusedBackground_ = disabledBackground_ = shownBackground_ = nullptr;
    editor_.reset();
    naturalSizes_.clear();
}

}  // namespace vesk::platform
