#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/PaddedControl.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/TextEditor.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;

// A one-line text field. A tap gives it the keyboard ("focusIn") with the caret at the tapped letter; a tap
// elsewhere, Enter, Escape or leaving the stage takes it away ("focusOut"). Typing inserts at the caret,
// Backspace and Delete remove whole letters, the arrows and Home/End move the caret; there is no selection.
// Typing stops at maxChars letters (text set in code is kept whole). Every change of the text raises "change".
class TextInput : public PaddedControl {
public:
    // Makes the editor of one input.
    using TextEditorFactory = std::function<std::shared_ptr<TextEditor>()>;

    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    // An empty input without a limit.
    TextInput();

    // The text as typed.
    const std::string& text() const { return text_; }
    // Sets the text (whole, whatever maxChars says) and puts the caret at its end.
    void setText(const std::string& text);
    // Letters that typing may reach (0: no limit).
    std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t v) { maxChars_ = v; }
    bool isEditable() const { return editable_; }
    void setIsEditable(bool v);
    // The caret's letter index.
    std::size_t caretIndex() const { return caret_; }
    bool hasFocus() const;

    // Makes the editor that draws the text (the theme's factory sets its format).
    void setTextEditorFactory(TextEditorFactory factory);
    TextEditor* textEditor() const { return editor_.get(); }
    std::shared_ptr<DisplayObject> backgroundSkin() const { return background_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> v) { setSkin(background_, std::move(v)); }
    std::shared_ptr<DisplayObject> backgroundFocusedSkin() const { return focusedBackground_; }
    void setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> v) { setSkin(focusedBackground_, std::move(v)); }
    std::shared_ptr<DisplayObject> backgroundDisabledSkin() const { return disabledBackground_; }
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> v) { setSkin(disabledBackground_, std::move(v)); }
    DisplayObject* currentBackground() const { return shownBackground_.get(); }

    // Editing, as the focus manager passes keys on.
    void insertText(const std::string& utf8);
    // The input method's text in composition (shown, not yet in the text).
    void setComposition(const std::string& utf8);
    // An editing key.
    void handleKey(FocusManager::Key key);

    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void dispose() override;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    friend class FocusManager;

    // A tap takes the focus and places the caret.
    void onTouch(Event& event);
    // An input leaving the stage gives the focus up.
    void onRemovedFromStage(Event& event);
    // Called by the focus manager; raises "focusIn" or "focusOut".
    void focusChanged(bool focused);
    // Setters that invalidate what a skin or a padding changes.
    void setSkin(std::shared_ptr<DisplayObject>& field, std::shared_ptr<DisplayObject> value);
    // Redraws and raises "change".
    void changed();

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;
    std::size_t maxChars_ = 0;
    bool editable_ = true;
    bool focused_ = false;
    int touchId_ = -1;
    TextEditorFactory editorFactory_;
    std::shared_ptr<TextEditor> editor_;
    std::shared_ptr<DisplayObject> background_, focusedBackground_, disabledBackground_, shownBackground_;
    std::vector<std::pair<const DisplayObject*, Point>> naturalSizes_;
};

}  // namespace vesk::platform
