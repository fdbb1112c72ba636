/*
 * Plays one tween on the main juggler. execute builds it from the value map and adds it; the
 * tween's end callback calls complete, which settles visibility, lets the tween go and passes on
 * to the base class. stop and destroy use the same dropTween, so no tween of this command stays on
 * the juggler after them.
 */
#include "foundation/chaining/TweenToCommand.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Transitions.hpp"

namespace vesk::foundation {

TweenToCommand::TweenToCommand(std::string id, std::shared_ptr<platform::DisplayObject> target, double duration,
                               Vars vars, std::string ease)
    : AbstractCommand(std::move(id)),
      target_(std::move(target)),
      duration_(duration),
      vars_(std::move(vars)),
      ease_(std::move(ease)) {}

void TweenToCommand::execute() {
    if (!target_) {
        complete();
        return;
    }
    // A tween left from an earlier run goes first, so two never drive the target at once.
    dropTween();
    tween_ = std::make_shared<platform::Tween>(target_, duration_, ease_.empty() ? platform::Transitions::LINEAR : ease_);
    for (const auto& [name, value] : vars_) {
        if (name == "delay") {
            tween_->setDelay(value);
            continue;
        }
        if (name == "alpha") {
            // An end value of 0.5 shows the target now; 0 only sets the mark that complete acts
            // on.
            if (value > 0) target_->setVisible(true);
            if (value == 0) isAlphaOut_ = true;
        }
        tween_->animate(name, value);
    }
    std::weak_ptr<platform::Object> weak = weakSelf();
    // The command owns the tween, so capturing a strong pointer here would make a cycle.
    tween_->setOnComplete([weak, this] {
        if (auto self = weak.lock()) complete();
    });
    platform::Juggler::main().add(tween_);
}

void TweenToCommand::dropTween() {
    if (!tween_) return;
    platform::Juggler::main().remove(tween_.get());
    tween_.reset();
}

void TweenToCommand::complete() {
    if (isDestroyed()) return;
    if (target_ && isAlphaOut_) target_->setVisible(false);
    dropTween();
    AbstractCommand::complete();
}

void TweenToCommand::stop() {
    AbstractCommand::stop();
    dropTween();
}

void TweenToCommand::destroy() {
    if (isDestroyed()) return;
    auto keep = sharedSelf();
    dropTween();
    target_.reset();
    vars_.clear();
    ease_.clear();
    isAlphaOut_ = false;
    AbstractCommand::destroy();
}

}  // namespace vesk::foundation
