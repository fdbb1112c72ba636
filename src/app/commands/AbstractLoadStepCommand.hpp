#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/commands/AbstractStepCommand.hpp"
#include "app/controller/AppConfigController.hpp"
#include "app/controller/AssetsController.hpp"

namespace vesk::app {

// Base of the steps that load files of the current language: it enqueues what the subclass names for the
// language code, loads the queue and completes when the asset manager reports it done. Fails only when there is
// no asset manager.
class AbstractLoadStepCommand : public AbstractStepCommand {
public:
    using AbstractStepCommand::AbstractStepCommand;

    // Drops the services.
    void destroy() override;

protected:
    // Looks the services up, enqueues the files and loads them.
    void execute() override;

    // The files and folders to load for the language code, in order.
    virtual std::vector<std::string> pathsFor(const std::string& code) const = 0;
    // What the step loads, as the diagnostic names it when there is no asset manager.
    virtual std::string describe(const std::string& code) const = 0;

private:
    std::shared_ptr<AssetsController> assetsController_;      // the asset manager's holder
    std::shared_ptr<AppConfigController> appConfigController_;  // the current language
    unsigned run_ = 0;  // counts the runs, so that a stale load's progress does not complete a later run
};

}  // namespace vesk::app
