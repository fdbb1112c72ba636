/*
 * Takes type and data by value and moves them into place.
 */
#include "platform/display/Event.hpp"

#include <utility>

namespace vesk::platform {

Event::Event(std::string type, bool bubbles, std::any data)
    : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

}  // namespace vesk::platform
