/*
 * Keeps at most one text input focused and forwards typed text, compositions and editing keys to
 * it. While an input has the focus, a listener on its stage watches for touches that begin
 * elsewhere and drops the focus through setFocus(), the one place where the focus changes hands.
 */
#include "platform/ui/FocusManager.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/ui/TextInput.hpp"

namespace vesk::platform {

namespace {
const ListenerKey kStageTouchKey{"FocusManager.stageTouch"};
}

FocusManager& FocusManager::instance() {
    static FocusManager manager;
    return manager;
}

// The raw pointer is handed out only while the weak one shows that the input still lives.
TextInput* FocusManager::focus() const { return focused_.expired() ? nullptr : focusedRaw_; }

void FocusManager::setFocus(TextInput* input) {
    TextInput* current = focus();
    if (input == current) return;
    // An input that cannot take the focus is refused, and the current one keeps it.
    if (input != nullptr && (input->disposed() || input->stage() == nullptr || !input->isEnabled())) return;
    // Holds the old input alive until this call ends, even if its focus-out handling drops the
    // last other reference.
    auto keepOld = current ? current->sharedSelf() : nullptr;
    if (current) {
        if (Stage* stage = current->stage()) stage->removeEventListener(TouchEvent::TOUCH, kStageTouchKey);
    }
    // Cleared before the old input is told, so code run from there already sees no focus.
    focused_.reset();
    focusedRaw_ = nullptr;
    if (current) current->focusChanged(false);
    if (input == nullptr) {
        if (handler_) handler_(false, {});
        return;
    }
    focused_ = std::dynamic_pointer_cast<TextInput>(input->sharedSelf());
    focusedRaw_ = input;
    // A touch that begins anywhere outside the input takes the keyboard away.
    input->stage()->addEventListener(TouchEvent::TOUCH, kStageTouchKey, [this](Event& e) {
        auto* touches = dynamic_cast<TouchEvent*>(&e);
        TextInput* focusedInput = focus();
        if (touches == nullptr || focusedInput == nullptr) return;
        for (const auto& touch : touches->touches()) {
            if (touch->phase() == TouchPhase::BEGAN && !touch->isTouching(focusedInput)) {
                setFocus(nullptr);
                return;
            }
        }
    });
    input->focusChanged(true);
    // focusChanged() may have moved the focus on, so the handler hears only of an input that still
    // has it. A direct move between inputs sends no false in between.
    if (handler_ && focus() == input) handler_(true, input->getBounds(nullptr));
}

bool FocusManager::textInput(const std::string& utf8) {
    TextInput* input = focus();
    if (input == nullptr) return false;
    input->insertText(utf8);
    return true;
}

bool FocusManager::composition(const std::string& utf8) {
    TextInput* input = focus();
    if (input == nullptr) return false;
    input->setComposition(utf8);
    return true;
}

bool FocusManager::keyDown(Key key) {
    TextInput* input = focus();
    if (input == nullptr) return false;
    input->handleKey(key);
    return true;
}

}  // namespace vesk::platform
