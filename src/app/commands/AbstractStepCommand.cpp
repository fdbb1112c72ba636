/*
 * Records what made a step fail before error() ends the run, so that whoever reacts can already
 * read failure(); warn flushes each line.
 */
#include "app/commands/AbstractStepCommand.hpp"

#include <iostream>

namespace vesk::app {

void AbstractStepCommand::warn(const std::string& text) { std::cerr << "vesk: " << text << std::endl; }

void AbstractStepCommand::fail(const std::string& textId, const std::string& fileName) {
    failure_ = BootFailure{commandId(), textId, fileName, {}};
    warn("step \"" + commandId() + "\" failed: " + failure_.englishMessage());
    error();
}

}  // namespace vesk::app
