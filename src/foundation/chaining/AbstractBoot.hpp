#pragma once

#include <memory>
#include <string>

#include "foundation/chaining/BootEvent.hpp"
#include "foundation/chaining/BootStep.hpp"
#include "foundation/chaining/IBoot.hpp"
#include "foundation/datatype/DoubleLinkedList.hpp"

namespace vesk::foundation {

// The boot of named steps (a concrete class despite its name). Reports "BootEvent.STEP_COMPLETE" and
// "BootEvent.FAILED" with the step id, and "BootEvent.COMPLETE" after the last step. A listener may destroy
// the boot from inside any of its dispatches; the boot then does nothing further.
class AbstractBoot : public IBoot {
public:
    AbstractBoot();
    ~AbstractBoot() override;

    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    bool running() const override { return running_; }
    void start() override;
    // Clears the running mark only; the step in progress still reports its end to the boot.
    void stop() override { running_ = false; }
    void destroy() override;
    void pause() override;
    void resume() override;
    bool autoDestroy() const override { return autoDestroy_; }
    void setAutoDestroy(bool value) override { autoDestroy_ = value; }
    std::string currentStep() const override;
    void setCurrentStep(const std::string& id) override;
    void setStepFactory(StepFactory factory) override;
    IBoot& addPauseBefore(const std::string& id) override;
    IBoot& addPauseAfter(const std::string& id) override;
    IBoot& removePauseBefore(const std::string& id) override;
    IBoot& removePauseAfter(const std::string& id) override;
    void removeAllPauses() override;
    IBoot& setStep(const std::string& id, std::shared_ptr<ICommand> command) override;
    IBoot& addStepAfter(const std::string& positionId, const std::string& id) override;
    IBoot& addStepBefore(const std::string& positionId, const std::string& id) override;
    IBoot& addStepAtBegining(const std::string& id) override;
    IBoot& addStepAtEnd(const std::string& id) override;
    std::shared_ptr<ICommand> getCommandByID(const std::string& id) const override;
    IBoot& removeStep(const std::string& id) override;
    void removeAllSteps() override;

    bool paused() const { return paused_; }
    bool isDestroyed() const { return destroyed_; }
    // Number of steps.
    unsigned int length() const { return stepList_ ? stepList_->length() : 0; }

private:
    using Node = datatype::IDoubleLinkedList::Node;

    static std::shared_ptr<BootStep> stepOf(const Node& node);
    Node findNode(const std::string& id) const;
    // The node of the id, unlinked when it exists, else a new node with a new step.
    Node takeOrCreate(const std::string& id);
    void takeUpCurrent(bool testPauseBefore);
    void completeRun();
    void onStepSignal(const std::string& id, platform::Object* target, const platform::Data& data);
    void send(const std::string& id, const platform::Data& data = {});
    void unlisten(const std::shared_ptr<ICommand>& command);

    std::shared_ptr<platform::Signal> dispatcher_;
    std::shared_ptr<DoubleLinkedList> stepList_;
    bool running_ = false;
    bool autoDestroy_ = false;
    bool paused_ = false;
    bool destroyed_ = false;
    std::shared_ptr<BootStep> previousStepItem_;
    std::shared_ptr<BootStep> currentStepItem_;
    // The command whose end the boot is waiting for.
    std::shared_ptr<ICommand> runningCommand_;
    StepFactory stepFactory_;
};

}  // namespace vesk::foundation
