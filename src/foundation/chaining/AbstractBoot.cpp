#include "foundation/chaining/AbstractBoot.hpp"

#include "foundation/chaining/CommandEvent.hpp"

namespace vesk::foundation {

AbstractBoot::AbstractBoot()
    : dispatcher_(std::make_shared<platform::Signal>()), stepList_(std::make_shared<DoubleLinkedList>()) {}

AbstractBoot::~AbstractBoot() { unlisten(runningCommand_); }

std::shared_ptr<BootStep> AbstractBoot::stepOf(const Node& node) {
    if (!node) return nullptr;
    auto p = std::any_cast<std::shared_ptr<BootStep>>(&node->data());
    return p ? *p : nullptr;
}

AbstractBoot::Node AbstractBoot::findNode(const std::string& id) const {
    if (!stepList_) return nullptr;
    auto it = stepList_->iterrator();
    while (it->hasNext()) {
        auto node = it->next();
        if (node->id() == id) return node;
    }
    return nullptr;
}

AbstractBoot::Node AbstractBoot::takeOrCreate(const std::string& id) {
    if (auto node = findNode(id)) {
        stepList_->removeNode(node);
        return node;
    }
    return std::make_shared<DoubleLinkedListNode>(id, std::make_shared<BootStep>(id));
}

void AbstractBoot::send(const std::string& id, const platform::Data& data) {
    if (auto signal = dispatcher_) signal->dispatch(id, this, data);
}

void AbstractBoot::unlisten(const std::shared_ptr<ICommand>& command) {
    if (!command) return;
    if (auto signal = command->dispatcher()) signal->remove(this, "bootStep");
}

void AbstractBoot::start() {
    if (destroyed_ || running_) return;
    auto keep = sharedSelf();
    running_ = true;
    auto current = stepList_->currentPointer();
    if (stepList_->length() > 0 && (!current || !stepList_->containsNode(current))) {
        stepList_->setCurrentPointer(stepList_->head());
    }
    takeUpCurrent(true);
}

void AbstractBoot::completeRun() {
    running_ = false;
    send(BootEvent::COMPLETE);
    if (!destroyed_ && autoDestroy_) destroy();
}

void AbstractBoot::takeUpCurrent(bool testPauseBefore) {
    // Steps without a command are passed over in this loop, so a long run of them does not nest.
    while (!destroyed_) {
        auto node = stepList_->currentPointer();
        if (!node) {
            completeRun();
            return;
        }
        auto step = stepOf(node);
        currentStepItem_ = step;
        if (testPauseBefore) paused_ = step->pauseBefore();

        std::shared_ptr<ICommand> command;
        if (stepFactory_) command = stepFactory_(step->id());
        if (!command) command = step->command();

        if (command) {
            if (paused_) return;  // waits for resume
            runningCommand_ = command;
            if (auto signal = command->dispatcher()) {
                signal->add(this, "bootStep",
                            [this](const std::string& id, platform::Object* target, const platform::Data& data) {
                                onStepSignal(id, target, data);
                            });
            }
            command->start();
            return;
        }

        // No command: the step is passed over.
        auto next = node->next();
        stepList_->setCurrentPointer(next);
        paused_ = step->pauseAfter();
        send(BootEvent::STEP_COMPLETE, step->id());
        if (destroyed_) return;
        currentStepItem_ = stepOf(stepList_->currentPointer());
        if (paused_) return;
        testPauseBefore = true;
    }
}

void AbstractBoot::onStepSignal(const std::string& id, platform::Object* target, const platform::Data&) {
    if (destroyed_ || !runningCommand_ || runningCommand_.get() != target) return;
    if (id != CommandEvent::FINISHED && id != CommandEvent::FAILED) return;
    auto keep = sharedSelf();
    auto command = runningCommand_;
    runningCommand_.reset();
    unlisten(command);
    auto finished = currentStepItem_;
    const std::string stepId = finished ? finished->id() : std::string();

    if (id == CommandEvent::FAILED) {
        running_ = false;
        send(BootEvent::FAILED, stepId);
        if (!destroyed_ && autoDestroy_) {
            command->destroy();
            destroy();
        }
        return;
    }

    send(BootEvent::STEP_COMPLETE, stepId);
    if (destroyed_) return;
    auto node = stepList_->currentPointer();
    auto next = node ? node->next() : nullptr;
    if (next) {
        previousStepItem_ = finished;
        stepList_->setCurrentPointer(next);
        currentStepItem_ = stepOf(next);
        // A pause asked for while the step ran holds as well.
        paused_ = paused_ || (finished && finished->pauseAfter());
        if (autoDestroy_) {
            removeStep(stepId);
            command->destroy();
        }
        previousStepItem_.reset();
        if (!paused_) takeUpCurrent(true);
        return;
    }
    running_ = false;
    send(BootEvent::COMPLETE);
    if (!destroyed_ && autoDestroy_) {
        removeStep(stepId);
        command->destroy();
        destroy();
    }
}

void AbstractBoot::destroy() {
    if (destroyed_) return;
    auto keep = sharedSelf();
    destroyed_ = true;
    unlisten(runningCommand_);
    runningCommand_.reset();
    if (dispatcher_) {
        dispatcher_->removeAll();
        dispatcher_.reset();
    }
    if (stepList_) {
        auto list = stepList_;
        auto it = list->iterrator();
        std::vector<std::shared_ptr<BootStep>> steps;
        while (it->hasNext()) {
            if (auto step = stepOf(it->next())) steps.push_back(step);
        }
        for (auto& step : steps) step->destroy();
        list->removeAll();
        stepList_.reset();
    }
    running_ = false;
    autoDestroy_ = false;
    paused_ = false;
    previousStepItem_.reset();
    currentStepItem_.reset();
    stepFactory_ = nullptr;
}

void AbstractBoot::pause() {
    if (running_ && !paused_) paused_ = true;
}

void AbstractBoot::resume() {
    if (destroyed_ || !running_ || !paused_) return;
    auto keep = sharedSelf();
    paused_ = false;
    takeUpCurrent(false);
}

std::string AbstractBoot::currentStep() const { return currentStepItem_ ? currentStepItem_->id() : std::string(); }

void AbstractBoot::setCurrentStep(const std::string& id) {
    if (auto node = findNode(id)) stepList_->setCurrentPointer(node);
}

void AbstractBoot::setStepFactory(StepFactory factory) {
    if (destroyed_ || running_) return;
    stepFactory_ = std::move(factory);
}

IBoot& AbstractBoot::addPauseBefore(const std::string& id) {
    if (auto step = stepOf(findNode(id))) step->setPauseBefore(true);
    return *this;
}

IBoot& AbstractBoot::addPauseAfter(const std::string& id) {
    if (auto step = stepOf(findNode(id))) step->setPauseAfter(true);
    return *this;
}

IBoot& AbstractBoot::removePauseBefore(const std::string& id) {
    if (auto step = stepOf(findNode(id))) step->setPauseBefore(false);
    return *this;
}

IBoot& AbstractBoot::removePauseAfter(const std::string& id) {
    if (auto step = stepOf(findNode(id))) step->setPauseAfter(false);
    return *this;
}

void AbstractBoot::removeAllPauses() {
    if (!stepList_) return;
    auto it = stepList_->iterrator();
    while (it->hasNext()) {
        if (auto step = stepOf(it->next())) {
            step->setPauseBefore(false);
            step->setPauseAfter(false);
        }
    }
}

IBoot& AbstractBoot::setStep(const std::string& id, std::shared_ptr<ICommand> command) {
    auto step = stepOf(findNode(id));
    if (!step) return *this;
    if (step->command() == command) return *this;
    step->destroy();
    step->setCommand(std::move(command));
    return *this;
}

IBoot& AbstractBoot::addStepAfter(const std::string& positionId, const std::string& id) {
    if (destroyed_ || positionId == id) return *this;
    auto position = findNode(positionId);
    if (!position) return *this;
    stepList_->addNodeAfter(takeOrCreate(id), position);
    return *this;
}

IBoot& AbstractBoot::addStepBefore(const std::string& positionId, const std::string& id) {
    if (destroyed_ || positionId == id) return *this;
    auto position = findNode(positionId);
    if (!position) return *this;
    stepList_->addNodeBefore(takeOrCreate(id), position);
    return *this;
}

IBoot& AbstractBoot::addStepAtBegining(const std::string& id) {
    if (destroyed_) return *this;
    stepList_->addNodeAtBegining(takeOrCreate(id));
    return *this;
}

IBoot& AbstractBoot::addStepAtEnd(const std::string& id) {
    if (destroyed_) return *this;
    stepList_->addNodeAtEnd(takeOrCreate(id));
    return *this;
}

std::shared_ptr<ICommand> AbstractBoot::getCommandByID(const std::string& id) const {
    auto step = stepOf(findNode(id));
    return step ? step->command() : nullptr;
}

IBoot& AbstractBoot::removeStep(const std::string& id) {
    if (auto node = findNode(id)) stepList_->removeNode(node);
    return *this;
}

void AbstractBoot::removeAllSteps() {
    if (stepList_) stepList_->removeAll();
}

}  // namespace vesk::foundation
