/*
 * Routes the SDL events that the frame loop hands to its hook. Text, composition and key events go
 * to the focus manager, whose answer becomes the hook's result; a wheel event becomes a scroll
 * distance dispatched on the display object under the pointer. In the other direction, the focus
 * manager calls a handler that starts or stops SDL's text input. Both callbacks hold the loop by
 * reference, so uninstall has to run while the loop still exists.
 */
#include "platform/ui/InputBridge.hpp"

#include <SDL.h>

#include <cmath>

#include "platform/display/Stage.hpp"
#include "platform/native/FrameLoop.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/Scroller.hpp"

namespace vesk::platform {

namespace {

const int kHookOwner = 0;  // its address names the bridge's hook

bool onKey(const SDL_KeyboardEvent& key) {
    FocusManager& focus = FocusManager::instance();
    if (focus.focus() == nullptr) return false;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: return focus.keyDown(FocusManager::Key::BACKSPACE);
        case SDLK_DELETE: return focus.keyDown(FocusManager::Key::DELETE);
        case SDLK_LEFT: return focus.keyDown(FocusManager::Key::LEFT);
        case SDLK_RIGHT: return focus.keyDown(FocusManager::Key::RIGHT);
        case SDLK_HOME: return focus.keyDown(FocusManager::Key::HOME);
        case SDLK_END: return focus.keyDown(FocusManager::Key::END);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return focus.keyDown(FocusManager::Key::ENTER);
        case SDLK_ESCAPE: return focus.keyDown(FocusManager::Key::ESCAPE);
        default: return false;
    }
}

void onWheel(FrameLoop& loop, const SDL_MouseWheelEvent& wheel) {
    int mx = 0;
    int my = 0;
    SDL_GetMouseState(&mx, &my);
    const Point at = loop.windowToStage(mx, my);
    DisplayObject* target = loop.stage().hitTest(at, true);
    if (target == nullptr) return;
    // preciseY keeps fractions of a notch: 0.5 ends as -20 points and -1 as 40. A flipped wheel
    // reports the opposite sign, so it is turned back first.
    double notches = static_cast<double>(wheel.preciseY);
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    // Turning the wheel away from the user moves the content down, towards its beginning.
    const double points = -notches * InputBridge::WHEEL_STEP;
    if (points == 0.0) return;
    // A listener may drop the last other reference to the target, so one is held here until the
    // dispatch ends.
    auto keep = target->sharedSelf();
    Event event(Scroller::MOUSE_WHEEL, true, points);
    target->dispatchEvent(event);
}

}  // namespace

void InputBridge::install(FrameLoop& loop) {
    // Removing first means that a second install on the same loop leaves one hook, not two.
    loop.removeEventHook(&kHookOwner);
    loop.addEventHook(&kHookOwner, [&loop](const SDL_Event& e) {
        switch (e.type) {
            case SDL_TEXTINPUT:
                return FocusManager::instance().textInput(e.text.text);
            case SDL_TEXTEDITING:
                return FocusManager::instance().composition(e.edit.text);
            case SDL_KEYDOWN:
                return onKey(e.key);
            case SDL_MOUSEWHEEL:
                onWheel(loop, e.wheel);
                // The wheel counts as handled even when nothing lies under the pointer.
                return true;
            default:
                return false;
        }
    });
    FocusManager::instance().setTextInputHandler([&loop](bool active, const Rectangle& r) {
        if (!active) {
            SDL_StopTextInput();
            return;
        }
        // Stage points to window coordinates, for the input method's window and the on-screen keyboard.
        const double scale = loop.contentScaleFactor();
        const Rectangle& view = loop.viewport();
        // With scale 2, view.x 10 and r.x 5.25, the left edge is 20.5 and becomes 20; a width of
        // 30.25 is 60.5 and becomes 61.
        SDL_Rect rect{static_cast<int>(std::floor(view.x + r.x * scale)), static_cast<int>(std::floor(view.y + r.y * scale)),
                      static_cast<int>(std::ceil(r.width * scale)), static_cast<int>(std::ceil(r.height * scale))};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    });
}

void InputBridge::uninstall(FrameLoop& loop) {
    loop.removeEventHook(&kHookOwner);
    FocusManager::instance().setTextInputHandler(nullptr);
}

}  // namespace vesk::platform
