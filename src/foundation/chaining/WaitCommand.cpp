/*
 * Turns a count-down into a command: execute starts it with the stored count, its COMPLETE event
 * finishes the command, and stop or destroy cuts it short.
 */
#include "foundation/chaining/WaitCommand.hpp"

#include "foundation/baseutils/TimeEvent.hpp"

namespace vesk::foundation {

WaitCommand::WaitCommand(std::string id, unsigned int ms)
    : AbstractCommand(std::move(id)), cd_(std::make_shared<CountDown>(100)), ms_(ms) {
    // The count-down belongs to this command and dies with it, so the raw owner is safe here.
    cd_->dispatcher()->add(this, "wait", [this](const std::string& eventId, platform::Object* target,
                                                const platform::Data& data) { onCountDown(eventId, target, data); });
}

void WaitCommand::execute() {
    if (cd_) cd_->start(static_cast<int>(ms_));
}

void WaitCommand::onCountDown(const std::string& id, platform::Object*, const platform::Data&) {
    if (id == TimeEvent::COMPLETE) complete();
}

void WaitCommand::stop() {
    AbstractCommand::stop();
    // Only a ticking count-down is stopped; an idle one is left untouched.
    if (cd_ && cd_->ticking()) cd_->stop();
}

void WaitCommand::destroy() {
    if (isDestroyed()) return;
    auto keep = sharedSelf();
    AbstractCommand::destroy();
    if (cd_) {
        cd_->destroy();
        // From here on the pointer is null, which is why execute and stop test it first.
        cd_.reset();
    }
}

}  // namespace vesk::foundation
