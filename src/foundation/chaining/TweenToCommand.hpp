#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/chaining/AbstractCommand.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Tween.hpp"

namespace vesk::foundation {

// A command that tweens properties of a display object on the shared animation clock and finishes when the
// tween ends. The key "delay" gives a start delay in seconds; a positive end alpha shows the target at the
// start, an end alpha of 0 hides it at the end (before "CommandEvent.FINISHED").
class TweenToCommand : public AbstractCommand {
public:
    // End values by property name ("x", "y", "alpha", ...), plus the reserved "delay".
    using Vars = std::map<std::string, double>;

    TweenToCommand(std::string id, std::shared_ptr<platform::DisplayObject> target, double duration, Vars vars,
                   std::string ease = {});

    // Removes the tween; the target stays where it is and the command never finishes.
    void stop() override;
    // Removes the tween and drops the target, the values and the ease.
    void destroy() override;

    const std::shared_ptr<platform::DisplayObject>& target() const { return target_; }
    bool isAlphaOut() const { return isAlphaOut_; }

protected:
    void execute() override;
    void complete() override;

private:
    void dropTween();

    std::shared_ptr<platform::DisplayObject> target_;
    double duration_;
    Vars vars_;
    std::string ease_;
    std::shared_ptr<platform::Tween> tween_;
    bool isAlphaOut_ = false;
};

}  // namespace vesk::foundation
