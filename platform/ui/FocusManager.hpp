#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/geom/Rectangle.hpp"

namespace vesk::platform {

class TextInput;

// Which text input has the keyboard, and the way in for keys: the frame loop passes typed text, the input
// method's composition and editing keys here, and installs the text-input handler that starts and stops the
// platform's text input (with the input's rectangle, so an on-screen keyboard keeps it in view).
class FocusManager {
public:
    // Editing keys that a text input understands.
    enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, ESCAPE };
    // Called with true and the focused input's rectangle in stage points when text input should start,
    // and with false when it should stop.
    using TextInputHandler = std::function<void(bool active, const Rectangle& stageRect)>;

    // The app's focus manager.
    static FocusManager& instance();

    // The focused input, or null.
    TextInput* focus() const;
    // Gives the keyboard to an input (null: to none); the previous one hears "focusOut" first.
    void setFocus(TextInput* input);
    // Installed by the frame loop.
    void setTextInputHandler(TextInputHandler handler) { handler_ = std::move(handler); }

    // Typed text (UTF-8) for the focused input; false when no input has the focus.
    bool textInput(const std::string& utf8);
    // The input method's text being composed (empty when the composition ends).
    bool composition(const std::string& utf8);
    // An editing key for the focused input; false when none has the focus.
    bool keyDown(Key key);

private:
    FocusManager() = default;

    std::weak_ptr<TextInput> focused_;
    TextInput* focusedRaw_ = nullptr;
    TextInputHandler handler_;
};

}  // namespace vesk::platform
