#pragma once

namespace vesk::platform {

class FrameLoop;

// Connects the frame loop's SDL input to the UI kit: typed text, the input method's composition and the editing
// keys go to the focused text input (through the focus manager), the mouse wheel becomes a bubbling
// "mouseWheel" event on the object under the pointer, and SDL's text input (the on-screen keyboard on a phone)
// runs exactly while a text input has the focus, with that input's rectangle.
class InputBridge {
public:
    // Points scrolled by one notch of the wheel.
    static constexpr double WHEEL_STEP = 40.0;

    // Starts passing the loop's input on; a loop given again replaces the first.
    static void install(FrameLoop& loop);
    // Stops it (before the loop goes).
    static void uninstall(FrameLoop& loop);
};

}  // namespace vesk::platform
